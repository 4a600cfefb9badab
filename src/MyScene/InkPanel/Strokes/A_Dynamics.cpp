/*
 * Works out how thick a stroke is at its points and whether a new sample differs enough from the
 * points before it. `Calc` turns the change of speed into radii around `r0`, wider where the pen
 * speeds up and thinner where it slows down. `A_PathEval::Exec` looks only at the last two points
 * and the sample.
 */
#include "MyScene/InkPanel/Strokes/A_Dynamics.h"

#include "Platform/Core/Numbers.h"
#include "UTIL/MathUtil.h"
#include "UTIL/deg2rad.h"

namespace MyScene::InkPanel {

using MyDataClass::InkPoint;

namespace {

QPointF placeOf(const InkPoint& point) {
    return QPoint(point.x, point.y);
}

double lengthOf(QPointF vector) {
    return std::sqrt(QPointF::dotProduct(vector, vector));
}

/// In thousandths of a pixel per square millisecond, cut to a whole number; 0 where no time has passed.
double accelerationAt(const InkPoint& before, const InkPoint& at, const InkPoint& after) {
    // The clock wraps around.
    const double first = Platform::toInt(static_cast<double>(at.time) - before.time);
    const double second = Platform::toInt(static_cast<double>(after.time) - at.time);
    // The differences can be negative after the cast, so their sum is checked too; each of the
    // three is a divisor below.
    if (first == 0 || second == 0 || first + second == 0)
        return 0;
    const double gain =
        lengthOf(placeOf(after) - placeOf(at)) / second - lengthOf(placeOf(at) - placeOf(before)) / first;
    // For 10 pixels in 10 ms and then 30 in 10 ms the speeds are 1 and 3, and 1000 * 2 / 20 gives
    // 100.
    return Platform::toInt(1000 * gain / (first + second));
}

} // namespace

std::vector<double> A_Dynamics::Calc(std::span<const InkPoint> points, double r0) {
    if (points.size() < 2)
        return {r0};
    // The first entry has no measurement and the last repeats its neighbour. Five points give
    // entries for `k` 2 and 3, four in all, and with `r0` in front five radii.
    std::vector<double> accelerations{0};
    for (std::size_t k = 2; k + 1 < points.size(); ++k)
        accelerations.push_back(accelerationAt(points[k - 1], points[k], points[k + 1]));
    accelerations.push_back(accelerations.back());

    constexpr double Root = 2.7;
    std::vector<double> radii{r0};
    double previous = 0;
    for (const double acceleration : accelerations) {
        // Averaging with the previous value softens jumps, and the root flattens large ones. After
        // 0, an acceleration of 100 has the mean 50 and adds about 1.7 to `r0`.
        const double mean = (std::exchange(previous, acceleration) + acceleration) / 2;
        radii.push_back(r0 + UTIL::MathUtil::Sign(mean) * std::pow(std::abs(mean), 1 / Root) * Root * 0.15);
    }
    return radii;
}

bool A_PathEval::Exec(QPointF sample, std::span<const InkPoint> points) {
    constexpr double FarPixels = 7;
    constexpr double TurnDegrees = 7;
    // Needs at least one point in `points`.
    const QPointF step = sample - placeOf(points.back());
    // Far enough counts whatever the direction. The distance is the sum of both axes, so a step of
    // (4, 4) counts as 8 and passes.
    if (step.manhattanLength() > FarPixels)
        return true;
    if (step.manhattanLength() < 1 || points.size() < 2)
        return false;
    const QPointF heading = placeOf(points.back()) - placeOf(points[points.size() - 2]);
    if (heading.isNull())
        return false;
    const double cosine = QPointF::dotProduct(step, heading) / (lengthOf(step) * lengthOf(heading));
    // A smaller cosine is a wider turn. After a heading of (5, 0) a step of (3, 1) gives 0.949,
    // below the 0.993 of 7 degrees, so the result is true.
    return cosine < std::cos(UTIL::deg2rad(TurnDegrees));
}

} // namespace MyScene::InkPanel
