/*
 * Checks what the almanac layer shows in the days' cells, such as events, lunar and Hijri dates
 * and saints. Each test gives a device the tables and sheets of one region, draws a month and asks
 * from which point of a sheet a pixel of the layer came, so that a wrong sprite and a wrong place
 * both show. Tables and sheets have to be added before the month is drawn. Expected points are for
 * cells of 96 pixels below a header row of the same height.
 */
#include "MyClass/Calendar/MyKoyomi.h"
#include "support/MonthDevice.h"

using namespace MyClass;
using namespace Platform;
using namespace Testing;

namespace {

class AlmanacDevice : public MonthDevice {
public:
    AlmanacDevice(const QString& language, const std::map<QString, int>& sprites) : MonthDevice(language) {
        const QString region = language.right(2);
        addSheet("LOCALE/" + region + "_EventDay.png");
        QString rows;
        for (const auto& sprite : sprites)
            rows += QString("<data tag='' id='%1' index='%2'/>").arg(sprite.first).arg(sprite.second);
        addTable("Koyomi_MAP/" + region + "_Koyomi_MAP.xml", rows);
    }

    QPointF originAt(int x, int y) const { return origin(calendar.getCal2(), x, y); }
    /// At a point within a day's cell.
    QPointF originOn(int day, int x, int y) const {
        const QDate date(calendar.GetYear(), calendar.GetMonth(), day);
        const auto cell = calendar.GetDateTable().cellOf(date.startOfDay()).value();
        // Row 0 of the grid starts below the header: 18 March 2026, a Wednesday in row 2 of a
        // Sunday-first grid, has its corner at (288, 288).
        return originAt(96 * cell.m + x, 96 * (cell.n + 1) + y);
    }
};

QString event(QDate date, const QString& tag, const QString& id, int shift = 0) {
    return row(date, id, QString("tag='%1' shift='%2'").arg(tag).arg(shift));
}

// Every day from `first` to `last`: the name of a month that starts on it, or else `other`.
QString dailyRows(QDate first, QDate last, const std::map<QDate, QString>& starts, const QString& other) {
    QString rows;
    for (QDate date = first; date <= last; date = date.addDays(1))
        rows += row(date, starts.contains(date) ? starts.at(date) : other);
    return rows;
}

} // namespace

TEST(Almanac, StacksEventsAndLeavesOtherMonthsAndUnknownTagsOut) {
    AlmanacDevice device("en-US", {{"low", 1}, {"high", 6}});
    // 24 March is in column 2 and row 3, so its cell starts at (192, 384). An event lies 76 pixels
    // down, and shift 1 lifts it by 16, to 444. Sprites are 96 by 16, four to a row: index 6 comes
    // from (192, 16). The unmapped id falls back to sprite 0.
    device.addTable("Koyomi/US_Koyomi2026.xml",
                    event({2026, 3, 24}, "イベント", "low") + event({2026, 3, 24}, "雑節", "high", 1) +
                        event({2026, 3, 25}, "イベント", "unmapped") +
                        event({2026, 3, 2}, "ヒジュラ暦", "low") + event({2026, 4, 1}, "イベント", "low") +
                        event({2025, 3, 3}, "イベント", "low"));
    device.draw(2026, 3);

    EXPECT_EQ(device.originAt(192, 460), QPointF(96, 0));
    EXPECT_EQ(device.originAt(192, 444), QPointF(192, 16));
    EXPECT_EQ(device.originAt(288, 460), QPointF(0, 0));
    // Only the cells of the 24th and 25th are inked; a row of another month or year or with an
    // unknown tag would widen these bounds.
    EXPECT_EQ(device.calendar.getCal2().visibleBounds(), QRect(192, 444, 192, 32));
}

TEST(Almanac, DrawsEveryKindFromItsBlockToItsPlace) {
    // Rows with an empty tag are told apart by their table alone. BH is listed twice because one
    // row draws at two places of the cell.
    const struct {
        QString language;
        QString table;
        QString tag;
        QPoint inCell;
        QPointF inSheet;
    } cases[] = {
        {"ja-JP", "Koyomi/JP_Koyomi", "五節句", {16, 76}, {64, 33}},
        {"ja-JP", "Koyomi/JP_Koyomi", "月相", {0, 28}, {32, 272}},
        {"ja-JP", "Rokuyou/Rokuyou", "", {64, 4}, {32, 256}},
        {"zh-TW", "Koyomi/TW_Koyomi", "二十四節気", {60, 16}, {32, 0}},
        {"zh-CN", "Luna/CN_Luna", "", {64, 0}, {32, 32}},
        {"en-GB", "Koyomi/GB_Koyomi", "BH", {70, 1}, {42, 0}},
        {"en-GB", "Koyomi/GB_Koyomi", "BH", {32, 1}, {0, 0}},
        {"fr-FR", "Koyomi/FR_Koyomi", "学校", {80, 32}, {32, 0}},
        {"id-ID", "Koyomi/ID_Koyomi", "ウク暦", {0, 80}, {96, 176}},
        {"id-ID", "Koyomi/ID_Koyomi", "ジャワ暦", {16, 32}, {64, 112}},
        {"id-ID", "Rokuyou/ID_Pasar", "", {32, 0}, {64, 0}},
        {"vi-VN", "Rokuyou/VN_Koudou", "", {64, 24}, {32, 272}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.table + ' ' + c.tag).toStdString());
        AlmanacDevice device(c.language, {{"one", 1}});
        device.addTable(c.table + "2026.xml", event({2026, 3, 18}, c.tag, "one"));
        device.draw(2026, 3);
        EXPECT_EQ(device.originOn(18, c.inCell.x(), c.inCell.y()), c.inSheet);
    }
}

TEST(Almanac, GivesEveryDayItsTrueHijriMonth) {
    AlmanacDevice device("id-ID", {{"H-Muh", 0}, {"H-Saf", 1}, {"H-Raw", 2}, {"H-01", 12}, {"H-02", 13}});
    // January has two starts and February none.
    device.addTable("Luna/ID_Luna_Hijri2026.xml",
                    dailyRows({2026, 1, 1}, {2026, 3, 1},
                              {{{2026, 1, 2}, "H-Muh"}, {{2026, 1, 31}, "H-Saf"}, {{2026, 3, 1}, "H-Raw"}},
                              "H-02"));
    const auto monthOn = [&](int day) { return device.originOn(day, 64, 16); };

    device.draw(2026, 1);
    // No row names the month of 1 January. The next start is sprite 0, so the month before it
    // wraps round to sprite 11.
    EXPECT_EQ(monthOn(1), QPointF(32 * 11, 64));
    EXPECT_EQ(monthOn(2), QPointF(0, 64));
    EXPECT_EQ(monthOn(30), QPointF(0, 64));
    EXPECT_EQ(monthOn(31), QPointF(32, 64));
    // The day on which a month starts gets number 1, although its row names the month and not the
    // number.
    EXPECT_EQ(device.originOn(2, 32, 16), QPointF(0, 80));
    EXPECT_EQ(device.originOn(3, 32, 16), QPointF(32, 80));
    device.draw(2026, 2);
    // February has no start of its own, so H-Saf from 31 January still holds on the 28th.
    EXPECT_EQ(monthOn(28), QPointF(32, 64));
}

TEST(Almanac, KeepsTheKoreanMonthBeforeALeapMonth) {
    AlmanacDevice device("ko-KR", {{"四月大", 3}, {"01", 24}, {"02", 25}});
    device.addTable("Luna/KR_Luna2020.xml",
                    dailyRows({2020, 4, 23}, {2020, 5, 31},
                              {{{2020, 4, 23}, "四月大"}, {{2020, 5, 23}, "四月大"}}, "02"));
    device.draw(2020, 5);
    // The leap month repeats the name, so stepping one back from it would give sprite 2, at x 64,
    // instead of 3. The start on 23 April lies before the first day of the grid.
    EXPECT_EQ(device.originOn(22, 60, 0), QPointF(96, 31));
    EXPECT_EQ(device.originOn(23, 60, 0), QPointF(96, 31));
}

TEST(Almanac, GivesSaintsToTheDaysOfTheMonthOnly) {
    AlmanacDevice device("fr-FR", {});
    device.addSheet("SAINTS/Saints_FR_02.png");
    device.draw(2024, 2);
    EXPECT_EQ(device.originOn(1, 32, 0), QPointF(0, 0));
    // Saints are 64 by 48, six to a row: day 29 is index 28, row 4 and column 4, hence (256, 192).
    EXPECT_EQ(device.originOn(29, 32, 0), QPointF(256, 192));
    // These two cells hold 31 January and 1 March.
    EXPECT_EQ(device.originAt(2 * 96 + 32, 96), Nothing);
    EXPECT_EQ(device.originAt(4 * 96 + 32, 480), Nothing);
}

// The Hungarian leap day moves names, so that a leap year's February reads a sheet of its own.
TEST(Almanac, ChoosesTheHungarianFebruarySheetByTheYear) {
    const struct {
        int year;
        int month;
        QString sheet;
        bool drawn;
    } cases[] = {
        {2024, 2, "Saints_HU_02_leap", true}, {2024, 2, "Saints_HU_02", false},
        {2026, 2, "Saints_HU_02", true},      {2026, 2, "Saints_HU_02_leap", false},
        {2100, 2, "Saints_HU_02", true},      {2024, 3, "Saints_HU_03", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1-%2 %3").arg(c.year).arg(c.month).arg(c.sheet).toStdString());
        AlmanacDevice device("hu-HU", {});
        // One sheet is supplied per case, so a blank pixel means that another one was wanted. 2100
        // is divisible by 100 but not by 400 and has no leap day.
        device.addSheet("SAINTS/" + c.sheet + ".png");
        device.draw(c.year, c.month);
        EXPECT_EQ(device.originOn(24, 32, 0) == QPointF(320, 144), c.drawn);
    }
}

TEST(Almanac, KeepsTheFourMostRecentLayersAtEveryCellSize) {
    AlmanacDevice device("en-US", {});
    for (const QString scale : {"096", "256"}) {
        App::Scale = scale;
        device.draw(2026, 1);
        const BitmapData january = device.calendar.getCal2();
        device.draw(2026, 2);
        device.draw(2026, 1);
        EXPECT_TRUE(device.calendar.getCal2() == january) << qPrintable(scale);

        // After these draws the four newest are February to May, so January is the fifth and goes.
        for (int month = 2; month <= 5; ++month)
            device.draw(2026, month);
        EXPECT_FALSE(MyKoyomi::CheckBmpCache(2026, 1, "US", scale)) << qPrintable(scale);
        EXPECT_TRUE(MyKoyomi::CheckBmpCache(2026, 2, "US", scale)) << qPrintable(scale);
    }
}
