#pragma once

#include "Platform/Display/BitmapData.h"

#include <QString>

namespace TILE {

/// What the grid tiles are made from.
struct TileContext {
    int gridUnitSize = 72;
    int gridDivide = 2;
    Platform::Rgb fillColor = 0xFFFFFA;
};

struct F_BmpData {
    /// A copy, the caller's to change, of the tile of a kind of `CONST::TILE`; null for a kind without a
    /// tile.
    static Platform::BitmapData Create(const QString& kind, const TileContext& context = {});
};

/// The dotted tile, tinted toward `color` and lightened: the background of the memo widgets.
Platform::BitmapData tintedDots(Platform::Rgb color);

} // namespace TILE
