#pragma once

namespace Platform {
class DisplayObject;
}

/// Places display objects in layout units. Mind that the two placements order their arguments differently.
namespace UTIL::LeftAndTop {

/// Every layout sets the unit to the cell size before it places anything.
void SetScale(double unit);
void Set(Platform::DisplayObject& object, double xOrigin, double xUnits, double yUnits, double yOrigin = 0);
/// Counts upward from `yOrigin`.
void SetFromBottom(Platform::DisplayObject& object, double xOrigin, double xUnits, double yOrigin,
                   double yUnits);

} // namespace UTIL::LeftAndTop
