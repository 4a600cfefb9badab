/*
 * Checks the month grid, the badge with year and month, and the small calendar. A device is given
 * sheets and holiday tables and draws a month, and the tests then trace pixels of the layers back
 * to their place in a sheet. Days of the shown month are on getCal0, days of its neighbours on
 * getCal1, names on getCal2 and tiles on getCal3. The cell size is shared state in App::Scale, and
 * drawing ends with a signal that is awaited before the pictures are read.
 */
#include "MyClass/Calendar/CalendarMini.h"
#include "MyClass/Calendar/MyYearMonth.h"
#include "support/MonthDevice.h"

using namespace MyClass;
using namespace Platform;
using namespace Testing;

namespace {

// The values are column numbers in the tile sheet, so their order matters.
enum Tile { RedTile, PlainTile, BlueTile };
// The values number blocks of 36 places in the digit sheets, so their order matters too.
enum Digits { Plain, Red, Blue, Green };

void addGridSheets(MonthDevice& device, const QString& region) {
    for (const char* name : {"DayOn.png", "DayOff.png", "BG_tile.png"})
        device.addSheet(name);
    device.addSheet("LOCALE/" + region + "_Youbi_MemorialDay.png", {192, 1000});
}

void expectDay(const Calendar& calendar, QPoint cell, int day, bool shown, Tile tile, Digits digits) {
    SCOPED_TRACE(day);
    const QPoint at(96 * cell.x(), 96 * (cell.y() + 1));
    // A block is three rows of twelve. The 12th in Plain is k = 11, at (352, 0); the 1st in Red is
    // k = 36, at (0, 96).
    const int k = 36 * digits + day - 1;
    EXPECT_EQ(origin(shown ? calendar.getCal0() : calendar.getCal1(), at.x() + 2, at.y()),
              QPointF(32 * (k % 12), 32 * (k / 12)));
    EXPECT_EQ(origin(shown ? calendar.getCal1() : calendar.getCal0(), at.x() + 2, at.y()), Nothing);
    EXPECT_EQ(origin(calendar.getCal3(), at.x(), at.y()), QPointF(96 * tile, shown ? 0 : 96));
}

BitmapData drawMini(MonthDevice& device, CalendarMini& mini) {
    device.await(mini, CalendarMini::DRAW_COMPLETE, [&] { mini.DrawCalendar("096"); });
    return mini.GetCal();
}

} // namespace

TEST(Calendar, LaysOutASundayFirstMonth) {
    MonthDevice device;
    addGridSheets(device, "US");
    device.draw(2015, 2);
    const Calendar& calendar = device.calendar;

    expectDay(calendar, {0, 0}, 1, true, RedTile, Red);
    expectDay(calendar, {4, 1}, 12, true, PlainTile, Plain);
    // February 2015 fills exactly four rows, so rows 4 and 5 hold 1 to 14 March.
    expectDay(calendar, {0, 4}, 1, false, RedTile, Red);
    expectDay(calendar, {6, 5}, 14, false, BlueTile, Blue);
    // The header uses only the lower half of the first row, from y 48 to 96.
    EXPECT_EQ(calendar.getCal3().visibleBounds(), QRect(0, 48, 672, 624));
    EXPECT_EQ(origin(calendar.getCal3(), 576, 48), QPointF(96, 192));
    EXPECT_EQ(origin(calendar.getCal2(), 24, 48), QPointF(0, 0));
}

TEST(Calendar, LaysOutAMondayFirstMonth) {
    MonthDevice device("fr-FR");
    addGridSheets(device, "FR");
    device.draw(2021, 8);

    expectDay(device.calendar, {0, 0}, 26, false, PlainTile, Plain);
    expectDay(device.calendar, {6, 0}, 1, true, RedTile, Red);
    // Weekday names are 48 pixels wide and begin with Sunday in the sheet; a Monday-first grid
    // starts with the second and ends with the first.
    EXPECT_EQ(origin(device.calendar.getCal2(), 24, 48), QPointF(48, 0));
    EXPECT_EQ(origin(device.calendar.getCal2(), 600, 48), QPointF(0, 0));
}

TEST(Calendar, ColoursWeekdaysAndSpecialDaysByRegion) {
    const struct {
        QString language;
        int day;
        int column;
        // Ids 98 and 99 only recolour a day and give it no name, and their colours differ by
        // region: 98 makes a Russian Saturday plain but a Hungarian Wednesday red.
        QString holiday;
        Tile tile;
        Digits digits;
        bool named;
    } cases[] = {
        {"zh-TW", 14, 6, "", RedTile, Red, false},     {"fr-FR", 14, 5, "", PlainTile, Blue, false},
        {"ru-RU", 14, 5, "", RedTile, Red, false},     {"es-CL", 14, 5, "", PlainTile, Plain, false},
        {"id-ID", 13, 5, "", PlainTile, Green, false}, {"ru-RU", 14, 5, "98", PlainTile, Plain, false},
        {"tr-TR", 11, 2, "99", BlueTile, Red, false},  {"hu-HU", 14, 5, "99", BlueTile, Plain, false},
        {"hu-HU", 11, 2, "98", RedTile, Red, false},   {"zh-CN", 14, 5, "09", BlueTile, Red, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.language + ' ' + c.holiday).toStdString());
        const QString region = c.language.right(2);
        MonthDevice device(c.language);
        addGridSheets(device, region);
        if (!c.holiday.isEmpty())
            device.addTable("Holiday/2025/" + region + "_2025.xml", row({2025, 6, c.day}, c.holiday));
        device.draw(2025, 6);
        // June 2025 begins on a Sunday, so a Monday-first grid has it a row lower.
        const int n = c.column == (c.day - 1) % 7 ? 1 : 2;
        // For 14 June, a Sunday-first grid has column 13 % 7 = 6 in row 1; a Monday-first grid has
        // column 5, which fails the comparison and gives row 2.
        expectDay(device.calendar, {c.column, n}, c.day, true, c.tile, c.digits);
        // The copy leaves out the weekday names, so any ink in it is a holiday name.
        EXPECT_EQ(device.calendar.getCal2().copy({0, 96, 672, 576}).visibleBounds().isEmpty(), !c.named);
    }
}

TEST(Calendar, NamesHolidaysOnlyInTheShownMonthAndTheLastRecordWins) {
    MonthDevice device;
    addGridSheets(device, "US");
    // The year ww2022 is no number, so the record of the 18th is ignored. 31 December is coloured
    // as a holiday but gets no name.
    device.addTable("Holiday/2022/US_2022.xml", row({2021, 12, 1}, "01") + row({2021, 12, 31}, "02") +
                                                    row({2022, 1, 17}, "03") + row({2022, 1, 17}, "05") +
                                                    R"(<data year="ww2022" month="01" day="18" id="04"/>)");
    device.draw(2022, 1);

    expectDay(device.calendar, {5, 0}, 31, false, RedTile, Red);
    expectDay(device.calendar, {1, 3}, 17, true, RedTile, Red);
    expectDay(device.calendar, {2, 3}, 18, true, PlainTile, Plain);
    EXPECT_EQ(device.calendar.getCal2().copy({0, 96, 672, 576}).visibleBounds(), QRect(96, 288 + 77, 96, 16));
    EXPECT_EQ(origin(device.calendar.getCal2(), 96, 384 + 77), QPointF(96, 144));
}

TEST(Calendar, TakesItsOwnSectionOfACombinedTableAndReadsItOnce) {
    MonthDevice device("es-ES");
    addGridSheets(device, "ES");
    device.addTable("Holiday/Holiday_2019.xml", "<HOLIDAY_DATA locale='US'>" + row({2019, 5, 2}, "01") +
                                                    "</HOLIDAY_DATA><HOLIDAY_DATA locale='ES'>" +
                                                    row({2019, 5, 1}, "04") + "</HOLIDAY_DATA>");
    device.draw(2019, 4);
    // The 2019 table was already read for April, so the emptied file takes effect only after
    // ClearMemorialdayDict.
    device.addTable("Holiday/Holiday_2019.xml", "");
    device.draw(2019, 5);
    expectDay(device.calendar, {3, 0}, 1, true, RedTile, Red);
    expectDay(device.calendar, {4, 0}, 2, true, PlainTile, Plain);
    EXPECT_EQ(origin(device.calendar.getCal2(), 288, 96 + 61), QPointF(0, 160));

    device.calendar.ClearMemorialdayDict();
    device.draw(2019, 5);
    expectDay(device.calendar, {3, 0}, 1, true, PlainTile, Plain);
}

TEST(Calendar, CompletesWithoutPicturesAndWithBrokenTables) {
    MonthDevice device("fr-FR");
    // An unclosed element, a byte that is not UTF-8 and a picture that cannot be decoded: drawing
    // still ends, with blank days and layers of the usual size.
    device.addFile("Data/Xml/Holiday/2026/FR_2026.xml", "<HOLIDAY_DATA><data");
    device.addFile("Data/Xml/Koyomi_MAP/FR_Koyomi_MAP.xml", "\xFF");
    device.addFile("Images/096/DayOn.png", "no picture");
    device.draw(2026, 3);

    EXPECT_EQ(device.calendar.getCal2().rect(), QRect(0, 0, 672, 672));
    EXPECT_TRUE(device.calendar.getCal0().visibleBounds().isEmpty());
    EXPECT_EQ(device.calendar.GetYearMonthBmpData().pixel(50, 50), 0xFFFFFFFF);
    CalendarMini mini(2026, 4, "right");
    EXPECT_EQ(drawMini(device, mini).rect(), QRect(0, 0, 192, 192));
}

TEST(Calendar, FollowsTheCellSizeThereAndBackWithoutTouchingEarlierLayers) {
    MonthDevice device;
    addGridSheets(device, "US");
    device.addSheet("Year_Month.png", {768, 576});
    device.draw(2026, 3);
    const BitmapData march = device.calendar.getCal0();
    // The copy has pixels of its own, so a later write into the March layer would show as a
    // difference.
    const QImage before = march.image().copy();

    App::Scale = "064";
    device.draw(2026, 3);
    EXPECT_EQ(device.calendar.getCal2().width(), 448);
    EXPECT_EQ(device.calendar.GetYearMonthBmpData().width(), 128);

    App::Scale = "096";
    device.draw(2026, 6);
    expectDay(device.calendar, {1, 0}, 1, true, PlainTile, Plain);
    // Badges are 192 square, four to a row: June is index 5, at (192, 192), and 100 rows down
    // gives 292.
    EXPECT_EQ(origin(device.calendar.GetYearMonthBmpData(), 0, 100), QPointF(192, 292));
    EXPECT_EQ(march.image(), before);
}

TEST(Badge, CutsYearEraAndMonthNameAndIsComposedOnce) {
    MonthDevice device("ja-JP");
    for (const char* name : {"Year.png", "LOCALE/JP_Gengou.png", "LANG/Month_Name_JA.png"})
        device.addSheet(name);
    device.draw(2019, 4);
    const BitmapData april = device.calendar.GetYearMonthBmpData();
    EXPECT_EQ(origin(april, 0, 0), QPointF(192, 96));
    EXPECT_EQ(origin(april, 0, 32), QPointF(192, 192));
    EXPECT_EQ(origin(april, 0, 144), QPointF(192, 48));

    device.draw(2019, 5);
    // The era changes within 2019, from Heisei to Reiwa on 1 May, so the year alone cannot choose
    // the tile.
    EXPECT_EQ(origin(device.calendar.GetYearMonthBmpData(), 0, 32), QPointF(0, 240));
    device.draw(2019, 4);
    EXPECT_TRUE(device.calendar.GetYearMonthBmpData() == april);
    MyYearMonth::ClearCache();
    EXPECT_FALSE(MyYearMonth::CheckBmpCache(2019, 4, "_JA", "096"));
}

TEST(CalendarMini, PlacesDaysAndName) {
    MonthDevice device;
    device.addSheet("LANG/MiniCalendar_EN.png");
    // This position puts the name at x 0, where "right" in the next test puts it at x 120.
    CalendarMini mini(2022, 10, "anywhere");
    const BitmapData october = drawMini(device, mini);

    EXPECT_EQ(october.pixel(144, 48), 0xFF2E5CFF);
    EXPECT_EQ(origin(october, 0, 48), Nothing);
    EXPECT_EQ(origin(october, 0, 72), QPointF(24, 96));
    // Cells are 24 pixels and the first week starts at y 48. Digits are eight to a row: the 31st
    // is index 30, row 3 and column 6, hence (144, 72).
    EXPECT_EQ(origin(october, 24, 168), QPointF(144, 72));
    EXPECT_EQ(origin(october, 0, 0), QPointF(48, 264));
    EXPECT_EQ(origin(october, 120, 0), Nothing);
}

TEST(CalendarMini, StepsIntoTheNextYearsTableAndHasItsOwnColours) {
    MonthDevice device("ru-RU");
    device.addSheet("LANG/MiniCalendar_RU.png");
    // The 2024 table also holds 3 December 2023, which must not colour 3 January.
    device.addTable("Holiday/2024/RU_2024.xml", row({2023, 12, 3}, "01") + row({2024, 1, 1}, "01") +
                                                    row({2024, 1, 2}, "99") + row({2024, 1, 6}, "98"));
    CalendarMini mini(2023, 12, "right");
    // The twin starts in January, so equal pictures show that stepping over the year's end leaves
    // nothing of December behind.
    CalendarMini twin(2024, 1, "right");
    mini.nextMonth();
    twin.DrawCalendar("096");
    const BitmapData january = drawMini(device, mini);

    EXPECT_EQ(origin(january, 0, 48), QPointF(0, 96));
    EXPECT_EQ(january.pixel(24, 48), 0xFF009245);
    EXPECT_EQ(origin(january, 48, 48), QPointF(48, 0));
    EXPECT_EQ(origin(january, 120, 48), QPointF(120, 0));
    EXPECT_EQ(origin(january, 120, 0), QPointF(0, 216));
    EXPECT_EQ(twin.GetCal().image(), january.image());
}
