#pragma once

#include "Platform/Core/Run.h"
#include "Platform/Display/BitmapData.h"

#include <algorithm>
#include <span>

namespace TILE {

/// A square whose pixels, in row order, are `pick()` with the given probability and `background` otherwise.
template <class Pick>
Platform::BitmapData scatter(int side, double probability, Platform::Argb background, Pick pick) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        for (QRgb& pixel :
             std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<std::size_t>(side)))
            pixel = qPremultiply(Platform::random() < probability ? pick() : background);
    }
    return Platform::BitmapData(image);
}

inline double probabilityOf(double percent) {
    return std::clamp(percent, 0.0, 100.0) / 100;
}

} // namespace TILE
