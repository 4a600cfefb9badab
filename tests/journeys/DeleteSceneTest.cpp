/*
 * Drives the delete scene through taps, drags and keys, and reads the result from the store, the
 * header and the picture. A test puts items into the store, opens the scene, drags the arrow to a
 * day with pointAt and taps the trash; isSelecting tells between these steps whether an item is
 * marked. The add helper puts items in the middle of their cells, which is where pointAt aims.
 * Period places are read as digits: 0 for an item alone, 1, 2 and 3 for the first, a middle and
 * the last day of a period.
 */
#include "CONST/Icons.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyScene/Bar/G_GridBmpFromShape.h"
#include "MyScene/DeletePanel/View.h"
#include "Platform/Core/Dates.h"
#include "Platform/Display/Bitmap.h"
#include "support/app/TestApp.h"

#include <gtest/gtest.h>

using namespace CONST;
using namespace MyDataClass;
using namespace Platform;
using namespace Testing;
using MyClass::App;
using MyScene::Bar::G_GridBmpFromShape;
using MyScene::DeletePanel::SelectionMarker;
using MyScene::Shared::C_SelectArrow;
using Rows = std::vector<QStringList>;

namespace {

const QDate Day(2026, 3, 10);

class DeleteScene : public testing::Test {
protected:
    void add(QDate day, int label, const QString& text = {}, int place = PeriodPlace::Single) {
        MyData item;
        item.Label = label;
        item.Layer = label / ItemLabel::Text;
        item.Date = localTime(day);
        item.X = item.Y = 0.5;
        item.Text = text;
        item.Zindex = place;
        item.Memo = day.toString("'on the' d");
        app.addItem(item);
    }
    // Needs at least two days, as a single one would be marked First with no Last. Three days give
    // 1, 2, 3.
    void addPeriod(QDate first, int days) {
        for (int i = 0; i < days; ++i) {
            const int later = i == days - 1 ? PeriodPlace::Last : PeriodPlace::Middle;
            add(first.addDays(i), ItemLabel::Text, "Trip", i == 0 ? PeriodPlace::First : later);
        }
    }
    /// The period places in the store, one digit for each item.
    QString places() {
        QString digits;
        for (const QStringList& row : app.items("Zindex"))
            digits += row[0];
        return digits;
    }

    void open() {
        app.tapHeader(5);
        app.tapHeader(2);
        ASSERT_EQ(TestApp::scene(), SCENE::DELETE);
    }
    static QPointF tip() { return findShown<C_SelectArrow>()->localToGlobal({}); }
    /// Slowly, with a finger that stays on the calendar.
    void pointAt(QDate day) {
        const QPoint way = (TestApp::dayCentre(day) - tip()).toPoint();
        const QPoint finger = TestApp::dayCentre({2026, 3, 18}).toPoint();
        // The arrow moves by as much as the finger does, so each part can start again from 18
        // March. The last part takes what rounding left: 100 pixels go as 33, 33 and 34.
        for (const QPoint part : {way / 3, way / 3, way - way / 3 * 2}) {
            app.press(finger);
            for (int step = 1; step <= 50; ++step)
                app.move(finger + part * step / 50);
            app.release(finger + part);
        }
        ASSERT_LE((TestApp::dayCentre(day) - tip()).manhattanLength(), 1);
    }
    static G_GridBmpFromShape& trash() {
        const auto bars = findAll<G_GridBmpFromShape>(*findShown<MyScene::DeletePanel::View>());
        // Either bar may come first in the list, so the trash is found as the one that is not the
        // header.
        return *bars.at(bars[0] == &TestApp::header() ? 1 : 0);
    }
    void tapTrash() { app.tapCell(trash(), 0, 1); }
    static bool isSelecting() {
        const bool marked = findShown<SelectionMarker>() != nullptr;
        // The trash cell must agree with the marker, so each use of this helper also checks that
        // the two stay in step.
        EXPECT_EQ(trash().GetStateAt(0), marked ? STATE::TOGGLE_ON : STATE::INABLED);
        return marked;
    }
    void failStatements(const QString& verb) {
        // The verb is captured by value because the filter outlives this call: it stays in force
        // until failWrite is set again.
        app.failWrite = [verb](const QString& what) { return what.contains(verb); };
    }

    TestApp app;
};

TEST_F(DeleteScene, EveryKindOfItemIsDeletedAndComesBackWhole) {
    add(Day, 3);
    add(Day.addDays(1), ItemLabel::Text, "Dentist");
    add(Day.addDays(9), ItemLabel::Emoji, "🎂");
    // ifnull makes a missing text equal to an empty one, so that difference does not fail the
    // comparison.
    const auto stored = [this] { return app.items("Id, Label, _Date, X, Y, Now, Memo, ifnull(Text, '')"); };
    const Rows before = stored();
    const QImage month = app.picture();
    open();
    EXPECT_FALSE(App::InkBmp->isVisible());
    EXPECT_FALSE(TestApp::canUndo());

    for (const int offset : {0, 1, 9}) {
        pointAt(Day.addDays(offset));
        EXPECT_TRUE(isSelecting());
        app.saveShot(QString("delete-%1").arg(offset));
        tapTrash();
        EXPECT_FALSE(isSelecting());
    }
    EXPECT_EQ(stored(), Rows{});

    app.tapHeader(2);
    app.key('Z', Ctrl);
    app.key('Z', Ctrl);
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(TestApp::canUndo());
    app.tapHeader(3);
    // Redo repeats the first deletion, that of item 1. The undo after it makes the store whole
    // again for the picture below and leaves a step to redo, which leaving the scene must discard.
    EXPECT_EQ(app.items("Id"), (Rows{{"2"}, {"3"}}));
    app.key('Z', Ctrl);

    app.key(KeyCode::Backspace);
    EXPECT_EQ(TestApp::scene(), SCENE::MAIN);
    EXPECT_TRUE(App::InkBmp->isVisible());
    EXPECT_FALSE(TestApp::canRedo());
    const QRect grid = App::MainCalendarPanel->boundsIn(app.stage()).toRect();
    EXPECT_EQ(app.picture().copy(grid), month.copy(grid));
}

TEST_F(DeleteScene, TheLowerOfTwoItemsGoesAndAMissDeletesNothing) {
    app.dropLabel(1, Day);
    app.tapPopup("OK");
    add(Day, ItemLabel::Emoji, "🎂");
    open();
    pointAt(Day);
    pointAt(Day.addDays(1));
    EXPECT_FALSE(isSelecting());
    tapTrash();
    EXPECT_FALSE(isSelecting());
    EXPECT_EQ(app.items().size(), 2U);

    pointAt(Day);
    tapTrash();
    // What is left is the emoji, 20; the label under it went first.
    EXPECT_EQ(app.items("Label"), Rows{{"20"}});
}

TEST_F(DeleteScene, DeletingADayOfAPeriodSplitsItAtAnyCellSize) {
    // Thursday to Monday, so it runs over the end of a week.
    const QDate first(2026, 3, 12);
    addPeriod(first, 5);
    open();
    const struct {
        QSize stage;
        int day;
        const char* left;
    } cases[] = {{{720, 1280}, 0, "1223"}, {{720, 1280}, 1, "0123"},  {{1280, 720}, 2, "1313"},
                 {{540, 960}, 3, "1230"},  {{1080, 1920}, 4, "1223"}, {{800, 480}, 2, "1313"}};
    // The neighbours of the deleted day take new places. From 12223, day 0 leaves 1223, day 1
    // leaves a lone 0 and 123, and day 2 leaves two periods, 13 and 13. Each round ends with an
    // undo, so the next starts from the whole period.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        app.resize(c.stage);
        EXPECT_FALSE(App::InkBmp->isVisible());
        pointAt(first.addDays(c.day));
        app.saveShot(QString("delete-period-%1").arg(c.stage.width()));
        tapTrash();
        EXPECT_EQ(places(), c.left);
        app.key('Z', Ctrl);
        app.key('Y', Ctrl);
        EXPECT_EQ(places(), c.left);
        app.key('Z', Ctrl);
        EXPECT_EQ(places(), "12223");
    }
}

TEST_F(DeleteScene, AFailedStatementChangesNothingAndTheTrashStillWorks) {
    addPeriod(Day, 3);
    open();
    pointAt(Day.addDays(1));
    // Deleting the middle day takes a DELETE, an UPDATE for the neighbours and a COMMIT, and a
    // failure at any of them must leave the period as it was. The selection outlasts the failures,
    // so the trash is tapped again without pointing.
    for (const char* verb : {"DELETE", "UPDATE", "COMMIT"}) {
        failStatements(verb);
        tapTrash();
        EXPECT_EQ(places(), "123") << verb;
        EXPECT_FALSE(TestApp::canUndo());
    }
    app.failWrite = {};
    tapTrash();
    EXPECT_EQ(places(), "00");

    failStatements("UPDATE");
    // Undo has to turn 00 back into 1 and 3, which needs an UPDATE; when that fails, the step can
    // still be undone later and nothing becomes redoable.
    app.key('Z', Ctrl);
    EXPECT_EQ(places(), "00");
    EXPECT_FALSE(TestApp::canRedo());
    app.failWrite = {};
    app.key('Z', Ctrl);
    EXPECT_EQ(places(), "123");

    failStatements("DELETE");
    app.key('Y', Ctrl);
    EXPECT_EQ(places(), "123");
    EXPECT_TRUE(TestApp::canRedo());
}

TEST_F(DeleteScene, ASelectionFollowsItsItemToAnotherCellSize) {
    add(Day, 2);
    open();
    pointAt(Day);
    app.resize({1920, 1080});
    ASSERT_TRUE(isSelecting());
    const QPointF ring = findShown<SelectionMarker>()->boundsIn(app.stage()).center();
    EXPECT_LT((ring - TestApp::dayCentre(Day)).manhattanLength(), 3);
    // Beyond where the arrow could go at the smaller size.
    pointAt({2026, 4, 11});
    // 11 April is day 31 + 11 = 42 from 1 March, the last cell of six weeks, and holds no item.
    EXPECT_FALSE(isSelecting());
}

TEST_F(DeleteScene, BackReturnsToTheStampSceneThatOpenedIt) {
    for (const auto& [key, scene] : {std::pair{'E', SCENE::EMOJI}, std::pair{'T', SCENE::TEXT}}) {
        add(Day, 2);
        app.key(key);
        app.tapHeader(5);
        ASSERT_EQ(TestApp::scene(), SCENE::DELETE);
        pointAt(Day);
        tapTrash();
        EXPECT_EQ(app.items(), Rows{});
        app.tapHeader(0);
        EXPECT_EQ(TestApp::scene(), scene);
        EXPECT_FALSE(TestApp::canUndo());
        // Leaves the stamp scene as well, so that the next key is pressed on the month.
        app.tapHeader(0);
    }
}

TEST_F(DeleteScene, ItMakesUpForAResizeThatTheSceneBeforeHadPutOff) {
    add(Day, 2);
    app.key('T');
    app.resize({1280, 720});
    app.resize({960, 540});
    app.run([] { MyClass::X_ChangeScene({SCENE::DELETE, SCENE::TEXT}).Execute(); });
    EXPECT_EQ(App::CellSize(), 72);
    EXPECT_FALSE(App::InkBmp->isVisible());
    pointAt(Day);
    EXPECT_TRUE(isSelecting());
}

TEST_F(DeleteScene, AFlickGlidesWithinTheMonthUntilTheSceneIsLeft) {
    open();
    const QPointF finger = TestApp::dayCentre({2026, 3, 16});
    const QRectF month(App::MainCalendarPanel->localToGlobal({}), QSizeF(7 * 96, 7 * 96));
    app.drag(finger, finger + QPointF(300, 0), 5);
    const QPointF released = tip();
    app.advance(1500);
    EXPECT_LT(tip().x(), released.x()) << "It bounces off the right edge";
    EXPECT_TRUE(month.contains(tip()));
    EXPECT_TRUE(app.isIdle());

    app.drag(finger, finger + QPointF(300, 0), 5);
    EXPECT_FALSE(app.isIdle());
    app.key(KeyCode::Back);
    // Idle at once, without the wait above: leaving stops the glide, so nothing goes on moving an
    // arrow that is gone.
    EXPECT_TRUE(app.isIdle());
    EXPECT_EQ(findShown<C_SelectArrow>(), nullptr);
}

TEST_F(DeleteScene, ADragEndsWhereItLeavesABar) {
    open();
    const QPointF finger = TestApp::cellCentre(trash(), 0, 1);
    app.press(finger);
    app.move(finger + QPointF(0, 200));
    const QPointF before = tip();
    app.move(finger + QPointF(0, 230));
    // By 200 pixels the finger has left the bar, which ended the drag, so moving on must not carry
    // the arrow along.
    EXPECT_EQ(tip(), before);
    app.release(finger + QPointF(0, 230));

    app.press(finger + QPointF(0, 100));
    app.release(finger);
    EXPECT_FALSE(isSelecting()) << "A release over the trash does not light it";
}

} // namespace
