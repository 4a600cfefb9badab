#include "TILE/Tile_Pencil02.h"

#include "TILE/Scatter.h"
#include "UTIL/ColorModels.h"
#include "UTIL/MathUtil.h"

#include <map>

namespace TILE {
namespace {

using namespace Platform;
using UTIL::MathUtil::Randam_Number_MinMax;
using UTIL::MathUtil::Xor;

constexpr int Side = 96;
constexpr unsigned VariantCount = 16;

using Variants = std::array<BitmapData, VariantCount>;
using Shades = std::array<Argb, 9>;

// A variant keeps the density of the tile that first needed it.
struct Grains {
    std::map<Rgb, Variants> coarse;
    std::map<Rgb, Variants> fine;
    Variants clouds;
};

Shades shadesOf(Rgb color) {
    UTIL::ColorHSV base;
    base.setValue(color);
    std::array<UTIL::ColorHSV, 4> copies{base, base, base, base};
    for (auto& copy : copies)
        copy.setA(Randam_Number_MinMax(0.55, 0.97));
    for (auto& copy : copies)
        copy.setH(copy.h() + Randam_Number_MinMax(-12, 12));

    const Argb first = copies[0].value32();
    const Argb third = copies[2].value32();
    return {base.value32(),     first, first, first, copies[1].value32(), third, third, third,
            copies[3].value32()};
}

const BitmapData& grain(BitmapData& cached, int side, double probability, const Shades& shades) {
    if (!cached)
        cached =
            scatter(side, probability, 0x00FFFFFF, [&shades] { return shades.at(Xor() % shades.size()); });
    return cached;
}

const BitmapData& cloud(BitmapData& cached) {
    if (!cached) {
        cached = BitmapData(Side, Side);
        cached.fractalNoise({.baseX = 3 * Side,
                             .baseY = 3 * Side,
                             .octaves = 2,
                             .seed = static_cast<int>(Xor()),
                             .alpha = true});
        cached.colorTransform({.redOffset = 195, .greenOffset = 195, .blueOffset = 195});
    }
    return cached;
}

// Multiplies the colours and leaves the alpha alone. The painter's multiply blend would also lay the cloud's
// own near-white into every pixel that is not opaque.
BitmapData dimmed(const BitmapData& tile, const BitmapData& cloud) {
    QImage image = tile.image();
    for (int y = 0; y < Side; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* tints = reinterpret_cast<const QRgb*>(cloud.image().constScanLine(y));
        for (int x = 0; x < Side; ++x) {
            const int clear = 255 - qAlpha(tints[x]);
            const auto dim = [&](int (*channel)(QRgb)) {
                return (channel(pixels[x]) * (channel(tints[x]) + clear) + 127) / 255;
            };
            pixels[x] = qRgba(dim(qRed), dim(qGreen), dim(qBlue), qAlpha(pixels[x]));
        }
    }
    return BitmapData(image);
}

BitmapData makeTile(double percent, Rgb color) {
    auto& grains = perRun<Grains>();
    BitmapData& coarse = grains.coarse[color].at(Xor() % VariantCount);
    const Shades shades = shadesOf(color);
    const double probability = probabilityOf(percent);

    BitmapData tile(Side, Side);
    tile.draw(grain(coarse, Side / 2, probability, shades), scaleThenMove(2, 2), {.smooth = false});
    BitmapData& fine = grains.fine[color].at(Xor() % VariantCount);
    tile.draw(grain(fine, Side, 0.86 * probability, shades), {}, {.blend = Blend::Darken});
    return dimmed(tile, cloud(grains.clouds.at(Xor() % VariantCount)));
}

} // namespace

Tile_Pencil02::Tile_Pencil02(double percent, Rgb color) : BitmapData(makeTile(percent, color)) {}

} // namespace TILE
