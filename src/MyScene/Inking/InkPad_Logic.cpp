/*
 * Carries out what the hub, the arrow and the pad ask for, keeping model and view in step. Layer
 * changes go through `SelectLayerAt`, which redraws the pad and ends select mode. Selecting has
 * two steps: the stroke under the arrow is highlighted, and `SelectShape` then records its
 * position for the delete and colour commands. Such positions hold only for the current layer and
 * its present order of strokes, so they are cleared when either may change.
 */
#include "MyScene/Inking/InkPad_Logic.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyScene/Inking/Commands.h"
#include "MyScene/Inking/D_ChunkIO.h"
#include "MyScene/Inking/Extras.h"
#include "MyScene/Inking/InkPad_View.h"
#include "Platform/Core/Run.h"
#include "Platform/Storage/Files.h"

using namespace EVENT;
using namespace Platform;

namespace MyScene::Inking {

InkPad_Logic::InkPad_Logic(InkPad_Model& model, InkPad_View& view) : model_(model), view_(view) {
    // The view's later members take the hub from the model, so it has to be stored by the time
    // this constructor returns. The logic must not move afterwards.
    model_.Hub = &hub_;
}

void InkPad_Logic::SelectLayerAt(int index) {
    if (index == model_.CurrLayerIndex())
        return;
    // Must come before the redraw, which draws whichever layer is current.
    model_.SetCurrLayerIndex(index);
    model_.CanvasInteraction->RedrawBitmap();
    leaveSelectMode();
}

void InkPad_Logic::SelectPanelAt(int index) {
    SelectLayerAt(index);
    view_.GridBitmap().FocusAt(index);
    view_.GridBitmap().HighlightOff();
}

// The tiles decide where the move ends, and the layer follows. If the focus can't move, the index
// is the current one and `SelectLayerAt` returns at once.
void InkPad_Logic::MoveCursor(const QString& direction) {
    view_.GridBitmap().MoveCursor(direction);
    SelectLayerAt(view_.GridBitmap().GetIndex());
}

void InkPad_Logic::SetSelectMode() {
    if (model_.SelectMode) {
        leaveSelectMode();
        return;
    }
    model_.SelectMode = true;
    view_.SelectArrow().setVisible(true);
    // Highlights a stroke that is already under the arrow, without waiting for the arrow to move.
    TryToSelect();
}

void InkPad_Logic::leaveSelectMode() {
    model_.SelectMode = false;
    // A key can end the mode in the middle of a drag.
    model_.CanvasInteraction->RemoveArrowEvents();
    view_.SelectArrow().setVisible(false);
    ClearSelection();
}

void InkPad_Logic::MoveArrow(int dx, int dy) {
    MoveArrowX(dx);
    MoveArrowY(dy);
}

bool InkPad_Logic::MoveArrowX(double dx) {
    // The limit is the side of the drawing surface: 10 cells of 48 pixels, so 480.
    return view_.SelectArrow().MoveXWithin(dx, InkPad_Model::GridMax);
}

bool InkPad_Logic::MoveArrowY(double dy) {
    return view_.SelectArrow().MoveYWithin(dy, InkPad_Model::GridMax);
}

// Shared by hovering and selecting. A miss hides the highlight, but `SelectedIndex` is left to the
// callers.
Hit InkPad_Logic::highlightUnderArrow() {
    const Hit hit = model_.CurrLayer().TryToSelect(view_.SelectArrow().x(), view_.SelectArrow().y());
    view_.SelectedShape().setVisible(hit.strokeIndex >= 0);
    if (hit.strokeIndex >= 0) {
        view_.SelectedShape().Draw(model_.CurrLayer().GetDataAt(hit.strokeIndex));
        // The arrow is the first of the marks added to the pad, so the highlight would otherwise
        // cover it.
        view_.SelectArrow().SetOnTop();
    }
    return hit;
}

void InkPad_Logic::TryToSelect() {
    highlightUnderArrow();
}

void InkPad_Logic::SelectShape() {
    const Hit hit = highlightUnderArrow();
    if (hit.strokeIndex < 0) {
        ClearSelection();
        return;
    }
    model_.SelectedIndex = hit.strokeIndex;
    const DrawnStroke& stroke = model_.CurrLayer().StrokeAt(hit.strokeIndex);
    view_.SelectedShape().DrawAnchor(stroke.data.points, hit.pointIndex);
    view_.SelectedRegion().setVisible(true);
    view_.SelectedRegion().DrawRect(stroke.rect);
}

void InkPad_Logic::ClearSelection() {
    model_.SelectedIndex = -1;
    view_.SelectedShape().setVisible(false);
    view_.SelectedRegion().Hide();
}

void InkPad_Logic::DeleteSelected() {
    if (hasSelection())
        F_Command::Create(CmdType::DeleteStroke, {*this})->Execute();
}

// With a selection the command for the stroke is created, otherwise the one for the pen alone.
void InkPad_Logic::UpdateLineColor(int id) {
    F_Command::Create(hasSelection() ? CmdType::ChangeStyle_Color : CmdType::UpdateLineColor, {*this, id})
        ->Execute();
}

void InkPad_Logic::RedrawLayer() {
    // Has to come first, because the tile is painted from the pad's canvas.
    model_.CanvasInteraction->RedrawBitmap();
    ThumbnailsUpdate();
}

void InkPad_Logic::ThumbnailsUpdate() {
    if (model_.Thumbnails)
        model_.Thumbnails->Draw(model_.CurrLayerIndex(), model_.DrawingPad->VirtualCanvas());
    view_.GridBitmap().Draw(model_.DrawingPad->Canvas().bitmapData(), model_.CurrLayerIndex());
}

void InkPad_Logic::SetGridDivide(int divisions) {
    // `SnapSize` divides 48 by this value. The lower bound prevents a division by zero, and the
    // upper one keeps the result at 1 or more; 5 divisions give 9.
    model_.GridDivide = std::clamp(divisions, 1, InkPad_Model::GridSize);
    view_.DrawGrid();
}

void InkPad_Logic::FileOp(const QString& command) {
    if (command == FileCommand::Save)
        save();
    else if (command == FileCommand::Load)
        load();
}

void InkPad_Logic::save() {
    D_Storage storage;
    for (const D_Layer& layer : model_.GraphicsLayers()) {
        if (layer.Strokes().empty())
            continue;
        // The index is stored with the strokes because empty layers are skipped, so a layer's
        // place in the file doesn't tell which one it is.
        storage.CreateIdx(layer.Idx());
        // The undone strokes too.
        for (const DrawnStroke& stroke : layer.Strokes())
            storage.Push(stroke.data);
    }
    // The platform reports a failure, and the pad has no way to show one.
    static_cast<void>(Files::write(Files::desktopPath(SaveFileName), D_ChunkIO::Encode(storage)));
}

void InkPad_Logic::load() {
    const QString path = Files::desktopPath(SaveFileName);
    const Files::Content file = Files::read(path);
    if (!file.ok())
        return;
    // Decoded in full before the pad is touched.
    const auto storage = D_ChunkIO::Decode(file.bytes);
    if (!storage) {
        reportFailure("the pad's save file is damaged: " + path);
        return;
    }

    // Both name strokes by their positions.
    CommandStack::GetInstance().Clear();
    ClearSelection();
    // Each stored layer is made current in turn, since `RedrawLayer` paints only the current one.
    // Layers that the file doesn't mention keep their strokes.
    for (const D_LayerData& stored : storage->layers()) {
        // A layer that the pad does not have goes into the current one.
        model_.SetCurrLayerIndex(stored.Idx);
        model_.CurrLayer().Load(stored);
        RedrawLayer();
    }
    // The loop has moved the current layer but not the tile focus. With layers 0 and 3 stored,
    // layer 3 is now current and its tile gets the focus.
    SelectPanelAt(model_.CurrLayerIndex());
}

} // namespace MyScene::Inking
