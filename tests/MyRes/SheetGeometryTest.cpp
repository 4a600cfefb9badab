/*
 * Compares the tile positions and sizes of the sheet layouts with fixed numbers. Functions ending
 * in At give the point where a tile is drawn in the calendar, and their partners give its
 * rectangle within the sheet. Sizes such as 64, 128 and 256 do not divide by 3, so the tables also
 * pin down how each rule rounds. In the calendar, row 0 of the days starts one cell down, below
 * the header.
 */
#include "MyRes/SheetGeometry.h"

#include <gtest/gtest.h>

// The painter and the cutters both follow this header, so a wrong value here would go unseen in the
// pictures: the worked values of the sheet layouts are checked here at every cell size.
namespace {

using namespace MyRes;

TEST(SheetGeometry, CutsDigitsBackgroundsAndWeekdayHeads) {
    using GridSheet::DigitColor;
    // A digit's side is a third of the cell, and twelve fit in a row, so 12 starts at 11 * 32 =
    // 352. Red begins at row 3, which puts 31 (index 30) at column 6 of row 3 + 2 = 5.
    EXPECT_EQ(GridSheet::digit(96, 12, DigitColor::Plain), QRect(352, 0, 32, 32));
    // Column 3 gives 3 * 96 + 2 = 290, and row 2 below the header gives (2 + 1) * 96 = 288.
    EXPECT_EQ(GridSheet::digitAt(96, 3, 2), QPoint(290, 288));
    EXPECT_EQ(GridSheet::digit(96, 31, DigitColor::Red).topLeft(), QPoint(32 * 6, 32 * 5));
    EXPECT_EQ(GridSheet::digit(96, 1, DigitColor::Green).topLeft(), QPoint(0, 32 * 9));
    EXPECT_EQ(GridSheet::weekdayHead(64, 0), QRect(0, 0, 32, 32));
    EXPECT_EQ(GridSheet::weekdayHeadAt(64, 0), QPoint(16, 32));
    EXPECT_EQ(GridSheet::background(96, 5), QRect(192, 96, 96, 96));

    // Digits round down and labels round to the nearest: 128 / 3 = 42.7 gives 42 and 43.
    const struct {
        int s, digit, head, label;
    } sizes[] = {{64, 21, 32, 21},  {72, 24, 36, 24},  {96, 32, 48, 32},  {128, 42, 64, 43},
                 {144, 48, 72, 48}, {192, 64, 96, 64}, {256, 85, 128, 85}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(GridSheet::digit(c.s, 1, DigitColor::Plain).width(), c.digit);
        EXPECT_EQ(GridSheet::weekdayHead(c.s, 6).size(), QSize(c.head, c.head));
        EXPECT_EQ(GridSheet::weekdayHeadAt(c.s, 2), QPoint(2 * c.s + (c.s - c.head) / 2, c.s - c.head));
        EXPECT_EQ(GridSheet::headerStrip(c.s, 1), QRect(c.s, 2 * c.s, c.s, c.head));
        EXPECT_EQ(GridSheet::headerStripAt(c.s, 3), QPoint(3 * c.s, c.head));
        EXPECT_EQ(LabelSheet::label(c.s, 4), QRect(c.label, c.label, c.label, c.label));
        EXPECT_EQ(LabelSheet::label(c.s, 2).topLeft(), QPoint(2 * c.label, 0));
        EXPECT_EQ(LabelSheet::sheetSize(c.s), QSize(3 * c.label, 2 * c.label));
    }
}

TEST(SheetGeometry, PlacesHolidayNameStripsByTheRegionsRule) {
    // The strip's top within its cell for one, two and three rows, and its row height.
    const struct {
        int s, height, oneRow, twoRows, threeRows;
    } sizes[] = {{64, 11, 51, 40, 30},    {72, 12, 58, 46, 34},   {96, 16, 77, 61, 45},
                 {128, 21, 103, 81, 60},  {144, 24, 116, 92, 68}, {192, 32, 155, 123, 91},
                 {256, 43, 206, 163, 120}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.s);
        const int cellTop = 4 * c.s;
        // Each further name row lifts the strip by about a sixth of the cell: at 96 the tops are
        // 77, 61 and 45. At 64 a sixth is 10.7, so the tops 51, 40 and 30 are 11 and then 10
        // apart.
        EXPECT_EQ(GridSheet::holidayNameAt(c.s, "US", 2, 3), QPoint(2 * c.s, cellTop + c.oneRow));
        EXPECT_EQ(GridSheet::holidayNameAt(c.s, "ES", 2, 3).y(), cellTop + c.twoRows);
        EXPECT_EQ(GridSheet::holidayNameAt(c.s, "CZ", 2, 3).y(), cellTop + c.threeRows);
        EXPECT_EQ(GridSheet::holidayName(c.s, "US", 3).size(), QSize(c.s, c.height));
        EXPECT_EQ(GridSheet::holidayName(c.s, "ES", 3).size(), QSize(c.s, 2 * c.height));
        EXPECT_EQ(GridSheet::holidayName(c.s, "MY", 3).size(), QSize(c.s, 3 * c.height));
    }

    // Name row 2 at 064; the half pixel of "US" and "RU" is dropped.
    const struct {
        const char* region;
        int y;
    } rules[] = {{"TW", 96}, {"DE", 96},  {"JP", 96},  {"VN", 96}, {"US", 96},
                 {"RU", 96}, {"PL", 107}, {"TH", 128}, {"FR", 97}};
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.region);
        // Two names share a row, so 4 and 5 both lie in row 2, at columns 0 and 1.
        EXPECT_EQ(GridSheet::holidayName(64, rule.region, 5).topLeft(), QPoint(64, rule.y));
        EXPECT_EQ(GridSheet::holidayName(64, rule.region, 4).topLeft(), QPoint(0, rule.y));
    }
}

TEST(SheetGeometry, CutsTheMiniCalendarInQuarterCells) {
    for (int s : CellSizes) {
        SCOPED_TRACE(s);
        const int q = s / 4;
        EXPECT_EQ(MiniSheet::digit(s, 31, true), QRect(6 * q, 7 * q, q, q));
        EXPECT_EQ(MiniSheet::weekdayLetter(s, 6), QRect(6 * q, 8 * q, q, q));
        // A month name is two quarter cells wide, so x = 2 * q is the second place in its row.
        EXPECT_EQ(MiniSheet::monthName(s, 10), QRect(2 * q, 11 * q, 2 * q, q));
        // Two rows of quarter cells lie above the days, so row 5 is drawn at 7 * q.
        EXPECT_EQ(MiniSheet::digitAt(s, 6, 5), QPoint(6 * q, 7 * q));
        EXPECT_EQ(MiniSheet::monthNameAt(s, true), QPoint(5 * q, 0));
    }
}

TEST(SheetGeometry, PlacesTheBadgesStrips) {
    const struct {
        int s, strip, eraTop, nameTop, eraNameTop;
    } sizes[] = {{64, 32, 21, 88, 96},    {72, 36, 24, 99, 108},   {96, 48, 32, 132, 144},
                 {128, 64, 42, 176, 192}, {144, 72, 48, 198, 216}, {192, 96, 64, 264, 288},
                 {256, 128, 85, 352, 384}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(BadgeSheet::year(c.s, 2014), QRect(0, c.strip, 2 * c.s, c.strip));
        EXPECT_EQ(BadgeSheet::year(c.s, 2027), QRect(2 * c.s, 4 * c.strip, 2 * c.s, c.strip));
        EXPECT_EQ(BadgeSheet::monthName(c.s, 12), QRect(2 * c.s, 5 * c.strip, 2 * c.s, c.strip));
        // The era starts a third of the cell down, rounded down: 128 gives 42. For TH the month
        // name moves from 11/8 of a cell to 3/2, at 96 from 132 to 144.
        EXPECT_EQ(BadgeSheet::eraAt(c.s), QPoint(0, c.eraTop));
        EXPECT_EQ(BadgeSheet::monthNameAt(c.s, "US"), QPoint(0, c.nameTop));
        EXPECT_EQ(BadgeSheet::monthNameAt(c.s, "TH"), QPoint(0, c.eraNameTop));
    }
    // Japan's era changed on May 1, 2019, so April and May take different tiles; Taiwan's count
    // has no such break.
    EXPECT_EQ(BadgeSheet::era(96, "JP", 2019, 4).topLeft(), QPoint(192, 4 * 48));
    EXPECT_EQ(BadgeSheet::era(96, "JP", 2019, 5).topLeft(), QPoint(0, 5 * 48));
    EXPECT_EQ(BadgeSheet::era(96, "TW", 2019, 5).topLeft(), QPoint(192, 4 * 48));
}

TEST(SheetGeometry, PlacesAlmanacTilesInTheirCells) {
    using AlmanacSheet::Kind;
    using AlmanacSheet::tileAt;
    // Column 2, row 3 is the cell at (192, 384). A last argument of 1 lies 16 above 0, and JP
    // moves events 16 to the right.
    EXPECT_EQ(tileAt(96, "US", Kind::Event, 2, 3, 1), QPoint(192, 444));
    EXPECT_EQ(tileAt(96, "US", Kind::Event, 2, 3, 0), QPoint(192, 460));
    EXPECT_EQ(tileAt(96, "JP", Kind::Event, 2, 3, 0), QPoint(208, 460));
    EXPECT_EQ(tileAt(96, "TW", Kind::SolarTerm, 0, 0), QPoint(60, 112));
    // The first cell starts at y = 96, so this lies just 1 below its top.
    EXPECT_EQ(tileAt(96, "GB", Kind::BankHoliday, 0, 0), QPoint(60, 97));
    EXPECT_EQ(tileAt(96, "GB", Kind::BankHolidayCaption, 0, 0), QPoint(32, 97));
    EXPECT_EQ(tileAt(96, "TH", Kind::Moon, 0, 0), QPoint(68, 100));
    EXPECT_EQ(tileAt(96, "ID", Kind::Hijri, 0, 0), QPoint(32, 112));
    EXPECT_EQ(AlmanacSheet::tile(96, "ID", Kind::Wuku, 5), QRect(96, 176 + 16, 96, 16));
    EXPECT_EQ(AlmanacSheet::tile(96, "VN", Kind::Koudou, 5), QRect(160, 272, 32, 16));
    EXPECT_EQ(AlmanacSheet::tile(96, "US", Kind::Moon, 13), QRect(32, 47 * 16 + 16, 32, 16));

    // Days are two thirds of a cell wide and half a cell high, six to a row, so 31 (index 30)
    // starts row 5 at 5 * 48 = 240.
    EXPECT_EQ(SaintsSheet::day(96, 31), QRect(0, 240, 64, 48));
    // The tile is drawn against the right edge of its cell: 96 - 64 = 32.
    EXPECT_EQ(SaintsSheet::dayAt(96, 6, 5), QPoint(6 * 96 + 32, 6 * 96));
}

} // namespace
