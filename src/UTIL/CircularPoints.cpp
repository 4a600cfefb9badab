/*
 * Samples an arc into a flat list of coordinates, stepping up from the smaller angle.
 */
#include "UTIL/CircularPoints.h"

#include "UTIL/deg2rad.h"

#include <algorithm>
#include <cmath>

namespace UTIL {

std::vector<double> CircularPoints::Create(double theta0, double theta1, double delta, double r,
                                           QPointF centre) {
    std::vector<double> points;
    double theta = std::min(theta0, theta1);
    // A step that is not positive gives an empty list instead of an endless loop.
    while (delta > 0 && theta <= std::max(theta0, theta1)) {
        // Negated because y grows downward: with r = 10 around (0, 0), 90 degrees gives (0, -10).
        const double angle = deg2rad(-theta);
        points.push_back(r * std::cos(angle) + centre.x());
        points.push_back(r * std::sin(angle) + centre.y());
        theta += delta;
    }
    return points;
}

} // namespace UTIL
