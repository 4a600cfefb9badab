/*
 * Runs the ink pad as a user would, with strokes, keys and taps sent through a test device, and
 * compares layers, pixels and the save file. The fixture opens the pad from the menu and keeps a
 * pointer to its view, through which the tests reach the model. Strokes go into the current layer,
 * and commands for undo and redo pile up behind them. Saving and loading pass through a file on
 * the device, and some tests write that file themselves.
 */
#include "MyScene/Inking/D_ChunkIO.h"
#include "MyScene/Inking/Extras.h"
#include "MyScene/Inking/InkPad_View.h"
#include "Platform/Display/Stage.h"
#include "Platform/Storage/Files.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace MyScene::Inking;
using namespace Platform;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Pad coordinates are turned into stage coordinates by adding this; the grid of layer tiles starts
// at 48, 48 instead.
constexpr QPointF PadOrigin(64, 498);

class InkPad : public testing::Test, public TestDevice {
protected:
    InkPad() { open(); }

    /// Through the menu, as a user does.
    void open() {
        run([this] {
            menu = UI::Kit::makeTestMenu();
            menu->AddOn(stage());
        });
        tap(*menu->childByName(UI::Kit::UI_Menu::PadButton));
        view = findShown<InkPad_View>();
    }

    InkPad_Model& model() { return view->Logic().Model(); }
    /// A level line from x = 100 to 300.
    void drawLine(double y) { drag(PadOrigin + QPointF(100, y), PadOrigin + QPointF(300, y)); }
    void tapColor(int index) { tap(*view->ColorPicker().childByName(QString::number(index))); }
    // Aims near the middle of a tile in a grid of seven columns. Index 9 is column 2 in row 1, so
    // the tap lands at 48 + 35 + 142 = 225 across and 48 + 33 + 67 = 148 down.
    void tapTile(int index) { tap(QPointF(48 + 35 + 71 * (index % 7), 48 + 33 + 67 * (index / 7))); }

    // The arrow moves by as much as the pointer does, wherever the drag starts. The drag therefore
    // covers the difference between the wanted tip and the present position.
    void moveArrowTo(QPointF tip) {
        const QPointF grip = PadOrigin + QPointF(240, 240);
        drag(grip, grip + tip - view->SelectArrow().position(), 1);
    }
    // Picks whatever is nearest the arrow's tip at this height; the tap confirms the choice and
    // its own place does not matter. X toggles the mode, so it is pressed just when the mode is
    // off.
    void selectLine(double y) {
        if (!model().SelectMode)
            key('X');
        moveArrowTo({200, y});
        tap(PadOrigin + QPointF(20, 20));
    }

    /// The colour indexes of the current layer's shown strokes.
    std::vector<int> colors() {
        std::vector<int> shown;
        for (int index = 0; index < model().CurrLayer().StrokeIndex(); ++index)
            shown.push_back(model().CurrLayer().StrokeAt(index).data.style.colorIndex);
        return shown;
    }
    // Unlike colors(), this includes undone strokes, which stay in the layer past StrokeIndex
    // until something replaces them.
    std::vector<std::vector<Stroke>> allStrokes() {
        std::vector<std::vector<Stroke>> layers;
        for (const D_Layer& layer : model().GraphicsLayers()) {
            layers.emplace_back();
            for (const DrawnStroke& stroke : layer.Strokes())
                layers.back().push_back(stroke.data);
        }
        return layers;
    }
    // Looks at a window of 20 by 6 pixels around x = 200, the middle of a line from drawLine.
    bool showsLine(int y) {
        return !model().DrawingPad->Canvas().bitmapData().copy({190, y - 3, 20, 6}).visibleBounds().isEmpty();
    }
    // Stays 8 pixels inside the tile to avoid its border, then compares it with an area filled
    // with its own first pixel. Ink of another colour makes the two differ, provided that it does
    // not cover that corner.
    bool tileHasInk(int index) {
        const QRect inside(48 + 500 * (index % 7) / 7 + 8, 48 + 200 * (index / 7) / 3 + 8, 55, 50);
        const QImage tile = picture().copy(inside);
        QImage blank = tile;
        blank.fill(tile.pixel(0, 0));
        return tile != blank;
    }
    QString savePath() const { return desktopPath("test170429"); }

    std::unique_ptr<UI::Kit::Control> menu;
    InkPad_View* view = nullptr;
};

TEST_F(InkPad, ArrowBarsLookNormalAgainAtAnyPointerOut) {
    const QPointF upBar = PadOrigin + QPointF(240, -24);
    move(PadOrigin + QPointF(240, 240));
    const QImage resting = picture();
    move(upBar);
    EXPECT_NE(picture(), resting);
    // Sent to the stage itself and not to the bar, which must drop its hover look all the same.
    stage().dispatch(Events::PointerOut);
    EXPECT_EQ(picture(), resting);
}

TEST_F(InkPad, EditedLayersComeBackFromTheSaveFileInAnotherRun) {
    drawLine(100);
    tapColor(5);
    drawLine(200);
    drawLine(300);
    selectLine(200);
    saveShot("pad-selected");
    // Recolours the selected stroke and also sets the pen, which is why the line drawn on layer 9
    // later has colour 8.
    tapColor(8);
    selectLine(100);
    key(KeyCode::Delete);
    // The first Delete leaves nothing selected, so the second must not take another stroke.
    key(KeyCode::Delete);
    EXPECT_THAT(colors(), ElementsAre(8, 5));
    EXPECT_FALSE(showsLine(100));
    key('Z', Ctrl);
    EXPECT_THAT(colors(), ElementsAre(0, 8, 5));
    EXPECT_TRUE(showsLine(100));

    tapTile(9);
    EXPECT_FALSE(showsLine(100));
    drawLine(150);
    tap(PadOrigin + QPointF(50, 50));
    key('Z', Ctrl);
    EXPECT_THAT(colors(), ElementsAre(8));
    key('S');
    // Taken after the undo, so it still contains the hidden dot. The file stores the dot too but
    // not that it was undone, so loading shows both strokes.
    const auto saved = allStrokes();

    menu.reset();
    reboot();
    // Sets menu and view again, which must happen before the view is used after the reboot.
    open();
    key('L');
    EXPECT_EQ(allStrokes(), saved);
    EXPECT_THAT(colors(), ElementsAre(8, 8)) << "the undone dot is shown again";
    EXPECT_EQ(view->GridBitmap().GetIndex(), 9);
    EXPECT_TRUE(showsLine(150));
    EXPECT_TRUE(tileHasInk(0) && tileHasInk(9));
    EXPECT_FALSE(tileHasInk(1));
    EXPECT_TRUE(isIdle());
}

TEST_F(InkPad, UndoingARecolourRestoresTheStrokeAndThePenEachToItsOwn) {
    drawLine(100);
    tapColor(3);
    selectLine(100);
    tapColor(7);
    // One command changed two values that differed before, the stroke from 0 and the pen from 3,
    // and each must return to its own.
    key('Z', Ctrl);
    EXPECT_THAT(colors(), ElementsAre(0));
    EXPECT_EQ(model().LineColorIndex(), 3);
    key('Y', Ctrl);
    EXPECT_THAT(colors(), ElementsAre(7));

    key('Z', Ctrl);
    // The second undo takes back the earlier choice of colour 3, so the pen is at 0 again and its
    // swatch alone has the focus.
    key('Z', Ctrl);
    EXPECT_EQ(model().LineColorIndex(), 0);
    for (const auto* swatch : findAll<UI::Kit::BtnWithShape>(*view))
        EXPECT_EQ(swatch->IsFocused(), swatch->name() == "0");
}

TEST_F(InkPad, AnUndoneStrokeCanBeNeitherDeletedNorPickedAndTheNextOneReplacesIt) {
    drawLine(100);
    drawLine(200);
    selectLine(200);
    ASSERT_EQ(model().SelectedIndex, 1);
    // Without Ctrl the key must not undo, so the selection stays.
    key('Z');
    EXPECT_EQ(model().SelectedIndex, 1);
    key('Z', Ctrl);
    key(KeyCode::Delete);
    // The stroke here is hidden, and the visible one lies 100 pixels away, so the next Delete must
    // find nothing to remove.
    selectLine(200);
    key(KeyCode::Delete);
    EXPECT_EQ(allStrokes()[0].size(), 2U);
    EXPECT_TRUE(showsLine(100));
    EXPECT_TRUE(isIdle());

    key('X');
    drawLine(300);
    // The new line took the place of the undone one, so the layer still holds two strokes and
    // there is nothing left to redo.
    key('Y', Ctrl);
    EXPECT_EQ(allStrokes()[0].size(), 2U);
    EXPECT_TRUE(showsLine(300));
    EXPECT_FALSE(showsLine(200));
}

TEST_F(InkPad, TheArrowPicksTheNearestStrokeStopsAtTheEdgesAndNeverGlides) {
    drawLine(200);
    drawLine(208);
    // At 203 the distances are 3 and 5, so the first line wins; at 205 they are 5 and 3, and the
    // second does.
    selectLine(203);
    EXPECT_EQ(model().SelectedIndex, 0);
    selectLine(205);
    EXPECT_EQ(model().SelectedIndex, 1);

    // The arrow would go from 200, 205 to 660, -255 and is held at 480, 0 within the pad.
    drag(PadOrigin + QPointF(10, 470), PadOrigin + QPointF(470, 10));
    EXPECT_EQ(view->SelectArrow().position(), QPointF(480, 0));
    advance(500);
    EXPECT_EQ(view->SelectArrow().position(), QPointF(480, 0));
    EXPECT_FALSE(view->SelectedShape().isVisible());
    EXPECT_TRUE(view->SelectedRegion().isVisible());

    // Tapping the tile of the current layer keeps the selection; moving to another layer ends
    // select mode.
    tapTile(0);
    EXPECT_EQ(model().SelectedIndex, 1);
    tapTile(1);
    EXPECT_FALSE(model().SelectMode || view->SelectedRegion().isVisible() || view->SelectArrow().isVisible());
}

TEST_F(InkPad, ALoadReplacesOnlyItsLayersAndDropsCommandsAndSelection) {
    drawLine(100);
    key('S');
    drawLine(200);
    tapTile(3);
    drawLine(300);
    tapTile(0);
    selectLine(200);
    key('L');
    // The load has dropped the selection and the commands, so neither this nor the undos may touch
    // the loaded stroke.
    key(KeyCode::Delete);
    key('Z', Ctrl);
    key('Z', Ctrl);
    EXPECT_EQ(colors().size(), 1U);
    // Layer 3 was still empty when the file was saved, so the load leaves its later stroke alone.
    EXPECT_EQ(model().GraphicsLayers()[3].StrokeIndex(), 1);

    selectLine(100);
    EXPECT_EQ(model().SelectedIndex, 0);
}

TEST_F(InkPad, AMissingOrDamagedFileAndAFailedSaveChangeNothing) {
    drawLine(100);
    const auto before = allStrokes();
    key('L');

    D_Storage storage;
    storage.CreateIdx(0);
    storage.Push({{0, 10, 2, 1}, {{1, 1, 0}}});
    const QByteArray sound = D_ChunkIO::Encode(storage);
    for (const QByteArray& damaged : {QByteArray(), sound.chopped(1)}) {
        ASSERT_TRUE(Files::write(savePath(), damaged));
        key('L');
        EXPECT_EQ(allStrokes(), before);
    }
    // The two damaged files are reported, while the missing file at the start is not.
    EXPECT_EQ(failures.size(), 2);
    // The undo still works, so the failed loads have not cleared the commands either.
    key('Z', Ctrl);
    EXPECT_TRUE(colors().empty());

    ASSERT_TRUE(Files::write(savePath(), sound));
    // With writing made to fail, the save must leave the previous file whole. The load after it
    // then brings in that file's stroke with colour 2.
    failWrite = [](const QString&) { return true; };
    key('S');
    key('L');
    EXPECT_THAT(colors(), ElementsAre(2));
}

TEST_F(InkPad, ALayerThatThePadLacksIsReadIntoTheCurrentOne) {
    drawLine(100);
    tapTile(4);
    drawLine(200);
    D_Storage storage;
    // The pad's layers run from 0 to 20. Index 21 therefore goes into layer 4, the current one,
    // and -1 goes into layer 2, which the entry before it has made current, and replaces its
    // stroke.
    storage.CreateIdx(21);
    storage.Push({{0, 10, 5, 1}, {{1, 1, 0}}});
    storage.CreateIdx(2);
    storage.Push({{0, 10, 6, 1}, {{1, 1, 0}}});
    storage.CreateIdx(-1);
    storage.Push({{0, 10, 7, 1}, {{1, 1, 0}}});
    ASSERT_TRUE(Files::write(savePath(), D_ChunkIO::Encode(storage)));
    key('L');
    EXPECT_TRUE(failures.empty());
    const auto layers = allStrokes();
    EXPECT_EQ(layers[0].size(), 1U);
    EXPECT_EQ(layers[4].at(0).style.colorIndex, 5);
    EXPECT_EQ(layers[2].at(0).style.colorIndex, 7);
    EXPECT_EQ(model().CurrLayerIndex(), 2);
}

TEST_F(InkPad, KeysWaitForAStrokeWhichAResizeOrLeavingThePadEnds) {
    press(PadOrigin + QPointF(100, 100));
    move(PadOrigin + QPointF(300, 100));
    // The key is dropped while a stroke is under way and not kept for later: the second press
    // leads to layer 1, not 2.
    key(KeyCode::Right);
    EXPECT_EQ(model().CurrLayerIndex(), 0);
    resize({800, 1100});
    // The resize has already ended the stroke, so this release must not add a point at y = 300.
    release(PadOrigin + QPointF(300, 300));
    EXPECT_EQ(allStrokes()[0].at(0).points.back().y, 100);
    EXPECT_TRUE(showsLine(100));
    EXPECT_EQ(picture().pixel(790, 1090), 0xFF000000);
    key(KeyCode::Right);
    ASSERT_EQ(model().CurrLayerIndex(), 1);

    drag(PadOrigin + QPointF(450, 200), PadOrigin + QPointF(510, 200), 3);
    // The three steps reach 470, 490 and 510. The first point beyond the edge at 480 is kept and
    // ends the stroke.
    EXPECT_EQ(allStrokes()[1].at(0).points.back().x, 490);
}

TEST_F(InkPad, StrokesThatLeaveByTheLeftOrTopEdgeSurviveTheSaveFile) {
    drag(PadOrigin + QPointF(50, 200), PadOrigin + QPointF(-10, 200), 3);
    drag(PadOrigin + QPointF(200, 50), PadOrigin + QPointF(200, -10), 3);
    const auto drawn = allStrokes();
    ASSERT_EQ(drawn[0].size(), 2U);
    // The last step of each drag reaches -10. The file keeps coordinates modulo 4096, so a stored
    // -10 would come back as 4086 and the comparison would fail.
    key('S');
    key('L');
    EXPECT_EQ(allStrokes(), drawn);
}

TEST_F(InkPad, ArrowBarsStepThroughTheLayersWithoutWrappingOrDrawing) {
    // With seven columns and three rows, "down" adds 7. At layer 15, in the last row, a further
    // "down" changes nothing.
    const std::pair<const char*, int> steps[] = {{"up", 0},    {"left", 0},  {"down", 7},  {"right", 8},
                                                 {"down", 15}, {"down", 15}, {"left", 14}, {"up", 7}};
    for (const auto& [bar, layer] : steps) {
        tap(*model().DrawingPad->childByName(bar));
        EXPECT_EQ(model().CurrLayerIndex(), layer) << bar;
    }
    EXPECT_THAT(allStrokes(), testing::Each(testing::IsEmpty()));

    // The last pixel of the 500 by 200 grid belongs to layer 20; the next tap is one pixel left of
    // the grid and is ignored.
    tap(QPointF(48 + 499, 48 + 199));
    EXPECT_EQ(model().CurrLayerIndex(), 20);
    tap(QPointF(47, 100));
    EXPECT_EQ(model().CurrLayerIndex(), 20);
}

TEST_F(InkPad, AStrokesWidthComesFromWhereItBegins) {
    for (const auto& [start, width] : {std::pair(0.0, 10), {10.0, 11}, {100.0, 13}}) {
        press(PadOrigin + QPointF(start, start));
        // Read between press and release, as the width is already settled by the starting point.
        EXPECT_DOUBLE_EQ(model().DrawingPad->OnlineShape().width(), width + 0.5);
        release(PadOrigin + QPointF(start, start));
    }
}

TEST_F(InkPad, AThumbnailStripInItsSlotGetsEachLayersInk) {
    C_Thumbnails strip("layers", {}, 3, *model().Hub,
                       UI::Kit::makeContext({.itemWidth = 60, .itemHeight = 60}));
    strip.SetScale(60.0 / InkPad_Model::GridMax);
    // The model is given the address of a local, so it must not use the strip once this test is
    // over.
    model().Thumbnails = &strip;
    key(KeyCode::Right);
    drawLine(244);

    // The second button starts after the margin of 16 and one item of 60, hence 76.
    EXPECT_EQ(strip.ButtonAt(1)->position(), QPointF(76, 4));
    EXPECT_NE(strip.ButtonAt(1)->Data().image(), strip.ButtonAt(0)->Data().image());
    EXPECT_EQ(strip.ButtonAt(2)->Data().image(), strip.ButtonAt(0)->Data().image());
    EXPECT_EQ(strip.children().front()->name(), "layers");
}

TEST_F(InkPad, ADraggedAnchorSnapsItsPointOfTheOpenStroke) {
    C_DrawingPad& pad = *model().DrawingPad;
    A_Anchors anchors(pad, model(), view->Logic());
    pad.Anchors = &anchors;
    // The stroke is begun but not finished, so its points are still open to change through the
    // anchors.
    model().CurrLayer().AddDataBegin(48, 48);
    model().CurrLayer().AddDataMove(96, 96);
    const int children = pad.numChildren();
    anchors.AddAnchor(48, 48);
    anchors.AddAnchor(96, 96);
    // This third anchor has no point behind it, and dragging it must neither add nor change one.
    anchors.AddAnchor(300, 300);

    drag(PadOrigin + QPointF(96, 96), PadOrigin + QPointF(150, 110));
    drag(PadOrigin + QPointF(300, 300), PadOrigin + QPointF(350, 350));
    ASSERT_EQ(model().Data().size(), 2U);
    // Snapping to multiples of 24 turns 150 into 144 and 110 into 120.
    EXPECT_EQ(model().Data()[1].x, 144);
    EXPECT_EQ(model().Data()[1].y, 120);
    pad.ClearAnchors();
    EXPECT_EQ(pad.numChildren(), children);
}

} // namespace
