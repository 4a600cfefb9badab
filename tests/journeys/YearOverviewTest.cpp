/*
 * Drives the year page by taps, keys and resizes and compares what it shows with months drawn
 * afresh for the same year and cell size. Most tests open it inside a whole app, where choosing a
 * month or going back returns to the main scene; two build the page alone on a bare device and
 * must dispose of it themselves. The helpers look things up on the stage at each call, so they
 * work only while the page is shown.
 */
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/MainPage/MonthDrawing.h"
#include "MyClass/MainPage/VM_MainPage.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyScene/YearPanel/P_YearCalendar.h"
#include "support/app/TestApp.h"

#include <gtest/gtest.h>

using namespace CONST;
using namespace MyScene::YearPanel;
using namespace Platform;
using namespace Testing;
using MyClass::App;

namespace {

// Needs a shown view that has a child of this name; neither lookup is checked for null.
DisplayObject& part(const QString& name) {
    return *findShown<View>()->childByName(name);
}

// Panels are named "1" to "12". A child of another type makes the cast throw.
Sprite& monthPanel(int month) {
    return dynamic_cast<Sprite&>(*findShown<C_Cals>()->childByName(QString::number(month)));
}

QRectF monthArea(int month) {
    return monthPanel(month).boundsIn(stage());
}

/// Whether the label and all twelve pictures are those of the year, at the present cell size.
testing::AssertionResult showsYear(TestDevice& device, int year) {
    if (findShown<C_Label>()->GetText() != QString::number(year))
        return testing::AssertionFailure()
               << "the label reads " << qPrintable(findShown<C_Label>()->GetText());
    if (findShown<C_Cals>()->numChildren() != 12)
        return testing::AssertionFailure() << "months are missing";
    for (int month = 1; month <= 12; ++month) {
        // Draws the month anew at the present `App::Scale`, so a picture left over from an earlier
        // cell size counts as wrong even if its year is right.
        MyClass::CalendarMini expected(year, month, "left");
        device.run([&] { expected.DrawCalendar(App::Scale); });
        if (findAll<Bitmap>(monthPanel(month)).front()->bitmapData().image() != expected.GetCal().image())
            return testing::AssertionFailure() << "month " << month << " differs";
    }
    return testing::AssertionSuccess();
}

TEST(YearOverview, OpensAtTheShownYearAndATapGoesToThatMonth) {
    TestApp app;
    app.showMonth(2020, 6);
    app.key('Y');
    EXPECT_TRUE(showsYear(app, 2020));
    // The logo sits inside the year view while that is open; further down it must still be shown
    // once the view is gone.
    EXPECT_EQ(findShown<MyClass::C_Logo>()->parent(), findShown<View>());

    app.tap(part(L::NextButton));
    EXPECT_TRUE(showsYear(app, 2021));
    app.tap(monthPanel(11));
    EXPECT_EQ(app.scene(), SCENE::MAIN);
    EXPECT_EQ(app.month(), QDate(2021, 11, 1));
    // Choosing a month is navigation and must leave nothing to undo.
    EXPECT_FALSE(app.canUndo());
    EXPECT_EQ(findShown<View>(), nullptr);
    EXPECT_NE(findShown<MyClass::C_Logo>(), nullptr);
    EXPECT_TRUE(app.failures.isEmpty());
}

TEST(YearOverview, GoingBackLeavesTheMonthAlone) {
    TestApp app;
    const std::function<void()> ways[] = {[&] { app.tapHeader(0); }, [&] { app.key(KeyCode::Backspace); },
                                          [&] { app.key(KeyCode::Back); }};
    for (const auto& goBack : ways) {
        app.key('Y');
        // Moves from 2026 to 2025, so that going back has a changed year to leave behind.
        app.tap(part(L::PrevButton));
        // This tap and the next three keys must do nothing here; the check for 2025 below would
        // notice a step or a close.
        app.tapHeader(2);
        app.key(KeyCode::Escape);
        app.key('Z', Ctrl);
        app.key('Q');
        ASSERT_TRUE(showsYear(app, 2025));
        goBack();
        EXPECT_EQ(app.scene(), SCENE::MAIN);
        EXPECT_EQ(app.month(), QDate(2026, 3, 1));
    }
    app.key('Y');
    // With Ctrl the key quits, whereas the plain Q above was ignored.
    app.key('Q', Ctrl);
    EXPECT_TRUE(app.hasExited());
}

TEST(YearOverview, OnItsOwnItStepsOnlyTowardTheRangeAndLetsItsOwnerCloseIt) {
    // The range runs from 2014 to 2027. At its ends the outward button does nothing; from outside,
    // a step is taken only toward it, so 2030 goes to 2029 but not to 2031, and 2011 to 2012.
    const struct {
        int from;
        QString button;
        int to;
    } steps[] = {{2027, L::NextButton, 2027}, {2026, L::NextButton, 2027}, {2014, L::PrevButton, 2014},
                 {2015, L::PrevButton, 2014}, {2030, L::NextButton, 2030}, {2030, L::PrevButton, 2029},
                 {2011, L::PrevButton, 2011}, {2011, L::NextButton, 2012}};
    TestDevice device;
    Owned<P_YearCalendar> page;
    for (const auto& step : steps) {
        device.run([&] {
            // The page calls this when it wants to close. The owner takes it off the stage before
            // letting go of it.
            page = makeOwned<P_YearCalendar>(step.from, [&] {
                page->Dispose();
                page.reset();
            });
        });
        device.tap(part(step.button));
        EXPECT_TRUE(showsYear(device, step.to)) << "from " << step.from;
        device.key(KeyCode::Back);
        EXPECT_EQ(stage().numChildren(), 0);
    }
}

TEST(YearOverview, FollowsEveryTurnAndChangeOfCellSize) {
    const struct {
        QSize stage;
        int cell;
        int columns;
    } sizes[] = {{{1280, 720}, 96, 4}, {{540, 960}, 72, 3}, {{720, 1280}, 96, 3}, {{800, 480}, 64, 4}};
    TestApp app;
    app.key('Y');
    for (const auto& size : sizes) {
        app.resize(size.stage);
        // A month is two cells wide and high. At 1280x720 with cell 96 that is 192, so May lies
        // 192 below January, and April, last of four columns, 3 * 192 = 576 to its right.
        const double side = 2 * size.cell;
        EXPECT_TRUE(showsYear(app, 2026));
        EXPECT_EQ(monthArea(size.columns + 1), monthArea(1).translated(0, side));
        EXPECT_EQ(monthArea(size.columns), monthArea(1).translated((size.columns - 1) * side, 0));
        EXPECT_TRUE(QRectF(QPointF(), size.stage).contains(monthArea(1) | monthArea(12)));
        EXPECT_NEAR(part(L::NextButton).width(), size.cell, 6);
    }
}

// Turns at the cell size the view was made at only move the months; once that size has changed, every
// resize draws them and the buttons anew, also one back to the first size.
TEST(YearOverview, AfterAChangeOfCellSizeEveryResizeDrawsTheMonthsAgain) {
    const struct {
        QSize stage;
        bool drawsAgain;
    } steps[] = {{{1280, 720}, false}, {{720, 1280}, false}, {{540, 960}, true},
                 {{960, 540}, true},   {{540, 960}, true},   {{720, 1280}, true}};
    TestApp app;
    app.key('Y');
    // Compares the bitmap objects, not their pixels, so that a new drawing of equal content is
    // meant to count as a change too.
    const auto january = [] { return findAll<Bitmap>(monthPanel(1)).front()->bitmapData(); };
    for (const auto& step : steps) {
        const BitmapData before = january();
        app.resize(step.stage);
        SCOPED_TRACE(step.stage.width());
        EXPECT_EQ(january() != before, step.drawsAgain);
        EXPECT_TRUE(showsYear(app, 2026));
        EXPECT_NEAR(part(L::NextButton).width(), App::CellSize(), 6);
        EXPECT_TRUE(QRectF(QPointF(), step.stage).contains(monthArea(1) | monthArea(12)));
    }
}

TEST(YearOverview, ResumingLaysOutAgainOnlyForAnotherMeasurement) {
    TestDevice device;
    Owned<P_YearCalendar> page;
    device.run([&] { page = makeOwned<P_YearCalendar>(2017); });
    const QPointF placed = part(L::YearLabel).position();
    // Moves the label out of place as a marker: if it is still at 0, 0 after resuming, nothing was
    // laid out.
    part(L::YearLabel).setPosition(0, 0);
    device.run([&] { page->Resume(); });
    EXPECT_EQ(part(L::YearLabel).position(), QPointF(0, 0));

    // Pretends that the last measurement was another one, so resuming must measure again, restore
    // "096" and put the label back.
    App::Scale = "064";
    device.run([&] { page->Resume(); });
    EXPECT_EQ(App::Scale, "096");
    EXPECT_EQ(part(L::YearLabel).position(), placed);
    EXPECT_TRUE(showsYear(device, 2017));
    device.run([&] {
        page->Dispose();
        page.reset();
    });
}

TEST(YearOverview, ARebuildOrTurnAmidADrawingLeavesOneWholeYear) {
    TestApp app;
    app.key('Y');
    app.run([] {
        // The three clicks add up to one year back: 2026, 2027, 2026, 2025. All of it happens
        // within one `run`, so the months are still missing at its end and are drawn once for the
        // final year.
        part(L::NextButton).dispatch(Events::Click);
        part(L::PrevButton).dispatch(Events::Click);
        part(L::PrevButton).dispatch(Events::Click);
        findShown<View>()->Resize();
        EXPECT_EQ(findShown<C_Cals>()->numChildren(), 0);
    });
    EXPECT_TRUE(showsYear(app, 2025));
}

TEST(YearOverview, ChoosingAMonthAfterAResizeDrawsOnce) {
    for (const QSize size : {QSize(1280, 720), QSize(960, 540)}) {
        TestApp app;
        Object counter;
        int drawings = 0;
        // Listens only after the app has started, so the drawings counted are those from opening
        // the year page onward.
        findShown<MyClass::VM_MainPage>()->drawing().on(MyClass::MonthDrawing::Composed, &counter,
                                                        [&] { ++drawings; });
        app.key('Y');
        app.resize(size);
        app.tap(monthPanel(8));
        // The resize and the choice of another month must share a single drawing.
        EXPECT_EQ(drawings, 1);
        EXPECT_EQ(app.month(), QDate(2026, 8, 1));
        EXPECT_TRUE(QRectF(QPointF(), size).contains(app.dayCentre({2026, 8, 29})));
    }
}

} // namespace
