/*
 * Draws solid and dashed lines as pen movements. A dashed path goes segment by segment, and one
 * state record passes from each segment to the next, so a dash can bend round a corner. Gaps are
 * drawn too, in the stroke whose turn it is, so the pen never jumps inside a path.
 */
#include "LIB/GRAPH/GraphicUtils.h"

#include <numeric>

using namespace Platform;

namespace LIB::GRAPH {

// Dots stand closer here than in the series lines below: a gap of 2 pixels, not 4. Solid takes the
// default and yields no pattern.
Dashes dashesOf(GridlinePatternEnum pattern) {
    switch (pattern) {
    case GridlinePatternEnum::Dash: return DoubleCollection{{4, 3}};
    case GridlinePatternEnum::Dot: return DoubleCollection{{1, 2}};
    case GridlinePatternEnum::DashDot: return DoubleCollection{{4, 2, 1, 2}};
    default: return {};
    }
}

Dashes dashesOf(LinePatternEnum pattern) {
    switch (pattern) {
    case LinePatternEnum::Dash: return DoubleCollection{{4, 3}};
    case LinePatternEnum::Dot: return DoubleCollection{{1, 4}};
    case LinePatternEnum::DashDot: return DoubleCollection{{4, 2, 1, 2}};
    default: return {};
    }
}

namespace GraphicUtils {

void drawDashedLine(Graphics& graphics, const StrokeCycle& strokes, std::span<const double> pattern,
                    QPointF from, QPointF to) {
    drawDashedPolyLine(graphics, strokes, pattern, std::array{from, to});
}

void drawDashedPolyLine(Graphics& graphics, const StrokeCycle& strokes, std::span<const double> pattern,
                        std::span<const QPointF> points) {
    if (points.empty())
        return;
    DashStruct state;
    graphics.moveTo(points[0].x(), points[0].y());
    for (std::size_t i = 1; i < points.size(); ++i)
        _drawDashedLine(graphics, strokes, pattern, state, points[i - 1], points[i]);
}

void drawPolyLine(Graphics& graphics, const StrokeCycle& strokes, std::span<const QPointF> points) {
    if (points.empty() || strokes.empty())
        return;
    strokes.front()->apply(graphics);
    graphics.moveTo(points[0].x(), points[0].y());
    for (const QPointF point : points)
        graphics.lineTo(point.x(), point.y());
}

void _drawDashedLine(Graphics& graphics, const StrokeCycle& strokes, std::span<const double> pattern,
                     DashStruct& state, QPointF from, QPointF to) {
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Pieces that add up to zero would never reach the end of the segment, and an empty pattern
    // has no piece to index.
    const bool advances = std::accumulate(pattern.begin(), pattern.end(), 0.0) > 0;
    if (length == 0 || !std::isfinite(length) || !advances || strokes.empty())
        return;

    const QPointF direction = (to - from) / length;
    int piece = state.patternIndex;
    int stroke = state.strokeIndex;
    bool keepStyle = state.styleInited;
    // Starting at minus the offset puts the unfinished piece partly before the segment. With
    // pattern 4, 3 and length 10, pieces end at 4, 7 and 11; the last is cut at 10 with offset 3,
    // so the next segment starts at -3 and draws the remaining 1 pixel.
    for (double position = -state.offset; position < length;) {
        position += pattern[piece];
        if (position >= length) {
            state = {piece, stroke, pattern[piece] - (position - length), true};
            position = length;
        }
        if (!std::exchange(keepStyle, false))
            strokes[stroke]->apply(graphics);
        const QPointF end = from + position * direction;
        graphics.lineTo(end.x(), end.y());
        piece = (piece + 1) % static_cast<int>(pattern.size());
        stroke = (stroke + 1) % static_cast<int>(strokes.size());
    }
}

} // namespace GraphicUtils

void Line::Draw() {
    // A pattern that is present but empty draws nothing, not a solid line.
    if (StrokeDashArray) {
        GraphicUtils::drawDashedLine(graphics(), makeStrokeCycle(StrokeColor, StrokeThickness),
                                     StrokeDashArray->DataList, {X1, Y1}, {X2, Y2});
        return;
    }
    graphics().lineStyle(StrokeThickness, StrokeColor);
    graphics().moveTo(X1, Y1);
    graphics().lineTo(X2, Y2);
}

} // namespace LIB::GRAPH
