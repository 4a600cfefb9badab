/*
 * Carries out undoable edits of strokes and pen colours. A stroke command keeps the layer that was
 * current at its construction, edits it, redraws the area of the strokes concerned and marks the
 * layer dirty. An added stroke is undone by moving the layer's stroke index, a deleted one by
 * putting it back.
 */
#include "MyScene/InkPanel/Commands/StrokeCommands.h"

#include "MyScene/InkPanel/Logic.h"

namespace MyScene::InkPanel {

StrokeCommand::StrokeCommand(const CommandContext& context)
    : InkCommand(context), layer_(model().CurrLayer()) {}

QRectF StrokeCommand::areaOf(int index) const {
    return layer_.GetDataAt(index).controlPointRect();
}

void StrokeCommand::changed(const QRectF& area) const {
    logic().RedrawStrokes(area);
    layer_.SetDirtyBit();
}

void StrokeCommand::restacked(const QRectF& area) const {
    logic().selection().Clear();
    changed(area);
}

// The layer already has the stroke, so `Redo` is not called here: it would advance the stroke
// index a second time.
void X_AddStroke::Execute() {
    layer().SetDirtyBit();
    PutSelf();
}

void X_AddStroke::Undo() {
    // The area is read before the index falls. With the index at 5 the stroke is number 4; `Redo`
    // first restores 5, then reads number 4 again.
    const QRectF area = areaOf(layer().StrokeIndex() - 1);
    layer().UpdateStrokeIndex(-1);
    restacked(area);
}

void X_AddStroke::Redo() {
    layer().UpdateStrokeIndex(1);
    restacked(areaOf(layer().StrokeIndex() - 1));
}

X_DeleteStrokeMulti::X_DeleteStrokeMulti(const CommandContext& context)
    : X_DeleteStrokeMulti(context, context.model->SelectedIndexList()) {}

X_DeleteStroke::X_DeleteStroke(const CommandContext& context)
    : X_DeleteStrokeMulti(context, {context.model->SelectedIndex()}) {}

void X_DeleteStrokeMulti::Execute() {
    // The indices ascend, so the first one tells enough: a negative value there, or an empty list,
    // changes nothing.
    if (!indices_.empty() && indices_.front() >= 0)
        StrokeCommand::Execute();
}

void X_DeleteStrokeMulti::Redo() {
    QRectF area;
    // Going from the highest index down keeps the remaining ones valid. For {1, 3}, stroke 3 goes
    // first, then 1.
    for (auto index = indices_.rbegin(); index != indices_.rend(); ++index) {
        area |= areaOf(*index);
        removed_.push_back(layer().Remove(*index));
    }
    restacked(area);
}

void X_DeleteStrokeMulti::Undo() {
    QRectF area;
    // Ascending order matches the back of `removed_`: stroke 1 returns first, so that 3 lands in
    // its old place.
    for (const int index : indices_) {
        layer().Insert(index, std::move(removed_.back()));
        removed_.pop_back();
        area |= areaOf(index);
    }
    restacked(area);
}

// `stroke_` is declared before `oldStrokeColor_`, so it is set by the time the old colour is
// looked up.
X_ChangeLineStyle::X_ChangeLineStyle(const CommandContext& context)
    : StrokeCommand(context), stroke_(model().SelectedIndex()), pen_(model().SelectedIcon()),
      oldStrokeColor_(layer().StrokeAt(stroke_).ink.style.colorIndex), oldPenColor_(model().LineColorIndex()),
      newColor_(context.index) {}

void X_ChangeLineStyle::paint(int strokeColor, int penColor) {
    model().SetLineColorIndex(pen_, penColor);
    layer().SetColorAt(stroke_, strokeColor);
    // The red highlight would hide the new colour. The stroke stays picked, and its outline shown.
    logic().selection().HideHighlight();
    changed(areaOf(stroke_));
}

// The pen is remembered, so undo reaches the right one even if another is selected by then.
X_UpdateLineColor::X_UpdateLineColor(const CommandContext& context)
    : InkCommand(context), pen_(model().SelectedIcon()), oldColor_(model().LineColorIndex()),
      newColor_(context.index) {}

void X_UpdateLineColor::Undo() {
    model().SetLineColorIndex(pen_, oldColor_);
}

void X_UpdateLineColor::Redo() {
    model().SetLineColorIndex(pen_, newColor_);
}

} // namespace MyScene::InkPanel
