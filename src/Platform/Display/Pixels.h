#pragma once

#include <QRgb>

namespace Platform {

/// Multiplies all four channels of a premultiplied pixel by `factor` / 255, rounded.
inline QRgb scaledPixel(QRgb pixel, unsigned factor) {
    const auto twoChannels = [factor](QRgb channels) {
        const QRgb product = (channels & 0xFF00FFU) * factor + 0x800080U;
        return (product + (product >> 8 & 0xFF00FFU)) >> 8 & 0xFF00FFU;
    };
    return twoChannels(pixel) | twoChannels(pixel >> 8) << 8;
}

} // namespace Platform
