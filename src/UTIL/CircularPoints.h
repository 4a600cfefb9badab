#pragma once

#include <QPointF>

#include <vector>

namespace UTIL {

struct CircularPoints {
    /// x0, y0, x1, y1, ... on a circle, every `delta` degrees from the smaller angle to the larger. Angles
    /// turn counter-clockwise on screen: 90 is straight above the centre. `delta` must be positive.
    static std::vector<double> Create(double theta0, double theta1, double delta, double r, QPointF centre);
};

} // namespace UTIL
