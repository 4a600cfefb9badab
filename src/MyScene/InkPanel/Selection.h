#pragma once

#include "MyScene/Shared/Trackpad.h"

#include <QRectF>

namespace MyScene::InkPanel {

class Model;
class View;

/// Picks strokes of the current day with the arrow or a rectangle, and keeps the marks in step with the
/// model. Positions are in pad pixels.
class Selection : public Shared::IArrowSteering {
public:
    Selection(Model& model, View& view) : model_(model), view_(view) {}

    void MoveArrow(int dx, int dy) override;
    bool MoveArrowX(double dx) override;
    bool MoveArrowY(double dy) override;
    /// Highlights the stroke under the arrow without picking it.
    void TryToSelect() override;
    /// Picks the stroke under the arrow, or none.
    void SelectShape() override;

    /// Shows the rectangle that is being dragged.
    void MoveSelectRect(QPointF from, QPointF to);
    /// Picks the strokes with a point inside it, in place of what was picked before.
    void TryToSelectRect(QPointF from, QPointF to);

    /// Nothing is picked and nothing marked; the arrow stays.
    void Clear();
    void HideHighlight();
    /// Hides the arrow and both marks, and keeps what is picked.
    void HideMarks();
    /// For another mode: clears, and in arrow select highlights what is under the arrow.
    void RetrySelect();
    /// For another part of the same day. In region select a rectangle that is shown picks again, and a
    /// stroke that the arrow picked stays picked; otherwise as `RetrySelect`.
    void RetrySelectRect();
    /// For another day: a rectangle that is shown picks that day's strokes under it, and nothing else stays
    /// picked, since the indices were the other day's.
    void RetrySelectOnDay();

private:
    /// In region select, the outline of the last rectangle.
    bool showsRect() const;

    Model& model_;
    View& view_;
    QRectF rect_;
};

} // namespace MyScene::InkPanel
