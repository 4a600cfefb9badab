#pragma once

#include <QBrush>
#include <QPainterPath>

class QPainter;

namespace Platform {

/// Fills a path by non-zero winding, antialiased, with a colour or an unsmoothed texture. An ink outline has
/// thousands of edges that cross the same few pixels, and the painter's own rasteriser takes many times
/// longer over those. `visible` is in the path's coordinates; what lies outside may be skipped.
void fillDense(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QRectF& visible);

} // namespace Platform
