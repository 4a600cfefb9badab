/*
 * Draws the two marks of a selection as vector shapes. The shape of picked strokes gathers
 * outlines and dots until it is cleared, so several strokes can share it. The rectangle is drawn
 * anew on each frame with a shifted gradient, which makes its dashes run until its frame listener
 * is removed.
 */
#include "MyScene/InkPanel/Pad/SelectionMarks.h"

#include "Platform/Display/Stage.h"

using namespace CONST::COLOR;
using namespace Platform;

namespace MyScene::InkPanel {

C_SelectedShape::C_SelectedShape() {
    setFilters({GlowFilter{.color = 0xC2185B}});
}

void C_SelectedShape::Draw(const QPainterPath& outline) {
    Clear();
    DrawMulti(outline);
}

void C_SelectedShape::DrawMulti(const QPainterPath& outline) {
    graphics().noLine();
    graphics().beginFill(RED);
    // Non-zero winding keeps places filled where an outline overlaps itself in the same direction;
    // even-odd would leave holes there.
    graphics().drawPath(outline, Winding::NonZero);
    graphics().endFill();
}

void C_SelectedShape::DrawAnchor(std::span<const MyDataClass::InkPoint> points, int ringed) {
    graphics().lineStyle(10, CYAN);
    for (const auto& point : points) {
        // A line one pixel long and ten thick serves as the dot.
        graphics().moveTo(point.x, point.y);
        graphics().lineTo(point.x + 1, point.y);
    }
    // An index outside the points, such as -1, means no ring.
    if (ringed < 0 || ringed >= std::ssize(points))
        return;
    const auto& point = points[static_cast<std::size_t>(ringed)];
    graphics().lineStyle(2, OFFWHITE);
    graphics().beginFill(RED);
    graphics().drawCircle(point.x, point.y, 5);
    graphics().endFill();
}

void C_SelectedRegion::DrawRect(const QRectF& rect) {
    constexpr double StepPerFrame = 0.3;
    rect_ = rect;
    draw();
    stage().on(Events::Frame, this, [this] {
        draw();
        // The offset just keeps falling; the repeating gradient covers the line at whatever
        // offset.
        offset_ -= StepPerFrame;
    });
}

void C_SelectedRegion::RemoveEvents() {
    stage().off(Events::Frame, this);
}

void C_SelectedRegion::Hide() {
    // Otherwise the hidden rectangle would still be redrawn on each frame.
    RemoveEvents();
    setVisible(false);
}

void C_SelectedRegion::draw() {
    graphics().clear();
    graphics().lineStyle(1);
    // Each colour has two stops and they meet between 126 and 127, so the dashes have hard edges
    // instead of fading into each other.
    graphics().lineGradientStyle(
        {.stops = {{BLACK, 1, 0}, {BLACK, 1, 126}, {light_, 1, 127}, {light_, 1, 254}},
         .box = {offset_, 0, 5, 5},
         .angle = 135,
         .repeat = true});
    // On pixel centres, or the thin line would be smeared into two grey ones.
    const QRectF crisp = rect_.translated(0.5, 0.5);
    graphics().moveTo(crisp.left(), crisp.top());
    for (const QPointF corner : {crisp.topRight(), crisp.bottomRight(), crisp.bottomLeft(), crisp.topLeft()})
        graphics().lineTo(corner.x(), corner.y());
}

} // namespace MyScene::InkPanel
