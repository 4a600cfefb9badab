/*
 * Drives the ink pad with pointer, touch and key input and checks what day, zoom and ink result.
 * The fixture opens the ink scene before a test body runs, so a test starts on Today with nothing
 * to undo. Day switches take effect after a short delay, hence the 50 ms advances. Undo counts act
 * as assertions too: one recorded step too many or too few would end on another day or zoom.
 */
#include "MyClass/Shell/App.h"
#include "MyScene/InkPanel/Grid/GridOverlays.h"
#include "MyScene/InkPanel/Pad/C_DrawingPad.h"
#include "MyScene/InkPanel/Tools/C_ColorMenu.h"
#include "Platform/Display/Stage.h"
#include "support/app/InkApp.h"

#include <gtest/gtest.h>

using namespace MyScene::InkPanel;
using MyClass::App;
using Testing::findShown;
using Testing::InkApp;
namespace KeyCode = Platform::KeyCode;

namespace {

// Works out as Wednesday 18 March 2026: the pad's label reads 18, and going up the column ends on
// 4 March.
constexpr QDate Today = InkApp::Today;

class InkNavigation : public testing::Test, protected InkApp {
protected:
    InkNavigation() { open(); }

    // Waits out the switching delay, so that this key makes a switch of its own instead of merging
    // with the next.
    void step(int keyCode) {
        key(keyCode);
        advance(50);
    }

    /// The pad, the registry and the cursor agree on the day, which lies in the window.
    static bool isOn(QDate day) {
        return dayLabel() == QString::number(day.day()) && App::SelectedDate->date() == day &&
               cursorCentre() == dayCentre(day);
    }

    /// Where in the day a press on the pad's corner lands; the stroke is taken back.
    QPoint cornerOfPad() {
        // The tap leaves a stroke whose first point is the corner in day coordinates. Undoing it
        // puts that stroke on the redo side, so this must not be called between an undo and the
        // redo that belongs to it.
        tap(onPad({0, 0}));
        const auto point = saved(App::SelectedDate->date()).back().points.front();
        undo();
        return {point.x, point.y};
    }
};

TEST_F(InkNavigation, ASwitchOfDaysSavesFirstAndIsOneUndoStep) {
    const QDate friday = Today.addDays(2);
    draw({100, 100}, {200, 200});
    tapDay(friday);
    // The switch is still pending here: 18 is Today's number, and friday is the 20th.
    EXPECT_EQ(dayLabel(), "18");
    advance(50);
    EXPECT_TRUE(isOn(friday) && inkOnPad().isEmpty());
    EXPECT_EQ(stored().size(), 1U);
    draw({300, 300}, {400, 400});

    // The first undo takes back Friday's stroke, the second the switch itself.
    undo(2);
    EXPECT_TRUE(isOn(Today) && inkOnPad().contains(150, 150));
    undo();
    redo(2);
    EXPECT_TRUE(isOn(friday));
    redo();
    restart();
    EXPECT_EQ(stored().size(), 1U);
    EXPECT_EQ(stored(friday).size(), 1U);
}

TEST_F(InkNavigation, DeletedStrokesStayDeletedWhenTheirDayComesBack) {
    draw({100, 100}, {200, 200});
    saved();
    tapTool(Tool::RegionTool);
    draw({50, 50}, {300, 300});
    key(KeyCode::Delete);
    switchTo(Today.addDays(1));
    // Takes back the switch, not the deletion, so the day is shown again without its stroke.
    undo();
    EXPECT_TRUE(inkOnPad().isEmpty() && saved().empty());
}

TEST_F(InkNavigation, TheWindowFollowsTheCursorToEveryEdgeAndBack) {
    for (const QSize size : {QSize(720, 1280), QSize(1280, 720)}) {
        resize(size);
        advance(250);
        const struct {
            int keyCode;
            QDate corner;
        } sides[] = {{KeyCode::Up, {2026, 3, 4}},
                     {KeyCode::Left, {2026, 3, 1}},
                     {KeyCode::Down, {2026, 4, 5}},
                     {KeyCode::Right, {2026, 4, 11}}};
        for (const auto& side : sides) {
            // Seven presses are more than the longest way, six days to the right, so the cursor is
            // also pushed against the edge.
            for (int i = 0; i < 7; ++i)
                step(side.keyCode);
            EXPECT_TRUE(isOn(side.corner)) << side.corner.day();
        }
        // Steps against an edge were no undo steps.
        undo(6 + 5);
        // Six days right and five weeks down are undone by now; three days left and two weeks up
        // remain.
        EXPECT_TRUE(isOn({2026, 3, 1}));
        undo(3 + 2);
        EXPECT_TRUE(isOn(Today));
        EXPECT_FALSE(canUndo());
    }
}

TEST_F(InkNavigation, QuickStepsMakeOneSwitchAndAPressDoesNotOvertakeIt) {
    key(KeyCode::Right);
    advance(30);
    key(KeyCode::Right);
    // No time passes after the second key, so the press has to settle the pending switch first, or
    // the stroke would land on another day.
    draw({100, 100}, {200, 200});
    EXPECT_EQ(saved(Today.addDays(2)).size(), 1U);
    EXPECT_TRUE(stored().empty());
    // One undo for the stroke and one for the merged switch; two separate switches would leave a
    // step over.
    undo(2);
    EXPECT_TRUE(isOn(Today) && !canUndo());
}

TEST_F(InkNavigation, WithoutAChosenDayItOpensOnTodayOrInTheMiddleOfTheMonth) {
    for (const QDate day : {Today, QDate(2026, 5, 13)}) {
        key(KeyCode::Back);
        showMonth(2026, day.month());
        key('I');
        EXPECT_TRUE(isOn(day)) << day.month();
    }
}

TEST_F(InkNavigation, MagnifiedStrokesLandInTheirSubCell) {
    tapTool(Tool::MoveTool);
    tapFooter(0, 6);
    // Magnified three times, the pad shows the middle ninth of a day 720 wide, which starts at 720
    // / 3 = 240.
    EXPECT_EQ(cornerOfPad(), QPoint(240, 240));
    draw({150, 150}, {600, 600});
    // Pad 150 to 600 is 290 to 440 in the day, which scales to about 39 to 59 in a 96-pixel cell.
    EXPECT_TRUE(QRect(32, 32, 32, 32).contains(inkInMonth()));

    tap(dayCentre(Today) + QPointF(32, 32));
    EXPECT_EQ(cornerOfPad(), QPoint(480, 480));
    key('M', Testing::Ctrl);
    key('M');
    // Ctrl+M added no step. M alone went on to five fields a side, 144 wide, and the last starts
    // at 4 * 144 = 576.
    EXPECT_EQ(cornerOfPad(), QPoint(576, 576));
    tapFooter(4, 6);
    EXPECT_EQ(cornerOfPad(), QPoint(432, 576));
    saveShot("ink-magnified");

    // Takes back the footer step, the zoom and the tap on the sub-cell, but not the stroke. The
    // ink is checked here because cornerOfPad would disturb the redo that follows.
    undo(3);
    EXPECT_TRUE(inkOnPad().contains(400, 400));
    redo(3);
    EXPECT_EQ(cornerOfPad(), QPoint(432, 576));
    undo(3);
    EXPECT_EQ(cornerOfPad(), QPoint(240, 240));
    key('N');
    EXPECT_FALSE(findShown<G_SubGridBMP>());
    EXPECT_TRUE(QRect(240, 240, 240, 240).contains(inkOnPad()));
}

TEST_F(InkNavigation, TheHoverCursorLeavesAtAnyPointerOutUntilThePointerComesOverAgain) {
    const QDate friday = Today.addDays(2);
    move(onPad({100, 100}));
    const QImage resting = picture();
    move(dayCentre(friday));
    EXPECT_NE(picture(), resting);

    Platform::stage().dispatch(Platform::Events::PointerOut);
    EXPECT_EQ(picture(), resting);
    // Moving on within the same cell brings no new pointer-over, so the cursor stays away until
    // the pointer has been elsewhere.
    move(dayCentre(friday) + QPointF(5, 5));
    EXPECT_EQ(picture(), resting) << "no pointer-over since";
    move(onPad({100, 100}));
    move(dayCentre(friday));
    EXPECT_NE(picture(), resting);
}

TEST_F(InkNavigation, UndoingAZoomStepRestoresWhatWasBeforeIt) {
    key('N');
    undo();
    EXPECT_EQ(cornerOfPad(), QPoint(0, 0));
    for (int i = 0; i < 5; ++i)
        key('M');
    undo();
    // The middle of nine fields a side, 80 wide: 4 * 80 = 320.
    EXPECT_EQ(cornerOfPad(), QPoint(320, 320));

    key(KeyCode::Left);
    resize({722, 1280});
    advance(250);
    // The resize dropped the magnification, and the undo below brings back the zoom together with
    // the step to the left.
    EXPECT_EQ(cornerOfPad(), QPoint(0, 0));
    undo();
    EXPECT_EQ(cornerOfPad(), QPoint(240, 320));
}

TEST_F(InkNavigation, DeletingWhileMagnifiedClearsTheWholeStrokeFromTheMonth) {
    draw({50, 50}, {670, 670});
    const QRect whole = inkInMonth();
    key('M');
    tapTool(Tool::RegionTool);
    draw({100, 100}, {600, 600});
    key(KeyCode::Delete);
    EXPECT_TRUE(inkInMonth().isEmpty());
    undo();
    EXPECT_EQ(inkInMonth(), whole);
}

TEST_F(InkNavigation, TwoFingersZoomAndStepAndLeaveNoInk) {
    twoFingers({-60, 0}, {-60, 0});
    EXPECT_TRUE(isOn(Today.addDays(1)));
    twoFingers({-60, 0}, {60, 0});
    EXPECT_TRUE(findShown<G_SubGridBMP>());
    twoFingers({0, 60}, {0, 60});
    // Fingers moving down pull the field above into view: from the middle at (240, 240) to (240,
    // 0).
    EXPECT_EQ(cornerOfPad(), QPoint(240, 0));
    twoFingers({60, 0}, {-60, 0});
    EXPECT_FALSE(findShown<G_SubGridBMP>());
    undo(4);
    EXPECT_TRUE(isOn(Today) && !canUndo());
    redo(3);
    EXPECT_TRUE(isOn(Today.addDays(1)) && findShown<G_SubGridBMP>());
    redo();
    EXPECT_FALSE(findShown<G_SubGridBMP>() || canRedo());
    EXPECT_TRUE(saved().empty() && stored(Today.addDays(1)).empty());
}

TEST_F(InkNavigation, AFingerLiftedOutsideThePadLeavesItAlive) {
    touchBegin(1, onPad({100, 100}));
    touchMove(1, onPad({100, -50}));
    touchEnd(1, onPad({100, -50}));
    // The first finger of this gesture is neither put down nor lifted on the pad.
    touchBegin(1, onPad({100, 730}));
    touchBegin(2, onPad({300, 300}));
    touchEnd(2, onPad({300, 300}));
    touchEnd(1, onPad({100, 730}));
    EXPECT_EQ(findShown<C_DrawingPad>()->alpha(), 1);
    twoFingers({}, {});
    EXPECT_EQ(findShown<C_DrawingPad>()->alpha(), 1);
    draw({300, 300}, {400, 400});
    // Of all the touches above, just one left a stroke; this drawing is the second.
    EXPECT_EQ(saved().size(), 2U);
}

TEST(InkLayout, PlacesThePartsInBothOrientations) {
    InkApp app({.size = {530, 960}});
    app.open();
    app.holdPen(0);
    const auto places = [] {
        return std::vector<QPointF>{findShown<MyScene::Shared::C_Grid>()->position(),
                                    findShown<C_Menu2>()->position(), findShown<C_DrawingPad>()->position(),
                                    findShown<C_ColorMenu>()->position()};
    };
    EXPECT_EQ(places(), (std::vector<QPointF>{{41, 64}, {0, 266}, {25, 330.5}, {0, 821}}));
    app.resize({960, 530});
    EXPECT_FALSE(findShown<C_ColorMenu>());
    // The turn closed the colour menu, so the pen is held again before its place can be read.
    app.holdPen(0);
    EXPECT_EQ(places(), (std::vector<QPointF>{{64, 89}, {330, 0}, {400, 25}, {896, 0}}));
}

} // namespace
