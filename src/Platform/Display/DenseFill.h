#pragma once

#include <QBrush>
#include <QImage>
#include <QPainterPath>

class QPainter;

namespace Platform {

/// Fills a path by non-zero winding, antialiased, with a colour or an unsmoothed texture. An ink outline has
/// thousands of edges that cross the same few pixels, and the painter's own rasteriser takes many times
/// longer over those. `visible` is in the path's coordinates; what lies outside may be skipped.
void fillDense(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QRectF& visible);

/// The same in parts, so that the pictures of many paths can be worked out at once, on several threads: only
/// `drawDense` needs the painter.
struct DenseImage {
    QPoint at;
    QImage image;
};
/// Whether the fill is one that `denseImage` can work out, under the painter's transform.
bool canFillDense(const QBrush& fill, const QTransform& toDevice);
/// Reads the path and the fill only.
DenseImage denseImage(const QPainterPath& path, const QBrush& fill, const QTransform& toDevice,
                      const QRectF& visible);
void drawDense(QPainter& painter, const DenseImage& dense);

} // namespace Platform
