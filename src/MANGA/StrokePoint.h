#pragma once

#include "Platform/Core/Run.h"

#include <cmath>

namespace MANGA {

/// A control point of a stroke, which remembers where and when it was made.
struct StrokePoint {
    static constexpr double MIN_DISTANCE = 5;

    StrokePoint(double atX = 0, double atY = 0)
        : x(atX), y(atY), rawX(atX), rawY(atY), time(Platform::millis()) {}

    bool near(const StrokePoint& other) const { return std::hypot(x - other.x, y - other.y) < MIN_DISTANCE; }
    void destroy() {}

    double x;
    double y;
    double rawX;
    double rawY;
    qint64 time;
};

} // namespace MANGA
