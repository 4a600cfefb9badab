/*
 * Converts an angle from degrees to radians: 180 gives pi.
 */
#pragma once

#include <numbers>

namespace UTIL {

constexpr double deg2rad(double deg) {
    return deg / 180 * std::numbers::pi;
}

} // namespace UTIL
