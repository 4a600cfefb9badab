/*
 * Fills the label sheet, the day pictures and the ink days from files, and writes changed ink
 * back. A load works out its paths at the call and hands `start` a job, which fills the members
 * later and then dispatches the event. Saving goes through `unwritten_`: a day's bytes enter it
 * before the disk is touched and leave it after the file is written and the former files are gone.
 * Both ways meet in `unread_`, the paths whose ink did not show in full, so that a save sets such
 * a file aside before replacing it.
 */
#include "MyClass/Storage/R.h"

#include "CONST/Icons.h"
#include "DEBUG/Debug.h"
#include "MyClass/Storage/aUtil.h"
#include "MyDataClass/D_ChunkIO.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/StoreNews.h"

#include <algorithm>

using namespace MyDataClass;
namespace Debug = DEBUG_::Debug;
using namespace Platform;
using Status = Files::Content::Status;

namespace MyClass {

namespace {

/// Keeps the file under the first free name of NAME.bad, NAME.bad2, ... It is copied where it can be, so
/// that its good strokes still show if replacing it fails.
bool keepAsBad(const QString& path, const Files::Content& content) {
    QString kept = path + ".bad";
    // The names run NAME.bad, NAME.bad2, NAME.bad3. An earlier copy with the same bytes counts as
    // kept, so that trying a failed save again and again does not pile up copies.
    for (int number = 2; Files::exists(kept); ++number) {
        const Files::Content earlier = Files::read(kept);
        if (content.ok() && earlier.ok() && earlier.bytes == content.bytes)
            return true;
        kept = path + ".bad" + QString::number(number);
    }
    // Unreadable content cannot be copied, so the file itself is moved out of the way.
    if (!(content.ok() ? Files::write(kept, content.bytes) : Files::rename(path, kept)))
        return false;
    tellStoreKept(path, kept);
    return true;
}

constexpr QLatin1String Loading{"R:Loading "};
constexpr QLatin1String Opening{"R:Opening "};

/// Strokes that the day holds already are not added again, so that a file read twice changes nothing.
void addStrokes(D_Storage& day, const D_Storage& more) {
    if (day.GetLength() == 0)
        day.CreateIdx(0);
    // The month shows the first layer.
    std::vector<InkStroke>& strokes = day.GetDataAt(0).Strokes;
    // The strokes of every layer in `more` end up in layer 0 of `day`; its other layers are
    // neither searched nor changed.
    for (const D_LayerData& layer : more.layers()) {
        for (const InkStroke& stroke : layer.Strokes) {
            if (std::find(strokes.begin(), strokes.end(), stroke) == strokes.end())
                strokes.push_back(stroke);
        }
    }
}

std::vector<QStringList> formerInkDayPaths() {
    std::vector<QStringList> paths(GridCells);
    for (int index = 0; index < GridCells; ++index)
        paths[index] = D_FilePath::GetFormerInkDayPaths(index);
    return paths;
}

} // namespace

void R::LoadAsync(const QString& id) {
    if (id == CONST::RES::ink_png) {
        // The paths are captured at the call, so the job reads the files of the month that was
        // asked for even if it runs after another request.
        start(Loading, id, LoadedAll,
              [this, paths = D_FilePath::GetRsrcPathList(id)] { return readDayPictures(paths); });
    } else if (id == CONST::RES::label_png) {
        start(Loading, id, Loaded, [this, path = D_FilePath::GetRsrcPath(id)] {
            sheet_ = BitmapData::decodePng(Files::read(path).bytes);
            if (!sheet_)
                reportFailure("Cannot load the picture " + path);
            return static_cast<bool>(sheet_);
        });
    } else {
        // An unknown id still gets its answer: `Loaded`, not ok.
        start(Loading, id, Loaded, [] { return false; });
    }
}

void R::OpenAsync(const QString& id) {
    start(Opening, id, LoadedAll,
          [this, id, paths = D_FilePath::GetRsrcPathList(id), formerPaths = formerInkDayPaths()] {
              // For another id the `&&` stops before any reading, and `LoadedAll` comes not ok
              // with the ink days untouched.
              return id == CONST::RES::ink_dat && readInkDays(paths, formerPaths);
          });
}

void R::start(const QString& verb, const QString& id, EventType<Outcome> event, std::function<bool()> load) {
    Debug::Trace(this, verb, id);
    DEBUG_::Pf::start();
    // The number is taken at the call and compared when the job runs. Two calls for one id get 1
    // and 2; the first job then finds 2 and leaves without loading or dispatching. Each id has its
    // own count, so loads of ink and pictures do not cancel each other.
    post(this, [this, id, event, load = std::move(load), number = ++latestLoad_[id]] {
        if (number != latestLoad_[id])
            return;
        const bool loaded = load();
        DEBUG_::Pf::report("Files Loaded... (" + id + ") ");
        if (event.name == LoadedAll.name)
            Debug::Trace(this, "File Load Finished, ALL: ", GridCells);
        if (!loaded)
            Debug::Trace(this, "File IO Error: ", id);
        dispatch(event, Outcome(loaded));
    });
}

// Must list the same files as `OpenAsync` reads, former ones included, or those left out gain
// nothing from reading ahead.
void R::ReadInkAhead() {
    QStringList paths = D_FilePath::GetRsrcPathList(CONST::RES::ink_dat);
    for (const QStringList& formers : formerInkDayPaths())
        paths += formers;
    Files::readAhead(paths);
}

bool R::readInkDays(const QStringList& paths, const std::vector<QStringList>& formerPaths) {
    // Must come before the reading, so that days which can be written by now are read back from
    // their new files.
    SaveUnwrittenInk();
    bool allRead = true;
    for (int index = 0; index < GridCells; ++index) {
        const QString& path = paths[index];
        // A day that still cannot be written is shown from memory, as its file is older than the
        // drawing.
        if (const auto held = unwritten_.find(path); held != unwritten_.end()) {
            updateInkDatAt(index, held->second);
            continue;
        }
        std::optional<D_Storage>& day = inkDays_[index];
        day.reset();
        // The call stands left of `&&`, so the remaining files are read even after one has failed.
        allRead = readInkDay(path, day) && allRead;
        for (const QString& former : formerPaths[index])
            allRead = readInkDay(former, day) && allRead;
    }
    return allRead;
}

bool R::readInkDay(const QString& path, std::optional<D_Storage>& day) {
    const Files::Content file = Files::read(path);
    const std::optional<D_Storage> read =
        file.ok() ? std::optional(D_ChunkIO::ReadDay(file.bytes)) : std::nullopt;
    if (read && read->isDamaged())
        reportFailure("The ink file " + path + " is damaged");
    // A missing file changes nothing here: the strokes gathered from the day's other files stay.
    if (read && day)
        addStrokes(*day, *read);
    else if (read)
        day = read;
    // A damaged file has already given the strokes that could be read; it is remembered so that
    // `keepUnseenInk` copies it before it is replaced. A missing file is no failure.
    if (file.status == Status::Unreadable || (read && read->isDamaged())) {
        unread_.insert(path);
        return false;
    }
    unread_.erase(path);
    return true;
}

bool R::readDayPictures(const QStringList& paths) {
    bool allRead = true;
    for (int index = 0; index < GridCells; ++index) {
        const Files::Content file = Files::read(paths[index]);
        dayPictures_[index] = file.ok() ? BitmapData::decodePng(file.bytes) : BitmapData();
        // A day without a picture is normal; one whose file exists but gives no bitmap makes the
        // load not ok.
        allRead = allRead && (dayPictures_[index] || file.status == Status::Missing);
    }
    return allRead;
}

void R::updateInkDatAt(int index, const QByteArray& bytes) {
    if (index >= 0 && index < GridCells)
        inkDays_[index] = D_ChunkIO::ReadDay(bytes);
}

bool R::SaveInkDay(int index, std::span<const InkStroke> strokes) {
    if (!aUtil::GetDateFromIndex(index).isValid())
        return false;
    const QString path = D_FilePath::GetInkDayPath(index);
    // Remembered by path and not by cell, because a later try may come when the cells stand for
    // other days.
    if (const QStringList formers = D_FilePath::GetFormerInkDayPaths(index); !formers.isEmpty())
        formerOf_[path] = formers;
    // Held first, then shown, then written: if the write fails, the drawing is still on screen and
    // in `unwritten_`. What is shown is decoded from the very bytes to be stored.
    unwritten_[path] = D_ChunkIO::WriteDay(strokes);
    updateInkDatAt(index, unwritten_[path]);
    return writeInkDay(path);
}

bool R::SaveUnwrittenInk() {
    // Loops over a copy because `writeInkDay` erases entries from `unwritten_`. One day's failure
    // does not stop the others.
    for (const auto& day : std::map(unwritten_))
        writeInkDay(day.first);
    return unwritten_.empty();
}

bool R::writeInkDay(const QString& path) {
    // If the unseen ink cannot be kept, nothing is overwritten and the day stays in `unwritten_`.
    if (!keepUnseenInk(path))
        return false;
    const QByteArray& bytes = unwritten_.at(path);
    // A day without strokes is known by its bytes, which equal those written for an empty list;
    // its file is removed instead of written.
    const bool isEmptyDay = bytes == D_ChunkIO::WriteDay({});
    // The former files go last, since until the day's own file is written they may be the sole
    // copy of their strokes. A failure at either step leaves the entry for another try.
    if (!(isEmptyDay ? Files::remove(path) : Files::write(path, bytes)) || !removeFormerInkDays(path))
        return false;
    unread_.erase(path);
    unwritten_.erase(path);
    return true;
}

bool R::keepUnseenInk(const QString& path) {
    const Files::Content old = Files::read(path);
    // The file is read afresh, as it may have changed since the load. A file that reads well now
    // still counts as unseen when the load could not show it in full.
    const bool holdsUnseenInk =
        old.status == Status::Unreadable ||
        (old.ok() && (unread_.contains(path) || D_ChunkIO::ReadDay(old.bytes).isDamaged()));
    return !holdsUnseenInk || keepAsBad(path, old);
}

bool R::removeFormerInkDays(const QString& path) {
    const auto formers = formerOf_.find(path);
    // The entry goes after the last former file has gone, so a failure midway leaves the list for
    // the next try.
    if (formers == formerOf_.end())
        return true;
    // The day's own file holds their strokes now.
    for (const QString& former : formers->second) {
        if (!keepUnseenInk(former) || !Files::remove(former))
            return false;
        unread_.erase(former);
    }
    formerOf_.erase(formers);
    return true;
}

} // namespace MyClass
