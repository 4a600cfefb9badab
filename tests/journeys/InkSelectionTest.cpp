/*
 * Checks which strokes the arrow and the rectangle pick, and how long a pick lasts while modes,
 * days, zoom, colours and history change. The fixture stores five known lines for Today and three
 * of them for the next day before it opens the scene, so results can be named by line index. The
 * outline and the pick are separate things: a stroke may stay picked with no outline, so the
 * parameterised test looks at the outline first and then presses Delete to find out what was
 * really picked.
 */
#include "MyScene/InkPanel/Pad/SelectionMarks.h"
#include "MyScene/InkPanel/Tools/B_MenuBtn.h"
#include "MyScene/Shared/C_SelectArrow.h"
#include "support/app/InkApp.h"

#include <gtest/gtest.h>

using namespace MyScene::InkPanel;
using MyDataClass::InkStroke;
using MyScene::Shared::C_SelectArrow;
using Testing::findShown;
using Testing::InkApp;
namespace KeyCode = Platform::KeyCode;

namespace {

/// Five level lines, 100 pad pixels apart, drawn at half of the present cell size.
InkApp::Strokes fiveLines() {
    // At twice their stored size the lines lie at pad heights 100, 200, 300, 400 and 500, with
    // points every 20 pixels from x 100 to 500. The coordinates in the tests below rest on these
    // numbers.
    InkApp::Strokes lines;
    for (int line = 0; line < 5; ++line) {
        InkStroke stroke{{0, 6, line + 1, 6}, {}};
        for (int x = 50; x <= 250; x += 10)
            stroke.points.push_back({x, 50 + 50 * line, x});
        lines.push_back(stroke);
    }
    return lines;
}

class InkSelection : public testing::Test, public InkApp {
protected:
    InkSelection() {
        // The members declared below are initialised before this body runs, so lines and Next are
        // ready. Storing comes before open so that the scene starts with the strokes in place.
        store(Today, lines);
        store(Next, only({2, 3, 4}));
        open();
    }

    // Copies the lines with the given indices, in that order, as the expected remainder after a
    // deletion. The indices refer to the full set of five, not to positions in a shortened day.
    Strokes only(const std::vector<std::size_t>& indices) const {
        Strokes kept;
        for (const std::size_t index : indices)
            kept.push_back(lines.at(index));
        return kept;
    }

    const Strokes lines = fiveLines();
    const QDate Next = Today.addDays(1);
};

TEST_F(InkSelection, TheArrowPicksAStrokeToDelete) {
    tapTool(Tool::ArrowTool);
    pickAt({650, 650});
    EXPECT_FALSE(findShown<C_SelectedShape>());
    // Five pixels below the line at height 300, index 2: a near miss still picks it.
    pickAt({300, 305});
    EXPECT_TRUE(findShown<C_SelectedShape>() && findShown<C_SelectedRegion>());
    saveShot("ink-arrow");
    tapTool(Tool::TrashTool);
    EXPECT_FALSE(findShown<C_SelectedShape>() || findShown<C_SelectedRegion>());
    // The trash tool has already deleted the stroke and cleared the pick, so this key must not
    // take another one.
    key(KeyCode::Delete);
    EXPECT_EQ(saved(), only({0, 1, 3, 4}));
    undo();
    EXPECT_EQ(saved(), lines);
    redo();
    restart();
    EXPECT_EQ(stored(), only({0, 1, 3, 4}));
}

TEST_F(InkSelection, ARectanglePicksTheStrokesWithAPointInside) {
    tapTool(Tool::RegionTool);
    // Lies between the points at x 100 and 120. It crosses three lines but holds none of their
    // points, so nothing is picked.
    draw({102, 150}, {118, 450});
    key(KeyCode::Delete);
    EXPECT_EQ(saved(), lines);

    draw({400, 250}, {200, 150});
    key(KeyCode::Delete);
    draw({400, 550}, {200, 250});
    saveShot("ink-region");
    key(KeyCode::Delete);
    EXPECT_EQ(saved(), only({0}));
    EXPECT_LT(inkOnPad().bottom(), 120);
    undo();
    EXPECT_EQ(saved(), only({0, 2, 3, 4}));
    undo();
    EXPECT_EQ(saved(), lines);
    redo(2);
    EXPECT_EQ(saved(), only({0}));
}

TEST_F(InkSelection, RecolouringChangesOneByteAndUndoesToTheStrokesOwnColour) {
    holdPen(0);
    // The colour menu opened by holding the pen has to stay usable in arrow mode for the swatch
    // below.
    key('X');
    pickAt({300, 200});
    tapSwatch(12);
    Strokes recoloured = lines;
    recoloured[1].style.colorIndex = 12;
    EXPECT_EQ(saved(), recoloured);
    // The swatch changes the pen along with the stroke: the byte 0x0F becomes 0x0C, which is 12.
    EXPECT_EQ(setting({"inkStyle", 0}), QString::number(0x000A0C0C));
    undo();
    // The stroke gets back its own former colour, not the pen's 15, while the pen's setting
    // returns separately below.
    EXPECT_EQ(saved(), lines);
    EXPECT_EQ(setting({"inkStyle", 0}), QString::number(0x000A0F0C));
    redo();
    EXPECT_EQ(saved(), recoloured);
}

// The pens and the trash follow the model's notices: a new colour shows its pen, even in a select mode.
TEST_F(InkSelection, TheToolbarShowsTheRecolouredPenAndWhetherAStrokeIsSelected) {
    // Collects the ids of all pens shown as on, so that an unexpected second one fails the
    // comparison too.
    const auto pensOn = [] {
        std::vector<int> on;
        for (const B_MenuBtn* pen : Testing::findAll<B_MenuBtn>(*findShown<C_Menu2>()))
            if (pen->IsOn())
                on.push_back(pen->GetId());
        return on;
    };
    const auto trash = [] {
        return Testing::findAll<MyScene::Bar::C_BmpTilesFromShape>(*findShown<C_Menu2>())
            .at(0)
            ->GetState(C_Menu2::TrashTool);
    };
    using Pens = std::vector<int>;
    using namespace CONST::STATE;
    EXPECT_EQ(trash(), INABLED);
    holdPen(2);
    key('X');
    EXPECT_EQ(pensOn(), Pens{});
    pickAt({300, 200});
    EXPECT_EQ(trash(), NORMAL);
    tapSwatch(12);
    // Arrow mode had switched the pens off; choosing a colour shows the pen it belongs to,
    // although the mode is still selecting.
    EXPECT_EQ(pensOn(), Pens{2});
    EXPECT_EQ(trash(), NORMAL);

    tapTool(Tool::RegionTool);
    EXPECT_EQ(pensOn(), Pens{});
    EXPECT_EQ(trash(), NORMAL) << "the stroke stays picked, unmarked";
    EXPECT_FALSE(findShown<C_SelectedShape>() || findShown<C_SelectedRegion>() || findShown<C_SelectArrow>());
    key(KeyCode::Enter);
    EXPECT_EQ(pensOn(), Pens{2});
    resize({1280, 720});
    EXPECT_EQ(pensOn(), Pens{});
    EXPECT_EQ(trash(), INABLED) << "a resize drops the selection";
    draw({400, 250}, {200, 150});
    EXPECT_EQ(trash(), NORMAL);
    // Covers heights 240 to 250, between two lines. An empty rectangle replaces the earlier pick
    // with nothing.
    draw({400, 250}, {390, 240});
    EXPECT_EQ(trash(), INABLED);
    tapPen(1);
    EXPECT_EQ(pensOn(), Pens{1});
}

/// What a change does to a pick: the arrow's is line 1, the rectangle's lines 3 and 4 (the day after holds
/// lines 2 to 4, so its indices differ). A Delete after the change shows what is still picked.
struct AfterChange {
    const char* name;
    bool byArrow;
    void (*change)(InkApp&);
    bool outlineShown;
    std::vector<std::size_t> leftToday;
    std::vector<std::size_t> leftNext = {2, 3, 4};
};

// The switch comes with a delay, so without the advance a change would end while still on the old
// day.
void nextDay(InkApp& app) {
    app.key(KeyCode::Right);
    app.advance(50);
}

const AfterChange afterChanges[] = {
    {"ArrowToRegion", true, [](InkApp& app) { app.tapTool(InkApp::Tool::RegionTool); }, false, {0, 2, 3, 4}},
    {"RedoOfArrowToRegion",
     true,
     [](InkApp& app) {
         app.tapTool(InkApp::Tool::RegionTool);
         app.undo();
         app.pickAt({300, 200});
         app.redo();
     },
     false,
     {0, 2, 3, 4}},
    // Then a rectangle, even an empty one, picks in place of the arrow, a zoom leaves the pick alone, and
    // another day drops it: its indices were this day's.
    {"ArrowToRegionThenARectangle",
     true,
     [](InkApp& app) {
         app.tapTool(InkApp::Tool::RegionTool);
         app.draw({600, 600}, {700, 700});
     },
     true,
     {0, 1, 2, 3, 4}},
    {"ArrowToRegionThenAZoom",
     true,
     [](InkApp& app) {
         app.tapTool(InkApp::Tool::RegionTool);
         app.key('M');
     },
     false,
     {0, 2, 3, 4}},
    {"ArrowToRegionThenADay",
     true,
     [](InkApp& app) {
         app.tapTool(InkApp::Tool::RegionTool);
         nextDay(app);
     },
     false,
     {0, 1, 2, 3, 4}},
    {"ArrowEscape", true, [](InkApp& app) { app.key(KeyCode::Escape); }, false, {0, 1, 2, 3, 4}},
    {"ArrowUndoOfItsMode", true, [](InkApp& app) { app.undo(); }, false, {0, 1, 2, 3, 4}},
    {"ArrowUndoOfAModeBackToRegion",
     true,
     [](InkApp& app) {
         // Unlike a tap on the region tool, which keeps the arrow's pick, an undo that leads back
         // to region mode drops it.
         app.tapTool(InkApp::Tool::RegionTool);
         app.tapTool(InkApp::Tool::ArrowTool);
         app.pickAt({300, 200});
         app.undo();
     },
     false,
     {0, 1, 2, 3, 4}},
    {"ArrowDay", true, nextDay, false, {0, 1, 2, 3, 4}},
    {"ArrowZoom", true, [](InkApp& app) { app.key('M'); }, false, {0, 1, 2, 3, 4}},
    {"ArrowUndoOfItsColour",
     true,
     [](InkApp& app) {
         // Enter makes a colour step, and undoing it leaves the strokes and their indices in
         // place, so the pick can stay.
         app.key(KeyCode::Enter);
         app.undo();
     },
     true,
     {0, 2, 3, 4}},
    {"ArrowRedoOfItsColour",
     true,
     [](InkApp& app) {
         app.key(KeyCode::Enter);
         app.undo();
         app.redo();
     },
     true,
     {0, 2, 3, 4}},
    // The index picked last would point at another stroke now.
    {"ArrowUndoOfADeletion",
     true,
     [](InkApp& app) {
         app.key(KeyCode::Delete);
         app.pickAt({300, 400});
         app.undo();
     },
     false,
     {0, 1, 2, 3, 4}},
    {"ArrowRedoOfADeletion",
     true,
     [](InkApp& app) {
         app.key(KeyCode::Delete);
         app.undo();
         app.pickAt({300, 400});
         app.redo();
     },
     false,
     {0, 2, 3, 4}},
    {"ArrowResize",
     true,
     [](InkApp& app) { app.resize(app.stage().size() + QSize(2, 0)); },
     false,
     {0, 1, 2, 3, 4}},

    {"RegionToArrow",
     false,
     [](InkApp& app) { app.tapTool(InkApp::Tool::ArrowTool); },
     false,
     {0, 1, 2, 3, 4}},
    {"RegionEscape", false, [](InkApp& app) { app.key(KeyCode::Escape); }, false, {0, 1, 2, 3, 4}},
    {"RegionUndoOfItsMode", false, [](InkApp& app) { app.undo(); }, false, {0, 1, 2, 3, 4}},
    {"RegionDay", false, nextDay, true, {0, 1, 2, 3, 4}, {2}},
    {"RegionUndoOfADay",
     false,
     [](InkApp& app) {
         nextDay(app);
         app.undo();
     },
     true,
     {0, 1, 2}},
    // The middle ninth of the day holds the middle of line 3 under the rectangle.
    {"RegionZoom", false, [](InkApp& app) { app.key('M'); }, true, {0, 1, 2, 4}},
    {"RegionUndoOfAZoom",
     false,
     [](InkApp& app) {
         // Back at the whole day, the same pad rectangle covers heights 350 to 550 again instead
         // of about 357 to 423.
         app.key('M');
         app.undo();
     },
     true,
     {0, 1, 2}},
    {"RegionSubCell",
     false,
     [](InkApp& app) {
         // One field up, the rectangle covers day heights of about 117 to 183, between the lines
         // at 100 and 200, so it picks nothing.
         app.key('M');
         app.key(KeyCode::Up);
     },
     true,
     {0, 1, 2, 3, 4}},
    {"RegionUndoOfASubCell",
     false,
     [](InkApp& app) {
         app.key('M');
         app.key(KeyCode::Up);
         app.undo();
     },
     true,
     {0, 1, 2, 4}},
    {"RegionUndoOfAColour",
     false,
     [](InkApp& app) {
         app.key(KeyCode::Enter);
         app.undo();
     },
     true,
     {0, 1, 2}},
    {"RegionUndoOfADeletion",
     false,
     [](InkApp& app) {
         app.key(KeyCode::Delete);
         app.undo();
     },
     false,
     {0, 1, 2, 3, 4}},
    // Its outline would show the rectangle cut short, not what was picked.
    {"RegionUndoDuringADrag",
     false,
     [](InkApp& app) {
         // Gives the undo in mid-drag a step to take back that is not the mode itself.
         app.key(KeyCode::Enter);
         app.press(InkApp::onPad({100, 50}));
         app.move(InkApp::onPad({400, 250}));
         app.undo();
         app.release(InkApp::onPad({400, 250}));
     },
     false,
     {0, 1, 2, 3, 4}},
    {"RegionResize",
     false,
     [](InkApp& app) { app.resize(app.stage().size() + QSize(2, 0)); },
     false,
     {0, 1, 2, 3, 4}},
};

class InkSelectionAfter : public InkSelection, public testing::WithParamInterface<AfterChange> {};

// Makes the pick, applies the row's change, then checks the outline, and at last deletes. The
// outline has to be read before the Delete, which clears it.
TEST_P(InkSelectionAfter, ADeleteTakesWhatIsStillPicked) {
    const AfterChange& row = GetParam();
    if (row.byArrow) {
        tapTool(Tool::ArrowTool);
        pickAt({300, 200});
    } else {
        tapTool(Tool::RegionTool);
        draw({200, 350}, {400, 550});
    }
    // Makes sure there was a pick to begin with; otherwise the rows that expect nothing to be
    // deleted would pass for the wrong reason.
    ASSERT_TRUE(findShown<C_SelectedRegion>());
    row.change(*this);
    advance(250);
    EXPECT_EQ(findShown<C_SelectedRegion>() != nullptr, row.outlineShown);
    key(KeyCode::Delete);
    EXPECT_EQ(saved(), only(row.leftToday));
    // Guards the other day: except in RegionDay, the deletion must not reach its strokes.
    EXPECT_EQ(saved(Next), only(row.leftNext));
}

INSTANTIATE_TEST_SUITE_P(Changes, InkSelectionAfter, testing::ValuesIn(afterChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InkSelection, ModesAreUndoStepsAndShowTheArrowOnlyInArrowSelect) {
    key('X');
    tapTool(Tool::RegionTool);
    tapPen(1);
    // Going back passes rectangle, arrow and pen mode in that order, and only the middle one shows
    // the arrow.
    for (const bool arrowShown : {false, true, false}) {
        undo();
        EXPECT_EQ(findShown<C_SelectArrow>() != nullptr, arrowShown);
    }
    EXPECT_FALSE(canUndo());
    redo(2);
    draw({200, 50}, {400, 150});
    EXPECT_TRUE(findShown<C_SelectedRegion>());
    key(KeyCode::Escape);
    draw({200, 50}, {400, 150});
    EXPECT_EQ(saved().size(), 6U);
}

TEST_F(InkSelection, TheArrowGlidesAfterAQuickDragAndBouncesOffTheEdge) {
    key('X');
    const C_SelectArrow& arrow = *findShown<C_SelectArrow>();
    drag(onPad({100, 100}), onPad({125, 125}), 5);
    advance(1000);
    EXPECT_EQ(arrow.position(), QPointF(275, 275));

    drag(onPad({100, 100}), onPad({450, 100}), 5);
    // The drag alone carries the arrow 350 pixels, from 275 to 625; the glide starts from there.
    EXPECT_EQ(arrow.x(), 625);
    advance(2000);
    // 70 + 61 pixels reach the edge, and the remaining 400 lead away from it.
    EXPECT_NEAR(arrow.x(), 317, 5);
    EXPECT_TRUE(isIdle());
}

TEST_F(InkSelection, NothingKeepsMovingAfterItsModeItsDayOrTheScene) {
    // Leaving the scene comes last, because the other endings need the ink scene for their next
    // round.
    const std::function<void()> endings[] = {
        [&] { key(KeyCode::Escape); }, [&] { switchTo(Today.addDays(1)); }, [&] { key(KeyCode::Back); }};
    for (const auto& end : endings) {
        key('X');
        // The second ending leaves the next day open, and the stroke to pick is looked for on
        // Today.
        switchTo(Today);
        pickAt({300, 300});
        drag(onPad({100, 100}), onPad({300, 300}), 5);
        // Proves that a glide is under way, so that the idle check after the ending means
        // something.
        ASSERT_FALSE(isIdle());
        end();
        EXPECT_TRUE(isIdle());
    }
}

} // namespace
