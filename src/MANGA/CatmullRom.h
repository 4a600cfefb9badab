#pragma once

#include "Platform/Display/Graphics.h"

#include <QPolygonF>

namespace MANGA {

/// The uniform Catmull-Rom spline through the points x0, y0, x1, y1, ... A closed stroke repeats its first
/// point at its end. Fewer than two points give nothing.
class CatmullRom {
public:
    static constexpr int DefaultSamples = 20;

    /// `samples` points for every span, then the stroke's last point.
    static QPolygonF Sample(std::span<const int> coordinates, bool closed, int samples = DefaultSamples);
    /// A move and lines through those points.
    static QPainterPath Convert(std::span<const int> coordinates, bool closed, int samples = DefaultSamples);
    /// The same, without the final line to the last point.
    static void Draw(Platform::Graphics& graphics, std::span<const int> coordinates, bool closed,
                     int samples = DefaultSamples);
};

} // namespace MANGA
