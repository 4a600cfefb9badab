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
    /// Picks the strokes with a point inside it.
    void TryToSelectRect(QPointF from, QPointF to);

    /// Nothing is picked and nothing marked; the arrow stays.
    void Clear();
    void HideHighlight();
    /// For another day or mode: clears, and in arrow select highlights what is under the arrow.
    void RetrySelect();
    /// For another part of the same day: a rectangle that is shown picks again.
    void RetrySelectRect();

private:
    Model& model_;
    View& view_;
    QRectF rect_;
};

} // namespace MyScene::InkPanel
