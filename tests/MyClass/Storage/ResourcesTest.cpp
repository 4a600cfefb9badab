/*
 * Tests how ink, the label sheet and day pictures get from files into the cells of the month
 * shown, and how changed ink is written back. The fixture points the shared App::Cal at its own
 * month and collects the ok flag of each answer. The Async calls only start a load, so a test must
 * let the device settle before it looks at cells or answers. Cells shift with the month: March 1,
 * 2026 is a Sunday and so cell 0 of its own grid.
 */
#include "CONST/Icons.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/R.h"
#include "MyDataClass/D_ChunkIO.h"
#include "MyIO/PNG.h"
#include "Platform/Storage/Files.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyClass;
using namespace MyDataClass;
using namespace Platform;
using testing::ElementsAre;

namespace {

class Resources : public testing::Test, public Object {
protected:
    Resources() {
        App::Cal = &month;
        // Both events feed one list, so a load that is dropped shows as a missing entry.
        for (const auto event : {R::Loaded, R::LoadedAll})
            loader.on(event, this, [this](const Outcome& outcome) { answers.push_back(outcome.ok); });
    }

    /// The cells that hold strokes after a new load.
    std::vector<int> inkedCells() {
        loader.OpenAsync(CONST::RES::ink_dat);
        device.settle();
        std::vector<int> cells;
        for (int index = 0; index < GridCells; ++index) {
            const auto& day = loader.InkDataList()[index];
            if (day && !day->GetLastData().Strokes.empty())
                cells.push_back(index);
        }
        return cells;
    }

    // Declared first because firstDay is built from it and the loader must not outlive it.
    Testing::TestDevice device;
    CalendarMonth month{2026, 3};
    R loader;
    std::vector<bool> answers;
    // The step of 20 in x and y fits a signed byte, so the stroke is stored without extra points
    // and reads back equal.
    const std::vector<InkStroke> drawing{{{0, 12, 4, 12}, {{10, 20, 0}, {30, 40, 16}}}};
    const QByteArray drawingBytes = D_ChunkIO::WriteDay(drawing);
    const QString firstDay = device.storagePath("InkData/2026/03/01.ink");
};

} // namespace

TEST_F(Resources, ASavedDayShowsAtOnceAndAnEmptiedOneLosesItsFile) {
    ASSERT_TRUE(loader.SaveInkDay(0, drawing));
    EXPECT_EQ(Files::read(firstDay).bytes, drawingBytes);
    EXPECT_EQ(loader.InkDataList()[0]->GetLastData().Strokes, drawing);

    ASSERT_TRUE(loader.SaveInkDay(0, {}));
    EXPECT_FALSE(Files::exists(firstDay));
    EXPECT_FALSE(Files::exists(firstDay + ".bad"));
    EXPECT_TRUE(loader.InkDataList()[0]->GetLastData().Strokes.empty());
}

TEST_F(Resources, ALaterLoadReplacesEveryCellAndDropsTheEarlierOne) {
    ASSERT_TRUE(loader.SaveInkDay(0, drawing));
    // Cell 41 is April 11, which is cell 13 of April's grid, as April 1, 2026 is a Wednesday.
    // March 1 lies outside that grid, so its ink must go.
    ASSERT_TRUE(loader.SaveInkDay(41, drawing));
    loader.OpenAsync(CONST::RES::ink_dat);
    month.NextMonth();
    EXPECT_THAT(inkedCells(), ElementsAre(13));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Resources, ADamagedFileShowsItsGoodStrokesAndIsKeptBeforeItIsReplaced) {
    // The cut falls in the end chunk, behind the stroke, so the stroke still shows while the file
    // counts as damaged.
    const QByteArray damaged = drawingBytes.chopped(3);
    ASSERT_TRUE(Files::write(firstDay, damaged));
    ASSERT_TRUE(loader.SaveInkDay(5, drawing));
    EXPECT_THAT(inkedCells(), ElementsAre(0, 5));
    EXPECT_THAT(answers, ElementsAre(false));

    // First the .bad copy cannot be written, then the day file itself; either way the damaged
    // bytes must stay in place.
    for (const char* failing : {".bad", ".ink"}) {
        device.failWrite = [failing](const QString& path) { return path.endsWith(failing); };
        EXPECT_FALSE(loader.SaveInkDay(0, drawing));
        EXPECT_EQ(Files::read(firstDay).bytes, damaged);
    }
    device.failWrite = {};
    EXPECT_TRUE(loader.SaveInkDay(0, drawing));
    EXPECT_TRUE(loader.SaveInkDay(0, drawing));
    EXPECT_FALSE(Files::exists(firstDay + ".bad2"));

    ASSERT_TRUE(Files::write(firstDay, "junk"));
    EXPECT_TRUE(loader.SaveInkDay(0, {}));
    EXPECT_EQ(Files::read(firstDay + ".bad").bytes, damaged);
    EXPECT_EQ(Files::read(firstDay + ".bad2").bytes, "junk");
}

TEST_F(Resources, InkThatWasUnreadableOnlyDuringTheLoadIsNotDrawnOver) {
    ASSERT_TRUE(Files::makeFolder(firstDay));
    EXPECT_THAT(inkedCells(), ElementsAre());
    EXPECT_THAT(answers, ElementsAre(false));

    ASSERT_TRUE(Files::rename(firstDay, device.storagePath("aside")));
    ASSERT_TRUE(Files::write(firstDay, drawingBytes));
    // The bytes are readable by now, but the cell never showed them, so the save must set them
    // aside instead of deleting them.
    EXPECT_TRUE(loader.SaveInkDay(0, {}));
    EXPECT_EQ(Files::read(firstDay + ".bad").bytes, drawingBytes);
}

TEST_F(Resources, ADayThatCouldNotBeWrittenStaysUntilItCan) {
    device.failWrite = [](const QString&) { return true; };
    EXPECT_FALSE(loader.SaveInkDay(0, drawing));
    month.PrevMonth();
    // Nothing reached the disk, so this ink comes from what the loader still holds. March 1 is
    // cell 28 of February's grid.
    EXPECT_THAT(inkedCells(), ElementsAre(28));
    EXPECT_FALSE(loader.SaveUnwrittenInk());

    device.failWrite = {};
    EXPECT_TRUE(loader.SaveUnwrittenInk());
    EXPECT_EQ(Files::read(firstDay).bytes, drawingBytes);
}

TEST_F(Resources, LoadsTheLabelSheetOfThePresentScaleBesideTheInk) {
    App::Scale = "128";
    loader.LoadAsync(CONST::RES::label_png);
    inkedCells();
    EXPECT_EQ(
        loader.BitmapSheet().image(),
        BitmapData::decodePng(Files::read(Files::applicationPath("Images/128/label.png")).bytes).image());

    // No sheet exists for this scale, and the failed load must not leave the former sheet in
    // place.
    App::Scale = "100";
    loader.LoadAsync(CONST::RES::label_png);
    device.settle();
    EXPECT_FALSE(loader.BitmapSheet());
    EXPECT_THAT(answers, ElementsAre(true, true, false));
}

TEST_F(Resources, DayPicturesAreNamedAfterScaleAndDay) {
    App::Scale = "096";
    // March 1, 2021 is a Monday, so cell 0 shows February 28.
    month.SetYearMonth(2021, 3);
    const QString name = "Cache/096/2021/02/28.png";
    // The second export has the same name and replaces the red picture with the blue one.
    ASSERT_TRUE(MyIO::PNG::Export(BitmapData(2, 2, 0xFFFF0000), 0));
    ASSERT_TRUE(MyIO::PNG::Export(BitmapData(2, 2, 0xFF0000FF), 0));

    ASSERT_TRUE(Files::write(device.storagePath(name), Files::read(device.desktopPath(name)).bytes));
    loader.LoadAsync(CONST::RES::ink_png);
    device.settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(loader.BitmapDataList()[0].pixel(1, 1), 0xFF0000FFU);
    EXPECT_FALSE(loader.BitmapDataList()[1]);
}
