/*
 * Asks the current layer which strokes lie under the arrow or in the rectangle, stores the picked
 * indices in the model and draws the marks in the view. Highlighting under the arrow leaves the
 * model alone, while `SelectShape` and `TryToSelectRect` write to it. `rect_` remembers the last
 * rectangle in pad pixels, so the same place can be searched again after the zoom or the day has
 * changed.
 */
#include "MyScene/InkPanel/Selection.h"

#include "MyScene/InkPanel/View.h"

namespace MyScene::InkPanel {
namespace {

/// For a mark that is drawn in day pixels.
void showOnPad(Platform::DisplayObject& mark, const Magnification& zoom) {
    // Puts the mark's origin where the day's corner falls on the pad. With `div` 2, a point at
    // (10, 20) of the day shows 20 right of and 40 below that corner.
    mark.setScale(zoom.div);
    mark.setPosition(zoom.dayToPad().map(QPointF()));
    mark.setVisible(true);
}

} // namespace

void Selection::MoveArrow(int dx, int dy) {
    MoveArrowX(dx);
    MoveArrowY(dy);
}

bool Selection::MoveArrowX(double dx) {
    return view_.SelectArrow().MoveXWithin(dx, GridMax());
}

bool Selection::MoveArrowY(double dy) {
    return view_.SelectArrow().MoveYWithin(dy, GridMax());
}

void Selection::TryToSelect() {
    const int stroke = model_.CurrLayer().TryToSelect(view_.SelectArrow().position()).strokeIndex;
    // A negative index means that no stroke was hit.
    if (stroke < 0) {
        HideHighlight();
        return;
    }
    view_.SelectedShape().Draw(model_.CurrLayer().GetDataAt(stroke));
    showOnPad(view_.SelectedShape(), model_.Zoom());
}

void Selection::SelectShape() {
    const StrokeHit hit = model_.CurrLayer().TryToSelect(view_.SelectArrow().position());
    if (hit.strokeIndex < 0) {
        Clear();
        return;
    }
    model_.SetSelectedIndex(hit.strokeIndex);
    const D_Layer::Stroke& stroke = model_.CurrLayer().StrokeAt(hit.strokeIndex);
    // Must come before `DrawAnchor`, since `Draw` clears the shape and would wipe out the dots.
    view_.SelectedShape().Draw(stroke.outline);
    view_.SelectedShape().DrawAnchor(stroke.points, hit.pointIndex);
    view_.SelectedRegion().DrawRect(stroke.rect);
    showOnPad(view_.SelectedShape(), model_.Zoom());
    showOnPad(view_.SelectedRegion(), model_.Zoom());
}

void Selection::MoveSelectRect(QPointF from, QPointF to) {
    // Lets a drag run in any direction: from (80, 60) to (20, 10) becomes 20 to 80 across and 10
    // to 60 down.
    rect_ = QRectF(from, to).normalized();
    view_.SelectedRegion().DrawRect(rect_);
    // This rectangle is already in pad pixels, so the default zoom is used, which also undoes the
    // scale that `SelectShape` may have left on the mark.
    showOnPad(view_.SelectedRegion(), {});
}

void Selection::TryToSelectRect(QPointF from, QPointF to) {
    MoveSelectRect(from, to);
    // Drops the stroke picked by the arrow, so that the list alone holds the selection.
    model_.SetSelectedIndex(-1);
    model_.SetSelectedIndexList(model_.CurrLayer().TryToSelectRect(rect_));
    // `DrawMulti` only adds, so the old outlines must go first. If the rectangle holds no stroke,
    // the highlight stays hidden while the rectangle remains.
    HideHighlight();
    for (const int stroke : model_.SelectedIndexList()) {
        view_.SelectedShape().DrawMulti(model_.CurrLayer().GetDataAt(stroke));
        showOnPad(view_.SelectedShape(), model_.Zoom());
    }
}

void Selection::HideHighlight() {
    view_.SelectedShape().Clear();
    view_.SelectedShape().setVisible(false);
}

void Selection::HideMarks() {
    HideHighlight();
    view_.SelectedRegion().Hide();
    view_.SelectArrow().setVisible(false);
}

void Selection::Clear() {
    HideHighlight();
    view_.SelectedRegion().Hide();
    model_.SetSelectedIndex(-1);
    model_.SetSelectedIndexList({});
}

void Selection::RetrySelect() {
    Clear();
    const bool byArrow = model_.PadMode() == Mode::ArrowSelect;
    view_.SelectArrow().setVisible(byArrow);
    // The pad may have shrunk.
    MoveArrow(0, 0);
    if (byArrow)
        TryToSelect();
}

bool Selection::showsRect() const {
    // The mode has to be checked as well, because `SelectShape` shows the same mark around a
    // single stroke.
    return model_.PadMode() == Mode::RegionSelect && view_.SelectedRegion().isVisible();
}

void Selection::RetrySelectRect() {
    // In region select with no rectangle on show neither branch runs, and what is picked stays.
    if (showsRect())
        TryToSelectRect(rect_.topLeft(), rect_.bottomRight());
    else if (model_.PadMode() != Mode::RegionSelect)
        RetrySelect();
}

void Selection::RetrySelectOnDay() {
    if (showsRect())
        TryToSelectRect(rect_.topLeft(), rect_.bottomRight());
    else
        RetrySelect();
}

} // namespace MyScene::InkPanel
