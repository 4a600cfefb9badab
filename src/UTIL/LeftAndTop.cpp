/*
 * Turns counts of layout units into positions, with one unit shared by both placements.
 */
#include "UTIL/LeftAndTop.h"

#include "Platform/Core/Run.h"
#include "Platform/Display/DisplayObject.h"

#include <limits>

namespace UTIL::LeftAndTop {

namespace {

// Not a number until `SetScale` runs, so no coordinate computed earlier is usable.
double layoutUnit = Platform::firstValue(&layoutUnit, std::numeric_limits<double>::quiet_NaN());

} // namespace

void SetScale(double unit) {
    layoutUnit = unit;
}

void Set(Platform::DisplayObject& object, double xOrigin, double xUnits, double yUnits, double yOrigin) {
    object.setPosition(xOrigin + layoutUnit * xUnits, yOrigin + layoutUnit * yUnits);
}

void SetFromBottom(Platform::DisplayObject& object, double xOrigin, double xUnits, double yOrigin,
                   double yUnits) {
    // Screen y grows downward: with a unit of 10 and `yOrigin` 200, 3 units up give 170.
    Set(object, xOrigin, xUnits, -yUnits, yOrigin);
}

} // namespace UTIL::LeftAndTop
