/*
 * Checks the 42-cell month grid: which instant each cell holds, which cell a date or pixel belongs
 * to, and which ink file a cell gets. The time zone and language come from the TestDevice, so a
 * test sets one up before it builds a table. Several aUtil and D_FilePath helpers take only an
 * index or a position and find the month through App::Cal, which therefore has to point at a live
 * CalendarMonth first. Pages before 2020 treat clock changes by a different rule and have tests of
 * their own.
 */
#include "CONST/Icons.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/D_FilePath.h"
#include "MyClass/Storage/aUtil.h"
#include "Platform/Core/Dates.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

using namespace MyClass;
using namespace MyDataClass;
using Platform::localTime;
using Testing::TestDevice;

namespace {

QString cellText(const DateTable& table, int index) {
    return table.at(index).toString("MM-dd HH:mm");
}

void expectConsecutiveDays(int year, int month, bool mondayFirst) {
    const DateTable table(year, month, mondayFirst);
    const QDate first = table.first().date();
    ASSERT_EQ(first.dayOfWeek(), mondayFirst ? Qt::Monday : Qt::Sunday);
    const qint64 leading = first.daysTo(QDate(year, month, 1));
    ASSERT_TRUE(leading >= 0 && leading < 7);
    for (int index = 0; index < GridCells; ++index) {
        const QDateTime date = table.at(index);
        ASSERT_EQ(date.date(), first.addDays(index));
        // One millisecond earlier must already be the day before. This pins the first instant of
        // the day even where a clock change skips midnight and the day starts at 01:00.
        ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(date.toMSecsSinceEpoch() - 1).date(),
                  first.addDays(index - 1));
        ASSERT_EQ(table.cellOf(Platform::fromStoredDate(Platform::toStoredDate(date))),
                  CalPosMN::fromIndex(index));
    }
}

} // namespace

class DateTableInZone : public testing::TestWithParam<const char*> {};

TEST_P(DateTableInZone, HoldsTheFirstInstantOfConsecutiveDaysFrom2020On) {
    const TestDevice device({.timeZone = GetParam()});
    for (int year = 2020; year <= 2027; ++year) {
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(testing::Message() << year << '-' << month);
            // The week start alternates, so that each month is tried with both: January 2020
            // starts on Monday, January 2021 on Sunday.
            expectConsecutiveDays(year, month, month % 2 != year % 2);
        }
    }
}

TEST_P(DateTableInZone, GivesEveryCellOfEarlierMonthsItsOwnPlaceAndInkFile) {
    const TestDevice device({.timeZone = GetParam()});
    CalendarMonth month(2014, 1);
    for (App::Cal = &month; month.GetYear() < 2020; month.NextMonth()) {
        SCOPED_TRACE(testing::Message() << month.GetYear() << '-' << month.GetMonth());
        for (int index = 0; index < GridCells; ++index)
            ASSERT_EQ(aUtil::GetMNfromDate(aUtil::GetDateFromIndex(index)), CalPosMN::fromIndex(index));
        // removeDuplicates() returns how many paths it dropped, so 0 means that no two cells share
        // a file.
        EXPECT_EQ(D_FilePath::GetRsrcPathList(CONST::RES::ink_dat).removeDuplicates(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTableInZone,
                         testing::Values("America/New_York", "America/Sao_Paulo", "America/Santiago",
                                         "America/Mexico_City", "Asia/Tokyo"));

TEST(DateTable, KeepsTheRepeatedDayOfMonthsBefore2020) {
    const TestDevice device({.timeZone = "America/New_York"});
    CalendarMonth november(2019, 11);
    App::Cal = &november;
    // The page starts on 27 October, and 3 November has 25 hours. Cell 8 comes 24 hours after cell
    // 7, at 23:00 of the same day, and the cells stay an hour early until cell 35.
    const std::pair<int, QString> cells[] = {{7, "11-03 00:00"},
                                             {8, "11-03 23:00"},
                                             {34, "11-29 23:00"},
                                             {35, "12-01 00:00"},
                                             {41, "12-07 00:00"}};
    for (const auto& [index, text] : cells)
        EXPECT_EQ(cellText(november.GetDateTable(), index), text);
    EXPECT_EQ(displayedDay(aUtil::GetDateFromIndex(8)), QDate(2019, 11, 4));
    EXPECT_EQ(D_FilePath::GetInkDayPath(7), device.storagePath("InkData/2019/11/03.ink"));
    // By its clock, cell 8 is a second 3 November, so it gets the number 32, which no real day
    // has, and does not share 03.ink with cell 7.
    EXPECT_EQ(D_FilePath::GetInkDayPath(8), device.storagePath("InkData/2019/11/32.ink"));
    EXPECT_EQ(D_FilePath::GetInkDayPath(9), device.storagePath("InkData/2019/11/04.ink"));

    EXPECT_EQ(cellText(DateTable(2019, 3, false), 15), "03-11 00:00");
}

TEST(Conversions, TellSummerTimeFromStandardTimeInTheSouthToo) {
    const TestDevice device({.timeZone = "Australia/Sydney"});
    // Offsets are in milliseconds and negative east of Greenwich. January is summer time in
    // Sydney, so the shift of an hour applies then and not in June.
    EXPECT_EQ(aUtil::GetStandardOffset(2026), -10 * 3'600'000);
    EXPECT_EQ(aUtil::GetDstShift(localTime(2026, 1, 15)), -3'600'000);
    EXPECT_EQ(aUtil::GetDstShift(localTime(2026, 6, 15)), 0);
}

TEST(DateTable, StartsTheWeekAsTheRegionDoes) {
    for (const auto& [language, first] :
         {std::pair{"ja-JP", QDate(2015, 2, 1)}, {"fr-FR", QDate(2015, 1, 26)}}) {
        const TestDevice device({.language = language, .timeZone = "Asia/Tokyo"});
        const DateTable table = aUtil::MakeDateTable(2015, 2);
        EXPECT_EQ(table.first(), localTime(first));
        EXPECT_EQ(table.last(), localTime(first.addDays(41)));
    }
}

TEST(DateTable, FindsTheNearestCellOfADate) {
    const TestDevice device;
    const DateTable table(2026, 2, false);
    // Within the grid a date goes to the nearest midnight: noon of 6 February already counts as
    // the 7th, cell 6. Before the first cell only two hours are tolerated.
    const std::pair<QDateTime, int> cases[] = {{localTime(2026, 1, 31, 22), 0},
                                               {localTime(2026, 1, 31, 21, 59, 59, 999), -1},
                                               {localTime(2026, 2, 6, 11, 59, 59, 999), 5},
                                               {localTime(2026, 2, 6, 12), 6},
                                               {localTime(2026, 3, 14), 41},
                                               {localTime(2026, 3, 14, 13), -1},
                                               {QDateTime(), -1}};
    for (const auto& [date, index] : cases)
        EXPECT_EQ(table.cellOf(date).value_or(CalPosMN{-1, 0}).index(), index)
            << testing::PrintToString(date);
}

TEST(Conversions, MapPixelsToCellsAndDatesWithinTheGridOnly) {
    const TestDevice device;
    App::Scale = "096";
    EXPECT_FALSE(aUtil::GetDateFromXY(100, 100));

    CalendarMonth march(2026, 3);
    App::Cal = &march;
    EXPECT_EQ(aUtil::GetDateFromXY(0, 96), localTime(2026, 3, 1));
    EXPECT_EQ(aUtil::GetDateFromXY(671.5, 671.5), localTime(2026, 4, 11));
    // With 96-pixel cells the grid covers 0 to 672 across and 96 to 672 down, since one cell's
    // height lies above it. The upper limits are already outside.
    for (const CalPosXY outside : {CalPosXY{10, 95.9}, {672, 100}, {10, 672}, {-0.1, 100}, {NAN, 100}})
        EXPECT_FALSE(aUtil::GetMNfromXY(outside, 96)) << outside.X << ' ' << outside.Y;
    EXPECT_EQ(aUtil::GetXYfromMN({2, 3}, 96), (CalPosXY{192, 384}));
    EXPECT_FALSE(aUtil::GetXYfromMN({0, 6}, 96));
    EXPECT_FALSE(aUtil::GetDateFromMN(CalPosMN{7, 0}));
}

TEST(CalendarMonth, StepsAcrossYears) {
    const TestDevice device;
    CalendarMonth month(2026, 1);
    month.PrevMonth();
    EXPECT_EQ(QDate(month.GetYear(), month.GetMonth(), 1), QDate(2025, 12, 1));
    // 1 December 2025 is a Monday, so a Sunday-first page leads with 30 November.
    EXPECT_EQ(month.GetDateTable().first().date(), QDate(2025, 11, 30));
    month.NextMonth();
    EXPECT_EQ(QDate(month.GetYear(), month.GetMonth(), 1), QDate(2026, 1, 1));
    EXPECT_EQ(aUtil::GetMonthDaysPrev(2024, 1), 31);
    EXPECT_EQ(aUtil::GetMonthDaysPrev(2024, 3), 29);
}
