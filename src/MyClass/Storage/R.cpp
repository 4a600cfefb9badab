#include "MyClass/Storage/R.h"

#include "CONST/Icons.h"
#include "DEBUG/Debug.h"
#include "MyClass/Storage/aUtil.h"
#include "MyDataClass/D_ChunkIO.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/StoreNews.h"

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
    for (int number = 2; Files::exists(kept); ++number) {
        const Files::Content earlier = Files::read(kept);
        if (content.ok() && earlier.ok() && earlier.bytes == content.bytes)
            return true;
        kept = path + ".bad" + QString::number(number);
    }
    if (!(content.ok() ? Files::write(kept, content.bytes) : Files::rename(path, kept)))
        return false;
    tellStoreKept(path, kept);
    return true;
}

constexpr QLatin1String Loading{"R:Loading "};
constexpr QLatin1String Opening{"R:Opening "};

} // namespace

void R::LoadAsync(const QString& id) {
    if (id == CONST::RES::ink_png) {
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
        start(Loading, id, Loaded, [] { return false; });
    }
}

void R::OpenAsync(const QString& id) {
    start(Opening, id, LoadedAll, [this, id, paths = D_FilePath::GetRsrcPathList(id)] {
        return id == CONST::RES::ink_dat && readInkDays(paths);
    });
}

void R::start(const QString& verb, const QString& id, EventType<Outcome> event, std::function<bool()> load) {
    Debug::Trace(this, verb, id);
    DEBUG_::Pf::start();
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

void R::ReadInkAhead() {
    Files::readAhead(D_FilePath::GetRsrcPathList(CONST::RES::ink_dat));
}

bool R::readInkDays(const QStringList& paths) {
    SaveUnwrittenInk();
    bool allRead = true;
    for (int index = 0; index < GridCells; ++index) {
        const QString& path = paths[index];
        if (const auto held = unwritten_.find(path); held != unwritten_.end()) {
            updateInkDatAt(index, held->second);
            continue;
        }
        const Files::Content file = Files::read(path);
        std::optional<D_Storage>& day = inkDays_[index];
        day = file.ok() ? std::optional(D_ChunkIO::ReadDay(file.bytes)) : std::nullopt;
        if (day && day->isDamaged())
            reportFailure("The ink file " + path + " is damaged");
        if (file.status == Status::Unreadable || (day && day->isDamaged())) {
            unread_.insert(path);
            allRead = false;
        } else {
            unread_.erase(path);
        }
    }
    return allRead;
}

bool R::readDayPictures(const QStringList& paths) {
    bool allRead = true;
    for (int index = 0; index < GridCells; ++index) {
        const Files::Content file = Files::read(paths[index]);
        dayPictures_[index] = file.ok() ? BitmapData::decodePng(file.bytes) : BitmapData();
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
    unwritten_[path] = D_ChunkIO::WriteDay(strokes);
    updateInkDatAt(index, unwritten_[path]);
    return writeInkDay(path);
}

bool R::SaveUnwrittenInk() {
    for (const auto& day : std::map(unwritten_))
        writeInkDay(day.first);
    return unwritten_.empty();
}

bool R::writeInkDay(const QString& path) {
    const Files::Content old = Files::read(path);
    const bool holdsUnseenInk =
        old.status == Status::Unreadable ||
        (old.ok() && (unread_.contains(path) || D_ChunkIO::ReadDay(old.bytes).isDamaged()));
    if (holdsUnseenInk && !keepAsBad(path, old))
        return false;
    const QByteArray& bytes = unwritten_.at(path);
    const bool isEmptyDay = bytes == D_ChunkIO::WriteDay({});
    if (!(isEmptyDay ? Files::remove(path) : Files::write(path, bytes)))
        return false;
    unread_.erase(path);
    unwritten_.erase(path);
    return true;
}

} // namespace MyClass
