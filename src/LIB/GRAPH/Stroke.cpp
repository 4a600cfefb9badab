/*
 * Passes line styles on to a drawing and builds the strokes for dashed lines.
 */
#include "LIB/GRAPH/Stroke.h"

using namespace Platform;

namespace LIB::GRAPH {

void LineStyle::apply(Graphics& graphics) const {
    const Caps ends = caps == u"square" ? Caps::Square : caps == u"none" ? Caps::None : Caps::Round;
    const Joins corners = joints == u"miter"   ? Joins::Miter
                          : joints == u"bevel" ? Joins::Bevel
                                               : Joins::Round;
    graphics.lineStyle(weight, color, alpha, ends, corners, miterLimit);
}

StrokeCycle makeStrokeCycle(Rgb color, double thickness) {
    const auto dash =
        std::make_shared<Stroke>(LineStyle{.color = color, .weight = thickness, .caps = "round"});
    // Zero alpha hides this stroke, so the pen can cross a gap by drawing. Dashes fall on the even
    // turns, gaps on the odd ones.
    const auto gap = std::make_shared<Stroke>(LineStyle{.alpha = 0});
    return {dash, gap, dash, gap};
}

} // namespace LIB::GRAPH
