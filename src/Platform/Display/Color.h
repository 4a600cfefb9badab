#pragma once

#include <QColor>

#include <cstdint>

namespace Platform {

/// 0xRRGGBB; a top byte is ignored.
using Rgb = std::uint32_t;
/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

inline QColor toQColor(Rgb color, double alpha = 1) {
    QColor result(static_cast<QRgb>(color));
    result.setAlphaF(alpha > 0 ? static_cast<float>(qMin(alpha, 1.0)) : 0.0F);
    return result;
}

/// channel × multiplier + offset, clamped to 0..255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Moves every colour toward `color` by `amount` (0 to 1); alpha stays.
    static ColorTransform tint(Rgb color, double amount = 1) {
        const double keep = 1 - amount;
        return {keep, keep, keep, 1, qRed(color) * amount, qGreen(color) * amount, qBlue(color) * amount, 0};
    }

    bool operator==(const ColorTransform&) const = default;
};

} // namespace Platform
