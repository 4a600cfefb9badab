/*
 * Drops text labels on the days of a month and checks how equal labels on neighbouring days form
 * periods. The place in the period is kept in Zindex: 0 stands alone, 1 begins, 2 continues and 3
 * ends. The fixture opens the scene with four labels, and its helpers turn cell indexes and label
 * names into points and the stored rows into one short string. The tests then compare the rows
 * after a drop, undo, redo, cancel, restart or failed write.
 */
#include "support/app/StampApp.h"

#include <gmock/gmock.h>

using namespace Testing;
using Rows = std::vector<QStringList>;

namespace {

// A Sunday, so it is cell 0 of the month's grid; cell 41, the last of six weeks, is 11 April.
const QDate FirstDay(2026, 3, 1);

/// Days are cell indexes. 'A' and 'B' differ in text, 'C' is 'A' in another colour and 'a' in another case.
class StampPeriods : public testing::Test {
protected:
    // The order has to match "ABCa" in label(), which finds a stamp by position: 'C' is the third,
    // "2A". The leading digit is the colour and is stored as Value.
    StampPeriods() { app.enterWith(StampApp::Text, {"1A", "1B", "2A", "1a"}); }

    // The rows are 24 apart: row 1 lies 9.6 above the centre of the day, row 2 14.4 below it and
    // row 3 38.4 below. The 20 to the right is there to be snapped away.
    static QPointF quarter(int day, int row = 1) {
        return TestApp::dayCentre(FirstDay.addDays(day)) + QPointF(20, (row - 1.4) * 24);
    }
    static QPointF label(QChar name) {
        return StampApp::stamp(static_cast<int>(QString("ABCa").indexOf(name)));
    }
    void place(QChar name, int day, int row = 1) { app.place(label(name), quarter(day, row)); }

    /// "10:A1 11:A3": day, text and place in the period.
    QString labels() {
        // Reads every stored label, also those outside the shown month, whose day is then
        // negative. Colour is left out, so 'C' reads as 'A' here.
        QStringList found;
        for (const QStringList& row :
             app.query("db/MyDatabase.db", "SELECT date(_Date), Text, Zindex FROM MyData ORDER BY _Date, Y"))
            found << QString::number(FirstDay.daysTo(QDate::fromString(row[0], Qt::ISODate))) + ':' + row[1] +
                         row[2];
        return found.join(' ');
    }

    StampApp app{{.size = StampApp::TallStage}};
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The labels 'A' are placed first, then the one drop under test.
struct Case {
    const char* name;
    std::vector<int> daysWithA;
    char dropped;
    int day;
    int row;
    const char* result;
};

class StampPeriodCases : public StampPeriods, public testing::WithParamInterface<Case> {};

TEST_P(StampPeriodCases, ADropRenumbersAndIsUndoneAndRedoneExactly) {
    const Case& given = GetParam();
    for (const int day : given.daysWithA)
        place(u'A', day);
    const Rows before = app.items();

    place(QLatin1Char(given.dropped), given.day, given.row);
    EXPECT_EQ(labels(), given.result);
    const Rows after = app.items();

    app.undo();
    EXPECT_EQ(app.items(), before);
    app.redo();
    // Redo puts the label back without opening the pop-up that a drop by hand brings.
    EXPECT_FALSE(app.isOverlayOpen());
    app.restart();
    EXPECT_EQ(app.items(), after);
}

// In "Splits" five days of A read 1 2 2 2 3. B takes the middle one, so 20 and 21 become a period
// of their own, as do 23 and 24, each reading 1 3, and B stands alone with 0.
INSTANTIATE_TEST_SUITE_P(
    , StampPeriodCases,
    testing::Values(Case{"JoinsTwo", {10, 11, 13, 14}, 'A', 12, 1, "10:A1 11:A2 12:A2 13:A2 14:A3"},
                    Case{"CrossesTheWeeksEnd", {12, 13}, 'A', 14, 1, "12:A1 13:A2 14:A3"},
                    Case{"StartsInTheFirstCell", {1, 2}, 'A', 0, 1, "0:A1 1:A2 2:A3"},
                    Case{"EndsInTheLastCell", {40}, 'A', 41, 1, "40:A1 41:A3"},
                    Case{"OtherQuarter", {10}, 'A', 11, 2, "10:A0 11:A0"},
                    Case{"OtherQuarterOfTheDay", {10}, 'B', 10, 3, "10:A0 10:B0"},
                    Case{"OtherColour", {10}, 'C', 11, 1, "10:A0 11:A0"},
                    Case{"OtherCase", {10}, 'a', 11, 1, "10:A0 11:a0"},
                    Case{"Splits", {20, 21, 22, 23, 24}, 'B', 22, 1, "20:A1 21:A3 22:B0 23:A1 24:A3"},
                    Case{"SplitsIntoSingles", {20, 21, 22}, 'B', 21, 1, "20:A0 21:B0 22:A0"},
                    Case{"ReplacesItsEqual", {20, 21, 22}, 'A', 21, 1, "20:A1 21:A2 22:A3"}),
    [](const auto& each) { return each.param.name; });

TEST_F(StampPeriods, ALabelSnapsToItsQuarterAndLeavesOtherKindsOfItemAlone) {
    app.addItem({.Label = 20,
                 .Date = QDateTime(FirstDay.addDays(9), {0, 0}),
                 .X = 0.5,
                 .Y = 0.875,
                 .Layer = 2,
                 .Text = "😄"});
    place(u'C', 9, 3);
    app.restart();
    // The emoji holds the same spot on the same day but in another layer, so it is neither
    // replaced nor renumbered.
    EXPECT_EQ(app.items("Label, Layer, X, Y, Value, Text"),
              (Rows{{"20", "2", "0.5", "0.875", "0", "😄"}, {"10", "1", "0.5", "0.875", "2", "A"}}));
}

TEST_F(StampPeriods, DaysOutsideTheShownMonthKeepTheirPlaces) {
    for (const int day : {-1, 0}) {
        app.addItem({.Label = 10,
                     .Date = QDateTime(FirstDay.addDays(day), {0, 0}),
                     .X = 0.5,
                     .Y = 0.375,
                     .Zindex = day < 0 ? 1 : 3,
                     .Layer = 1,
                     .Value = 1,
                     .Text = "A"});
    }
    place(u'A', 1);
    // Joined in full, day 0 would turn from 3 into 2. But day -1 is not shown and keeps its 1, so
    // the shown part starts afresh at day 0 with 1.
    EXPECT_EQ(labels(), "-1:A1 0:A1 1:A3");
}

TEST_F(StampPeriods, CancelBringsTheReplacedLabelBackWithItsMemo) {
    app.drop(label(u'A'), quarter(10));
    app.tapPopup("+ MEMO");
    ASSERT_TRUE(app.type("keep me"));
    app.tapHeader(0);
    app.advance(600);
    const Rows before = app.items();

    app.drop(label(u'B'), quarter(10));
    // The replaced row is already gone while the pop-up is still open, so cancelling has to bring
    // it back, memo included.
    EXPECT_EQ(app.items("Text, Memo"), (Rows{{"B", "NULL"}}));
    app.tapPopup("CANCEL");
    EXPECT_EQ(app.items(), before);
    EXPECT_EQ(app.items("Memo"), Rows{{"keep me"}});
    EXPECT_TRUE(app.canRedo());
}

TEST_F(StampPeriods, WhicheverStatementFailsNothingIsHalfDone) {
    for (const int day : {20, 21, 22, 23})
        place(u'A', day);
    place(u'B', 24);

    // Fails each write of the action in turn, until it has no more and goes through.
    const auto failInTurn = [this](const std::function<void()>& action) {
        const Rows before = app.items();
        // Round 0 fails the first write, round 1 the second, and so on. An action of four writes
        // goes through in the fifth round, where the count 4 no longer exceeds failing, and 4 is
        // returned. Each failed round must leave the rows as they were, which also gives the next
        // round the same start.
        for (int failing = 0;; ++failing) {
            int writes = 0;
            app.failWrite = [&](const QString& /*what*/) { return writes++ == failing; };
            action();
            app.failWrite = {};
            if (writes <= failing)
                return failing;
            EXPECT_EQ(app.items(), before) << failing;
            EXPECT_FALSE(app.isOverlayOpen());
        }
    };
    // Four writes at least: the old A goes and B comes on 23, 22 turns from 2 into 3, and 24 from
    // 0 into 3.
    EXPECT_GE(failInTurn([this] { app.drop(label(u'B'), quarter(23)); }), 4);
    app.tapPopup("OK");
    EXPECT_EQ(labels(), "20:A1 21:A2 22:A3 23:B1 24:B3");
    EXPECT_GE(failInTurn([this] { app.undo(); }), 4);
    EXPECT_EQ(labels(), "20:A1 21:A2 22:A2 23:A3 24:B0");
    EXPECT_GE(failInTurn([this] { app.redo(); }), 4);
    EXPECT_EQ(labels(), "20:A1 21:A2 22:A3 23:B1 24:B3");
}

} // namespace
