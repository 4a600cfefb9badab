#pragma once

#include "Platform/Display/BitmapData.h"

#include <future>
#include <span>
#include <vector>

namespace TILE {

struct PencilGrain;

/// What a pencil tile is made of: two grains and a cloud, chosen from the seeded generators of `MathUtil`
/// as the tile chooses them, and made on first need. Joining them draws from no generator and only reads
/// what the choice has made, so that the tiles of many strokes can be joined side by side.
class PencilLayers {
public:
    PencilLayers(double percent, Platform::Rgb color);

    Platform::BitmapData joined() const;
    /// Each one's tile, worked out on several threads at once.
    static std::vector<Platform::BitmapData> joinAll(std::span<const PencilLayers> layers);

private:
    const PencilGrain* coarse_;
    const PencilGrain* fine_;
    /// Its own handle, so that threads never share one.
    std::shared_future<std::vector<QRgb>> cloud_;
};

/// The grain that fills ink strokes: 96 × 96 pixels, about `percent` of them in shades of the colour and the
/// rest transparent. Shades and the choice among cached grains come from the seeded generators of `MathUtil`,
/// so seed them first.
class Tile_Pencil02 : public Platform::BitmapData {
public:
    explicit Tile_Pencil02(double percent, Platform::Rgb color = 0);
};

} // namespace TILE
