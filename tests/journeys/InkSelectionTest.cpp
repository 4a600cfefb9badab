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
    InkApp::Strokes lines;
    for (int line = 0; line < 5; ++line) {
        InkStroke stroke{{0, 6, line + 1, 6}, {}};
        for (int x = 50; x <= 250; x += 10)
            stroke.points.push_back({x, 50 + 50 * line, x});
        lines.push_back(stroke);
    }
    return lines;
}

class InkSelection : public testing::Test, protected InkApp {
protected:
    InkSelection() {
        store(Today, lines);
        open();
    }

    Strokes only(std::initializer_list<std::size_t> indices) const {
        Strokes kept;
        for (const std::size_t index : indices)
            kept.push_back(lines[index]);
        return kept;
    }

    const Strokes lines = fiveLines();
};

TEST_F(InkSelection, TheArrowPicksAStrokeToDelete) {
    tapTool(Tool::ArrowTool);
    pickAt({650, 650});
    EXPECT_FALSE(findShown<C_SelectedShape>());
    pickAt({300, 305});
    EXPECT_TRUE(findShown<C_SelectedShape>() && findShown<C_SelectedRegion>());
    saveShot("ink-arrow");
    tapTool(Tool::TrashTool);
    EXPECT_FALSE(findShown<C_SelectedShape>() || findShown<C_SelectedRegion>());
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
    key('X');
    pickAt({300, 200});
    tapSwatch(12);
    Strokes recoloured = lines;
    recoloured[1].style.colorIndex = 12;
    EXPECT_EQ(saved(), recoloured);
    EXPECT_EQ(setting({"inkStyle", 0}), QString::number(0x000A0C0C));
    undo();
    EXPECT_EQ(saved(), lines);
    EXPECT_EQ(setting({"inkStyle", 0}), QString::number(0x000A0F0C));
    redo();
    EXPECT_EQ(saved(), recoloured);
}

// The pens and the trash follow the model's notices: a new colour shows its pen, even in a select mode.
TEST_F(InkSelection, TheToolbarShowsTheRecolouredPenAndWhetherAStrokeIsSelected) {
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
    EXPECT_EQ(pensOn(), Pens{2});
    EXPECT_EQ(trash(), NORMAL);

    tapTool(Tool::RegionTool);
    EXPECT_EQ(pensOn(), Pens{});
    EXPECT_EQ(trash(), INABLED);
    key(KeyCode::Enter);
    EXPECT_EQ(pensOn(), Pens{2});
    resize({1280, 720});
    EXPECT_EQ(pensOn(), Pens{});
    EXPECT_EQ(trash(), INABLED) << "a resize drops the selection";
    draw({400, 250}, {200, 150});
    EXPECT_EQ(trash(), NORMAL);
    draw({400, 250}, {390, 240});
    EXPECT_EQ(trash(), INABLED);
    tapPen(1);
    EXPECT_EQ(pensOn(), Pens{1});
}

TEST_F(InkSelection, NoSelectionOutlivesWhatItWasMadeOn) {
    const QDate next = Today.addDays(1);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"mode", [&] { tapTool(findShown<C_SelectArrow>() ? Tool::RegionTool : Tool::ArrowTool); }},
        {"escape", [&] { key(KeyCode::Escape); }},
        {"day", [&] { switchTo(next); }},
        {"undo", [&] { undo(); }},
        {"undo of a colour",
         [&] {
             key(KeyCode::Enter);
             undo();
         }},
        {"resize", [&] { resize(stage().size() + QSize(2, 0)); }},
    };
    for (const bool byArrow : {true, false}) {
        for (const auto& change : changes) {
            SCOPED_TRACE(change.first);
            tapTool(byArrow ? Tool::ArrowTool : Tool::RegionTool);
            switchTo(Today);
            if (byArrow)
                pickAt({300, 500});
            else
                draw({200, 350}, {400, 550});
            ASSERT_TRUE(findShown<C_SelectedRegion>());
            change.second();
            advance(250);
            key(KeyCode::Delete);
            EXPECT_FALSE(findShown<C_SelectedRegion>());
            ASSERT_EQ(saved(), lines);
        }
    }
}

TEST_F(InkSelection, ModesAreUndoStepsAndShowTheArrowOnlyInArrowSelect) {
    key('X');
    tapTool(Tool::RegionTool);
    tapPen(1);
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
    EXPECT_EQ(arrow.x(), 625);
    advance(2000);
    // 70 + 61 pixels reach the edge, and the remaining 400 lead away from it.
    EXPECT_NEAR(arrow.x(), 317, 5);
    EXPECT_TRUE(isIdle());
}

TEST_F(InkSelection, NothingKeepsMovingAfterItsModeItsDayOrTheScene) {
    const std::function<void()> endings[] = {
        [&] { key(KeyCode::Escape); }, [&] { switchTo(Today.addDays(1)); }, [&] { key(KeyCode::Back); }};
    for (const auto& end : endings) {
        key('X');
        switchTo(Today);
        pickAt({300, 300});
        drag(onPad({100, 100}), onPad({300, 300}), 5);
        ASSERT_FALSE(isIdle());
        end();
        EXPECT_TRUE(isIdle());
    }
}

} // namespace
