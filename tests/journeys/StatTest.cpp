/*
 * Checks the statistics scene from stored rows to drawn pixels: what it counts, how the chart
 * rises, and how its period, mode and label choices behave. For the counts, diaryAround makes a
 * diary, store writes it through the app, and expectEveryPeriodCounts compares the chart with a
 * separate calculation for each period and mode. The Stat tests share a small fixed set of items
 * whose totals are known, so a dot can be looked for at an exact value. The helpers look up the
 * shown controls at each call, so the scene must be open before they are used. Checks of the
 * drawing wait for the rise to end, while checks of the counts need not.
 */
#include "CONST/Colors.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/StatPanel/Logic.h"
#include "MyScene/StatPanel/Model.h"
#include "MyScene/StatPanel/View.h"
#include "Platform/Core/Dates.h"
#include "support/app/TestApp.h"

#include <gmock/gmock.h>

#include <random>

using namespace MyClass;
using namespace MyScene::StatPanel;
using namespace Platform;
using namespace Testing;
using MyScene::Shared::B_ColorBtn;

namespace {

// The time from the start of the chart's rise to its rest; the first test below splits it into 750
// and 850.
constexpr int WholeRise = 1600;

// The day is the calendar day meant, which expectedCounts works with; the stored date is derived
// from it in store.
struct Placed {
    int label;
    QDate day;
};

/// With the date that a drop on the day stores, which can be 23:00 of the day before.
void store(TestApp& app, const std::vector<Placed>& items) {
    // The list is captured by copy, so the edit does not depend on the caller's vector.
    App::sqlite->transaction([items](MySqlite::Edit& edit) {
        for (const Placed& item : items)
            edit.insert(
                {.Label = item.label, .Date = aUtil::GetDateOfDay(item.day), .Now = localTime(item.day)});
    });
    app.settle();
}

/// Colour labels, text labels and stamps on every day, from before the longest period to well after today.
std::vector<Placed> diaryAround(QDate today) {
    // A fixed seed gives the same diary on each run. The remainders are taken directly because the
    // standard fixes this generator's numbers, but not those of its distributions.
    std::mt19937 random(7);
    // Repeated entries make a label likelier: 0 has three chances in twelve. 10 and 20 lie outside
    // the six counted labels and must not appear in any count.
    constexpr int Kinds[] = {0, 0, 0, 1, 1, 2, 3, 3, 4, 5, 10, 20};
    std::vector<Placed> items;
    // 1150 days reach back past 36 months, about 1096 days, so some items are too old for the
    // longest period. The 44 days after today supply items that are too new.
    for (QDate day = today.addDays(-1150); day < today.addDays(45); day = day.addDays(1)) {
        items.push_back({static_cast<int>(random() % 6), day});
        for (auto more = random() % 3; more > 0; --more)
            items.push_back({Kinds[random() % std::size(Kinds)], day});
    }
    return items;
}

/// Counted backwards from today, item by item.
Counts expectedCounts(const std::vector<Placed>& items, QDate today, const QString& period, int firstWeekday,
                      bool totals) {
    const QChar unit = period.back();
    // Months include the current one in their number, while weeks and days add it: "12 M" has 12
    // buckets, "12 W" has 13 and "60 D" has 61.
    const int buckets = period.left(2).toInt() + (unit == u'M' ? 0 : 1);
    // Numbers months, weeks or days without gaps, so that a difference is a distance in buckets.
    // December 2025 gives 24312 and January 2026 gives 24313, so a year's end needs no special
    // case. For weeks that begin on Sunday, 6 days are taken off first, which puts the change of
    // number on Sunday.
    const auto number = [&](QDate day) -> qint64 {
        if (unit == u'M')
            return day.year() * 12 + day.month();
        // Julian day 0 was a Monday.
        return unit == u'W' ? (day.toJulianDay() - (firstWeekday - Qt::Monday)) / 7 : day.toJulianDay();
    };
    Counts counts(6, std::vector<double>(buckets));
    for (const Placed& item : items) {
        // Today falls into the last bucket. An item before the period gets a negative number and
        // is left out of running totals too; an item after today's bucket gets a number that k
        // never reaches.
        const qint64 bucket = buckets - 1 - (number(today) - number(item.day));
        // An item in bucket 10 of 12 adds one to buckets 10 and 11 as a running total, but to
        // bucket 10 alone otherwise.
        for (int k = 0; k < buckets && item.label < 6 && bucket >= 0; ++k)
            counts[item.label][k] += (totals ? bucket <= k : bucket == k) ? 1 : 0;
    }
    return counts;
}

const LIB::GRAPH::W_LineChartWithMotion& chart() {
    return findShown<C_LineChart>()->chart();
}

// Takes the values that the lines are heading for, not their present height, so counts can be
// compared while the chart still rises.
Counts charted() {
    Counts values;
    for (const auto& series : chart().collection().DataList)
        values.push_back(series.LineSeries.PointsYTarget);
    return values;
}

/// How far the last point of the first line stands above the x axis, as a part of the plot's height.
double lineHeight() {
    // PointsY is measured downwards from the top of the plot, so a point on the x axis equals
    // ChartHeight and gives 0.
    return 1 - chart().collection().DataList[0].LineSeries.PointsY.back() / chart().style().ChartHeight;
}

B_ColorBtn& labelSwitch(int label) {
    return *findAll<B_ColorBtn>(*findShown<C_ColorStamps>()).at(label);
}

B_ListItem& entry(int index) {
    return *findAll<B_ListItem>(*findShown<C_Period>()).at(index);
}

// Collects each marked entry instead of stopping at the first, so that a second mark left behind
// would show.
QList<int> marked() {
    QList<int> indices;
    for (int index = 0; index < 9; ++index) {
        if (entry(index).GetState())
            indices.append(index);
    }
    return indices;
}

// The list has to be opened before its entry can be tapped. Choosing the period that is already
// set counts again and restarts the rise.
void choosePeriod(TestApp& app, int index) {
    app.tap(*findShown<B_ListRoot>());
    app.tap(entry(index));
}

void chooseTotals(TestApp& app, bool totals) {
    app.tap(*findAll<B_ShapeBtn>(*findShown<C_Selector>()).at(totals ? 0 : 1));
}

/// In each period and both modes, the statistics scene charts what `expectedCounts` counts.
void expectEveryPeriodCounts(TestApp& app, const std::vector<Placed>& items, QDate today, int firstWeekday,
                             const char* occasion) {
    for (int index = 0; index < 9; ++index) {
        choosePeriod(app, index);
        // The expected counts follow the text on screen, so a label that does not match its
        // buckets fails as well.
        const QString period = findShown<B_ListRoot>()->text();
        for (const bool totals : {false, true}) {
            chooseTotals(app, totals);
            EXPECT_EQ(charted(), expectedCounts(items, today, period, firstWeekday, totals))
                << occasion << ", " << qPrintable(period) << (totals ? ", totals" : "");
        }
    }
}

class Stat : public testing::Test {
protected:
    // Label 0 has two items in March, one in February and one in October, so its running total
    // over 12 months ends at 4; label 3 ends at 1. The dot checks below look for these two values.
    void SetUp() override {
        const QDate day(2026, 3, 2);
        store(app, {{0, day}, {0, day}, {0, day.addMonths(-1)}, {0, day.addMonths(-5)}, {3, day}});
    }
    void tapChart() { app.tap(*findShown<C_LineChart>()); }
    /// Whether the window shows a label's colour where that value of the last bucket belongs.
    bool showsDot(int label, double value) {
        const auto& style = chart().style();
        const QPointF point =
            style.ChartCanvas().localToGlobal(style.NormalizePoint({style.Xmax - 1, value}));
        return app.picture().pixel(point.toPoint()) == CONST::_colors::GetLabelColors()[label];
    }

    TestApp app;
};

// The first weekday is stated here by hand and not asked of the app, so that the expected weeks
// stay independent of it.
struct Occasion {
    const char* name;
    DeviceOptions device;
    int firstWeekday;
};

} // namespace

TEST(StatCounts, EqualAnIndependentCountForEveryPeriodInBothModes) {
    const Occasion occasions[] = {
        {"the 1st, just after midnight, east of Greenwich",
         {.language = "ja-JP", .timeZone = "Asia/Tokyo", .today = {2026, 1, 1}, .time = {0, 10}},
         Qt::Sunday},
        {"late on the day that the clocks went forward",
         {.timeZone = "America/Los_Angeles", .today = {2026, 3, 8}, .time = {23, 50}},
         Qt::Sunday},
        {"a year's last day", {.timeZone = "America/Los_Angeles", .today = {2025, 12, 31}}, Qt::Sunday},
        {"a Sunday that ends its week, as the clocks go back",
         {.language = "fr-FR", .timeZone = "Europe/Paris", .today = {2026, 10, 25}, .time = {0, 30}},
         Qt::Monday},
        {"a day without a midnight",
         {.timeZone = "America/Havana", .today = {2026, 3, 8}, .time = {1, 0}},
         Qt::Sunday},
        {"after years whose months held days at 23:00 of the day before",
         {.timeZone = "America/New_York", .today = {2019, 12, 3}},
         Qt::Sunday},
        {"after giving up daylight saving, which changes how those years' months are held",
         {.language = "pt-BR", .timeZone = "America/Sao_Paulo", .today = {2020, 1, 15}},
         Qt::Sunday},
    };
    // Each occasion gets a new app, since language, time zone and clock are given at its start.
    // The expected counts use calendar days, so a row dated 23:00 of the day before must still
    // count on its own day.
    for (const auto& occasion : occasions) {
        TestApp app(occasion.device);
        const auto items = diaryAround(occasion.device.today);
        store(app, items);
        app.key('G');
        expectEveryPeriodCounts(app, items, occasion.device.today, occasion.firstWeekday, occasion.name);
    }
}

TEST_F(Stat, RisesToItsValuesAndThenRests) {
    app.tapHeader(1);
    ASSERT_EQ(app.scene(), "Stat");
    EXPECT_EQ(chart().labels().join(' '), "4 5 6 7 8 9 10 11 12 1\n2026 2 3");
    app.advance(750);
    // The line comes to rest at 0.4 of the height, so it is about half way up here.
    EXPECT_NEAR(lineHeight(), 0.2, 0.02);
    EXPECT_FALSE(showsDot(0, 4));

    app.advance(850);
    EXPECT_TRUE(showsDot(0, 4));
    EXPECT_TRUE(showsDot(3, 1));
    EXPECT_TRUE(app.isIdle());
}

TEST_F(Stat, ATapOnTheChartStopsContinuesAndRepeatsTheRise) {
    app.key('G');
    app.advance(500);
    tapChart();
    const double stopped = lineHeight();
    app.advance(WholeRise);
    EXPECT_EQ(lineHeight(), stopped);
    EXPECT_TRUE(app.isIdle());

    tapChart();
    // The rise goes on from where it stopped: 500 before the tap and 1100 after it make the full
    // 1600.
    app.advance(1100);
    EXPECT_NEAR(lineHeight(), 0.4, 1e-9);

    tapChart();
    app.advance(100);
    EXPECT_LT(lineHeight(), 0.05);
    // The key is pressed 100 into a new rise, so this shows that no animation is left running.
    app.key(KeyCode::Backspace);
    EXPECT_TRUE(app.isIdle());
}

TEST_F(Stat, ALabelThatIsOffIsNeitherCountedNorDrawnAndTheLastOneStaysOn) {
    app.key('G');
    for (const int label : {0, 1, 2, 4, 5})
        app.tap(labelSwitch(label));
    app.advance(WholeRise);
    EXPECT_THAT(charted()[0], testing::Each(0));
    EXPECT_FALSE(labelSwitch(5).IsOn());
    // A label that is off must not even have a dot at 0, where its empty counts would put one.
    EXPECT_FALSE(showsDot(5, 0));
    EXPECT_TRUE(showsDot(3, 1));

    // Label 3 is the last one on, so the tap must be refused, in the stored setting as well as on
    // the switch. Totals are already chosen, so that tap changes nothing either.
    app.tap(labelSwitch(3));
    chooseTotals(app, true);
    EXPECT_TRUE(labelSwitch(3).IsOn());
    EXPECT_EQ(app.setting(Setting::labelShown(3)), "T");
    EXPECT_TRUE(app.isIdle()) << "nothing changed, so nothing is counted again";
}

TEST_F(Stat, ThePickerOpensAboveItsLabelAndMovesItsMark) {
    app.key('G');
    app.tap(*findShown<B_ListRoot>());
    ASSERT_TRUE(entry(8).isShown());
    EXPECT_LT(entry(8).boundsIn(stage()).bottom(), findShown<B_ListRoot>()->boundsIn(stage()).top());
    EXPECT_EQ(marked(), QList{2});

    app.tap(entry(5));
    EXPECT_FALSE(entry(5).isShown());
    EXPECT_EQ(findShown<B_ListRoot>()->text(), "12 W");
    EXPECT_EQ(marked(), QList{5});

    // The rise must be over first; otherwise the app would be busy anyway, and the idle check
    // could not tell whether the check mark had started a count.
    app.advance(WholeRise);
    app.tap(*findShown<B_ListRoot>());
    app.tap(*findAll<B_ShapeBtn>(entry(5)).at(0));
    EXPECT_FALSE(entry(5).isShown());
    EXPECT_TRUE(app.isIdle()) << "the check mark only closes the list";
    choosePeriod(app, 5);
    EXPECT_FALSE(app.isIdle());
}

TEST_F(Stat, TheTrashBarThatNothingAsksForIsMadeOnceBelowTheHeader) {
    app.key('G');
    View& view = *findShown<View>();
    Platform::Sprite& bar = view.MakeMenu().GetSprite();
    EXPECT_EQ(&view.MakeMenu().GetSprite(), &bar);
    const QRectF bounds = bar.boundsIn(stage());
    // The bar begins at 7/6 of a cell and is 5/6 high, so it ends exactly two cells down.
    EXPECT_EQ(bounds.top(), App::CellSize() * 7 / 6.0);
    EXPECT_EQ(bounds.height(), App::CellSize() * 5 / 6.0);
    EXPECT_TRUE(bar.isShown());
}

TEST_F(Stat, ChoicesSurviveQuittingFromTheScene) {
    app.key('G');
    choosePeriod(app, 7);
    chooseTotals(app, false);
    app.tap(labelSwitch(1));
    // Quits with the scene still open, so the choices must be stored without the scene being left
    // first.
    app.key('Q', Ctrl);
    ASSERT_TRUE(app.hasExited());

    app.restart();
    app.key('G');
    EXPECT_EQ(findShown<B_ListRoot>()->text(), "60 D");
    EXPECT_FALSE(labelSwitch(1).IsOn());
    EXPECT_EQ(labelSwitch(1).GetText(), "Walk");
    // March's two items lie inside the 60 days, so a running total would end at 2 or more; 0 is
    // the last day's own count.
    EXPECT_EQ(charted()[0].back(), 0) << "not running totals";
}

TEST_F(Stat, ReadsAnyStoredPeriodAndGoesBackWithTheLogo) {
    // Numbers outside 0 to 8, or too large to read, fall back to 12 months. Leading digits count,
    // so "7x" gives the period of entry 7, while text without digits gives 36 months.
    const std::pair<const char*, const char*> cases[] = {
        {"9", "12 M"}, {"-1", "12 M"}, {"99999999999999999999", "12 M"}, {"7x", "60 D"}, {"x", "36 M"}};
    for (const auto& [stored, shown] : cases) {
        app.setSetting(Setting::PeriodIdx, stored);
        app.key('G');
        EXPECT_EQ(findShown<B_ListRoot>()->text(), shown) << stored;
        app.tapHeader(0);
        EXPECT_EQ(app.scene(), "Main");
        EXPECT_FALSE(findShown<View>());
        EXPECT_TRUE(findShown<C_Logo>());
    }
}

TEST_F(Stat, OfTwoQuickRequestsTheLatestShowsInItsOwnBuckets) {
    Model model;
    Logic logic(model);
    Hub hub(logic);
    const View view(model, hub);
    // Both requests go out in one run, the first index as a number and the second as a string. The
    // chart must take the 31 buckets of entry 8, whatever becomes of the first count.
    app.run([&] {
        hub.Send("MenuClick", 0);
        hub.Send("MenuClick", QString("8"));
    });
    ASSERT_EQ(charted()[0].size(), 31U);
    EXPECT_EQ(charted()[0].front(), 0);
    EXPECT_EQ(charted()[0].back(), 2);
}

TEST_F(Stat, AFailedCountLeavesTheChartAsItWasAndZeroCountsAgain) {
    const QString database = "db/MyDatabase.db";
    // Renaming the table makes the count fail. With no values to draw, a tap on the chart must not
    // start a rise, and the app must come to rest.
    app.query(database, "ALTER TABLE MyData RENAME TO Away");
    app.key('G');
    tapChart();
    app.advance(100);
    EXPECT_FALSE(app.failures.isEmpty());
    EXPECT_TRUE(app.isIdle());

    app.query(database, "ALTER TABLE Away RENAME TO MyData");
    app.key('0');
    app.advance(WholeRise);
    EXPECT_TRUE(showsDot(0, 4));

    // This time a chart is already standing when the count fails, and its dot must remain in
    // place.
    app.query(database, "ALTER TABLE MyData RENAME TO Away");
    choosePeriod(app, 8);
    EXPECT_TRUE(showsDot(0, 4));
}

TEST_F(Stat, TurningAndResizingKeepTheChartAndEveryControlsState) {
    app.key('G');
    app.tap(labelSwitch(2));
    app.advance(WholeRise);
    const int firstCell = App::CellSize();
    bool cellChanged = false;
    for (const QSize size : {QSize(1280, 720), QSize(960, 540), QSize(1080, 1920)}) {
        app.resize(size);
        // Stays true once set, so a later return to the first cell size does not make the test
        // expect the mark again.
        cellChanged = cellChanged || App::CellSize() != firstCell;
        EXPECT_EQ(chart().style().ChartWidth, 5.75 * App::CellSize());
        EXPECT_TRUE(showsDot(0, 4));
        EXPECT_FALSE(labelSwitch(2).IsOn());
        // Label 2 is not the first switch, so x is 0 only where the switches stand in a column, as
        // in landscape. The picker turns the other way: entry 3 has y 0 when the entries lie in a
        // row.
        EXPECT_EQ(labelSwitch(2).x() == 0, App::IsLandscape());
        EXPECT_EQ(entry(3).y() == 0, App::IsLandscape());
        EXPECT_EQ(marked(), cellChanged ? QList<int>{} : QList{2}) << "unmarked from a new cell size on";
        EXPECT_TRUE(findShown<C_Logo>());
        EXPECT_TRUE(app.isIdle());
    }

    for (const QSize low : {QSize(480, 740), QSize(720, 1150), QSize(480, 800)}) {
        app.resize(low);
        choosePeriod(app, 8);
        EXPECT_EQ(marked(), QList{8}) << "the logo band must not cover the picker";
        // Goes back to entry 2 so that at the next size the mark on 8 has to come from a new tap.
        choosePeriod(app, 2);
    }
}

// Each reader leaves out what the month cannot place, and none of them stops on it.
TEST(BadDates, RowsThatTheMonthCannotPlaceAreLeftOutEverywhere) {
    const QDate today(2026, 3, 18);
    TestApp app({.today = today});
    // The values fail for different reasons: hours or minutes out of range, 29 February in a
    // common year, no date at all, a wrong separator, a zone letter, a fourth decimal, or a T with
    // no time after it.
    const char* const unplaceable[] = {"2026-03-10T25:61:00.000",
                                       "2026-03-10T24:00:00.000",
                                       "2026-02-29",
                                       "not a date",
                                       "",
                                       "2026-03-10x10:00:00.000",
                                       "2026-03-10T10:00:00.000Z",
                                       "2026-03-10T10:00:00.0001",
                                       "2026-03-10T"};
    std::vector<Placed> placeable;
    for (const QDate day : {QDate(2026, 3, 10), QDate(2026, 1, 5)})
        placeable.push_back({0, day});
    store(app, placeable);
    // Shorter forms that the month reads as well.
    for (const char* text : {"2026-03-11", "2026-03-12T09:30", "2026-03-13 12:00:00.9"}) {
        // Written directly as SQL, because store would work out the date itself and could not
        // produce these forms.
        app.query(
            "db/MyDatabase.db",
            QStringLiteral("INSERT INTO MyData (Label, _Date, Now, Memo) VALUES (0, '%1', '%1', 'placed')")
                .arg(text));
        placeable.push_back({0, QDate::fromString(QString(text).left(10), Qt::ISODate)});
    }
    for (const char* text : unplaceable)
        app.query(
            "db/MyDatabase.db",
            QStringLiteral("INSERT INTO MyData (Label, _Date, Now, Memo) VALUES (0, '%1', '%1', 'lost')")
                .arg(text));
    // The rows went in behind the app's back, so it has to start again to read them.
    app.restart();

    // The memo lists and the deletion scene work on the month's list.
    int shown = 0;
    for (const auto& item : App::plots->GetDataList()) {
        ++shown;
        EXPECT_NE(item->Memo, "lost") << qPrintable(toStoredDate(item->Date));
    }
    // The four are 10, 11, 12 and 13 March. The item of 5 January belongs to another month's list,
    // but the statistics below count it.
    EXPECT_EQ(shown, 4);

    app.key('G');
    expectEveryPeriodCounts(app, placeable, today, Qt::Sunday, "rows beside unplaceable ones");
}
