/*
 * Derives a stroke's random seed and its points at another scale.
 */
#include "MyDataClass/Ink.h"

#include "Platform/Core/Numbers.h"

namespace MyDataClass {

std::uint32_t InkStroke::seed() const {
    return points.empty() ? 0 : Platform::toUint(100.0 * points.front().x + points.front().y);
}

std::vector<InkPoint> InkStroke::pointsAt(int toCode) const {
    // From scale code 8 to 12 the factor is 1.5, so an x of 5 becomes 7.
    const double factor = style.scaleFactor(toCode);
    std::vector<InkPoint> scaled = points;
    for (InkPoint& point : scaled) {
        point.x = Platform::toInt(point.x * factor);
        point.y = Platform::toInt(point.y * factor);
    }
    return scaled;
}

} // namespace MyDataClass
