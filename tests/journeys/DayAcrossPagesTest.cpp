#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyDataClass/D_ChunkIO.h"
#include "Platform/Core/Dates.h"
#include "Platform/Storage/Files.h"
#include "support/app/InkApp.h"

#include <gtest/gtest.h>

#include <QDirIterator>

using namespace MyClass;
using namespace MyDataClass;
using Testing::InkApp;
using Rows = std::vector<QStringList>;

namespace {

/// A zone that gave up daylight saving in 2022, with the clock in 2026: its months before 2020 hold the
/// days after the clocks went back at 23:00 of the day before, and their neighbours' pages at midnight.
class DayAcrossPages : public testing::Test, protected InkApp {
protected:
    DayAcrossPages() : InkApp({.timeZone = "America/Mexico_City"}) {}

    QString inkFile(const QString& dayPath) const { return storagePath("InkData/" + dayPath + ".ink"); }
    Strokes strokesIn(const QString& dayPath) const {
        const auto file = Platform::Files::read(inkFile(dayPath));
        return file.ok() ? D_ChunkIO::ReadDay(file.bytes).GetDataAt(0).Strokes : Strokes();
    }
    QStringList inkFiles() const {
        const QDir folder(storagePath("InkData"));
        QStringList files;
        for (QDirIterator found(folder.path(), {"*.ink"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();)
            files.push_back(folder.relativeFilePath(found.next()));
        files.sort();
        return files;
    }
    /// Draws a stroke on the day from the shown page, and goes back to it.
    void drawOn(QDate day, QPointF from, QPointF to) {
        open(day);
        draw(from, to);
        key(Platform::KeyCode::Backspace);
        advance(600);
    }
    /// Strokes near the top and the bottom of the pad both show in a day's tile.
    static bool spansTopAndBottom(QRect ink) {
        const int s = App::CellSize();
        return ink.top() < s / 4 && ink.bottom() > s / 2;
    }
    /// The ids of the items that the shown page draws in the day's cell.
    static std::vector<int> itemsShownOn(QDate day) {
        const auto cell = aUtil::ShownTable().indexOfDay(day);
        std::vector<int> ids;
        for (const MyDataPtr& item : MyPlot::getInstance().GetDataList()) {
            if (cell && aUtil::GetMNfromDate(item->Date) == CalPosMN::fromIndex(*cell))
                ids.push_back(item->Id);
        }
        return ids;
    }
};

// Each day is drawn and labelled once from October's page and once from November's: 28 October leads
// November's grid, and 8 November ends October's.
TEST_F(DayAcrossPages, ADayReachedFromTwoPagesHasOneDrawingAndOneSetOfItems) {
    const struct {
        QDate day;
        QString dayPath;
        QString itemDate;
    } days[] = {// October's page has always kept this day under the 27th, which it holds at 23:00.
                {{2014, 10, 28}, "2014/10/27", "2014-10-27T23:00:00.000"},
                {{2014, 11, 8}, "2014/11/08", "2014-11-08T00:00:00.000"}};
    for (const int month : {10, 11}) {
        showMonth(2014, month);
        for (const auto& [day, dayPath, itemDate] : days) {
            drawOn(day, {100, 100.0 + 500 * (month - 10)}, {600, 100.0 + 500 * (month - 10)});
            dropLabel(month - 10, day);
            tapPopup("OK");
        }
    }
    Rows dates;
    for (const auto& [day, dayPath, itemDate] : days) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(strokesIn(dayPath).size(), 2U);
        for (const int month : {10, 11}) {
            showMonth(2014, month);
            SCOPED_TRACE(month);
            EXPECT_TRUE(spansTopAndBottom(inkInMonth(day))) << testing::PrintToString(inkInMonth(day));
            EXPECT_EQ(itemsShownOn(day).size(), 2U);
            EXPECT_TRUE(inkInMonth(day.addDays(-1)).isEmpty() && itemsShownOn(day.addDays(-1)).empty());
        }
    }
    EXPECT_EQ(inkFiles(), QStringList({"2014/10/27.ink", "2014/11/08.ink"}));
    const Rows stored = items("_Date");
    EXPECT_EQ(stored, (Rows{{days[0].itemDate}, {days[1].itemDate}, {days[0].itemDate}, {days[1].itemDate}}));
    saveShot("day-across-pages-november");
    showMonth(2014, 10);
    saveShot("day-across-pages-october");
}

// November's page drew 31 October in a file that no day of October's own page uses; its strokes join
// the day's own file when the day is next drawn, and the old file goes.
TEST_F(DayAcrossPages, InkThatANeighbouringPageLeftUnderAnotherNameShowsAndMovesToTheDay) {
    const QDate day(2014, 10, 31);
    const InkStroke own{{0, 12, 3, 12}, {{100, 100, 0}, {200, 100, 16}}};
    const InkStroke former{{0, 12, 5, 12}, {{100, 700, 0}, {200, 700, 16}}};
    ASSERT_TRUE(Platform::Files::write(inkFile("2014/10/30"), D_ChunkIO::WriteDay({&own, 1})));
    ASSERT_TRUE(Platform::Files::write(inkFile("2014/10/31"), D_ChunkIO::WriteDay({&former, 1})));
    for (const int month : {10, 11}) {
        showMonth(2014, month);
        EXPECT_TRUE(spansTopAndBottom(inkInMonth(day))) << month;
    }

    drawOn(day, {100, 400}, {200, 400});
    EXPECT_EQ(strokesIn("2014/10/30").size(), 3U);
    EXPECT_FALSE(Platform::Files::exists(inkFile("2014/10/31")));
    restart();
    showMonth(2014, 11);
    open(day);
    EXPECT_GT(inkOnPad().height(), 550) << testing::PrintToString(inkOnPad());
}

} // namespace
