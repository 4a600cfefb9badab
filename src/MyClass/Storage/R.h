#pragma once

#include "MyClass/Storage/D_FilePath.h"
#include "MyDataClass/CalPos.h"
#include "MyDataClass/Ink.h"
#include "MyInterface/IRsrc.h"
#include "Platform/Core/Events.h"
#include "Platform/Display/BitmapData.h"

#include <array>
#include <map>
#include <set>
#include <span>

namespace MyClass {

/// Loads and keeps the colour-label sheet and the ink of the shown month's 42 days.
///
/// A load takes effect in one step, from the answer queue. One that a later load of the same id overtakes is
/// dropped. What cannot be read counts as empty, and the event still comes, not ok.
class R : public Platform::EventDispatcher, public MyInterface::IRsrc {
public:
    static constexpr Platform::EventType<Platform::Outcome> Loaded{"loaded"};
    static constexpr Platform::EventType<Platform::Outcome> LoadedAll{"loaded_all"};

    /// By cell index; none for a day without a file.
    using InkDays = std::array<std::optional<MyDataClass::D_Storage>, MyDataClass::GridCells>;
    using DayPictures = std::array<Platform::BitmapData, MyDataClass::GridCells>;

    /// `CONST::RES::label_png` answers `Loaded`, `CONST::RES::ink_png` answers `LoadedAll`.
    void LoadAsync(const QString& id) override;
    /// `CONST::RES::ink_dat` answers `LoadedAll`.
    void OpenAsync(const QString& id);
    /// Starts reading the ink day files of the shown month on a thread of its own, for the next
    /// `OpenAsync(CONST::RES::ink_dat)` to find read.
    static void ReadInkAhead();
    void PrepareAsync() override {}
    void Clear() { sheet_ = {}; }

    /// The one way to store a day's ink: replaces the file of that cell, or deletes it when there are no
    /// strokes, and refreshes `InkDataList`. A file that could not be read in full is first kept as
    /// NAME.ink.bad. When this fails the drawing is held in memory for `SaveUnwrittenInk`.
    [[nodiscard]] bool SaveInkDay(int index, std::span<const MyDataClass::InkStroke> strokes);
    /// Tries the failed days again, as every load of the ink does. True when none is left.
    bool SaveUnwrittenInk();
    void updateInkDatAt(int index, const QByteArray& bytes);

    Platform::BitmapData BitmapSheet() const { return sheet_; }
    const InkDays& InkDataList() const { return inkDays_; }
    const DayPictures& BitmapDataList() const { return dayPictures_; }

private:
    /// `load` fills in the result and tells whether all went well.
    /// `verb` is what the trace says of it.
    void start(const QString& verb, const QString& id, Platform::EventType<Platform::Outcome> event,
               std::function<bool()> load);
    bool readInkDays(const QStringList& paths, const std::vector<QStringList>& formerPaths);
    /// Reads a day file into `day`, adding its strokes to those there. False when some could not be read.
    bool readInkDay(const QString& path, std::optional<MyDataClass::D_Storage>& day);
    /// Keeps a file as NAME.ink.bad before it is replaced when it holds ink that did not show.
    bool keepUnseenInk(const QString& path);
    bool removeFormerInkDays(const QString& path);
    bool readDayPictures(const QStringList& paths);
    bool writeInkDay(const QString& path);

    Platform::BitmapData sheet_;
    InkDays inkDays_;
    DayPictures dayPictures_;
    std::map<QString, int> latestLoad_;
    /// Day files by path: those that the last load could not read in full, and those yet to be written.
    std::set<QString> unread_;
    std::map<QString, QByteArray> unwritten_;
    /// Earlier files of a day being written, by the day's path; removed once the day's file holds their ink.
    std::map<QString, QStringList> formerOf_;
};

} // namespace MyClass
