/*
 * Positions an object by any of its edges, where right and bottom are worked out from its size at
 * the time of the call, so the object needs its final size first.
 */
#pragma once

#include "Platform/Core/Numbers.h"
#include "Platform/Display/Sprite.h"

/// Places display objects in plain pixels.
namespace MyClass::Canvas {

inline void Set(Platform::DisplayObject& object, double x, double y) {
    object.setPosition(x, y);
}

inline void SetLeft(Platform::DisplayObject& object, double x) {
    object.setX(x);
}

inline void SetTop(Platform::DisplayObject& object, double y) {
    object.setY(y);
}

inline void SetRight(Platform::DisplayObject& object, double x) {
    // An object 40 wide with its right edge at 100 gets x 60.
    object.setX(x - object.width());
}

inline void SetBottom(Platform::DisplayObject& object, double y) {
    object.setY(y - object.height());
}

/// 0 is behind all its siblings.
inline void SetZIndex(Platform::DisplayObject& object, double z) {
    // Without a parent nothing happens, so add the object first.
    if (auto* parent = object.parent())
        parent->addChildAt(object, Platform::toInt(z));
}

inline double GetLeft(const Platform::DisplayObject& object) {
    return object.x();
}

inline double GetTop(const Platform::DisplayObject& object) {
    return object.y();
}

} // namespace MyClass::Canvas
