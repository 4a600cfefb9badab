#pragma once

#include "Platform/Display/BitmapData.h"

namespace TILE {

/// The grain that fills ink strokes: 96 × 96 pixels, about `percent` of them in shades of the colour and the
/// rest transparent. Shades and the choice among cached grains come from the seeded generators of `MathUtil`,
/// so seed them first.
class Tile_Pencil02 : public Platform::BitmapData {
public:
    explicit Tile_Pencil02(double percent, Platform::Rgb color = 0);
};

} // namespace TILE
