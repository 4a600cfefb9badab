#pragma once

#include <QRectF>

/// Rectangles are half-open: the left and top edges belong to them, the right and bottom edges do not.
namespace Platform {

inline bool contains(const QRectF& rect, const QPointF& point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

/// Rectangles that only touch, and empty ones, do not intersect.
inline bool intersects(const QRectF& a, const QRectF& b) {
    return !a.isEmpty() && !b.isEmpty() && a.left() < b.right() && b.left() < a.right() &&
           a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace Platform
