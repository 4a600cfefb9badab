#pragma once

#include "LIB/GRAPH/Stroke.h"
#include "Platform/Display/Sprite.h"

namespace LIB::GRAPH {

enum class GridlinePatternEnum { Solid = 1, Dash, Dot, DashDot };
enum class LinePatternEnum { Solid = 1, Dash, Dot, DashDot, None };

/// A dash pattern: the lengths of dashes and gaps in pixels, beginning with a dash.
struct DoubleCollection {
    std::vector<double> DataList;

    std::vector<double> ToArray() const { return DataList; }
    bool operator==(const DoubleCollection&) const = default;
};

/// None is a solid line.
using Dashes = std::optional<DoubleCollection>;

Dashes dashesOf(GridlinePatternEnum pattern);
Dashes dashesOf(LinePatternEnum pattern);

/// Where in its pattern a dashed line stands at the end of a segment.
struct DashStruct {
    int patternIndex = 0;
    int strokeIndex = 0;
    /// How much of the piece in progress has been drawn.
    double offset = 0;
    /// The drawing has that piece's line style already.
    bool styleInited = false;

    void init() { *this = {.styleInited = styleInited}; }
};

namespace GraphicUtils {

void drawDashedLine(Platform::Graphics& graphics, const StrokeCycle& strokes, std::span<const double> pattern,
                    QPointF from, QPointF to);
/// The pattern runs on around the corners.
void drawDashedPolyLine(Platform::Graphics& graphics, const StrokeCycle& strokes,
                        std::span<const double> pattern, std::span<const QPointF> points);
/// Solid, in the first stroke.
void drawPolyLine(Platform::Graphics& graphics, const StrokeCycle& strokes, std::span<const QPointF> points);
/// One segment, taking up the pattern where `state` left it. The pen must stand at `from`.
void _drawDashedLine(Platform::Graphics& graphics, const StrokeCycle& strokes,
                     std::span<const double> pattern, DashStruct& state, QPointF from, QPointF to);

} // namespace GraphicUtils

/// A gridline or tick mark. Its fields take effect at the next `Draw`, which adds to what it drew before.
class Line : public Platform::Shape {
public:
    void Draw();

    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    Platform::Rgb StrokeColor = 0;
    double StrokeThickness = 1;
    Dashes StrokeDashArray;
};

} // namespace LIB::GRAPH
