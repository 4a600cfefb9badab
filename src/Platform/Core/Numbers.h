#pragma once

#include <QString>

#include <cmath>
#include <cstdint>

/// The number conversions that layouts and stored formats rely on. None of them is ever undefined.
namespace Platform {

/// Cut toward zero and wrapped around to 32 bits; NaN and infinity give 0.
inline std::uint32_t toUint(double value) {
    if (!std::isfinite(value))
        return 0;
    constexpr double Wrap = 4294967296.0;
    return static_cast<std::uint32_t>(
        static_cast<std::int64_t>(std::abs(value) < Wrap ? value : std::fmod(value, Wrap)));
}

inline int toInt(double value) {
    return static_cast<int>(toUint(value));
}

/// Halves go up: 2.5 gives 3 and -2.5 gives -2.
inline int roundToInt(double value) {
    return toInt(std::floor(value + 0.5));
}

inline int floorToInt(double value) {
    return toInt(std::floor(value));
}

/// Cut toward zero to a twentieth of a pixel.
inline double toTwentieths(double value) {
    return toInt(value * 20 + std::copysign(1e-6, value)) / 20.0;
}

/// Decimal text; 0 when it is no number.
inline double toNumber(const QString& text) {
    const double value = text.toDouble();
    return std::isfinite(value) ? value : 0;
}

inline int toInt(const QString& text) {
    return toInt(toNumber(text));
}

inline std::uint32_t toUint(const QString& text) {
    return toUint(toNumber(text));
}

} // namespace Platform
