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

void scatterOnce(BitmapData& cached, int side, double probability, const Shades& shades) {
    if (!cached)
        cached =
            scatter(side, probability, 0x00FFFFFF, [&shades] { return shades.at(Xor() % shades.size()); });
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

const QRgb* rowOf(const BitmapData& bitmap, int y) {
    return reinterpret_cast<const QRgb*>(bitmap.image().constScanLine(y));
}

// The darker of the two grains, its colours multiplied by the cloud's and its alpha left alone. A painter's
// multiply blend would also lay the cloud's own near-white into every pixel that is not opaque.
QRgb mixed(QRgb coarse, QRgb fine, QRgb tint) {
    const auto coarseAlpha = coarse >> 24;
    const auto fineAlpha = fine >> 24;
    const auto channel = [=](int shift) {
        const auto under = coarse >> shift & 255;
        const auto over = fine >> shift & 255;
        const auto darker = 255 * (under + over) - std::max(under * fineAlpha, over * coarseAlpha);
        return darker * ((tint >> shift & 255) + 255 - (tint >> 24)) / (255 * 255) << shift;
    };
    const auto alpha = coarseAlpha + fineAlpha - coarseAlpha * fineAlpha / 255;
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// Every stroke of a day needs a tile when the day is opened, so the three layers are joined in one pass. The
// coarse grain counts double.
BitmapData joined(const BitmapData& coarse, const BitmapData& fine, const BitmapData& cloud) {
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Side; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const QRgb* coarseRow = rowOf(coarse, y / 2);
        const QRgb* fineRow = rowOf(fine, y);
        const QRgb* tints = rowOf(cloud, y);
        for (int x = 0; x < Side; ++x)
            pixels[x] = mixed(coarseRow[x / 2], fineRow[x], tints[x]);
    }
    return BitmapData(image);
}

BitmapData makeTile(double percent, Rgb color) {
    auto& grains = perRun<Grains>();
    BitmapData& coarse = grains.coarse[color].at(Xor() % VariantCount);
    const Shades shades = shadesOf(color);
    const double probability = probabilityOf(percent);

    scatterOnce(coarse, Side / 2, probability, shades);
    BitmapData& fine = grains.fine[color].at(Xor() % VariantCount);
    scatterOnce(fine, Side, 0.86 * probability, shades);
    return joined(coarse, fine, cloud(grains.clouds.at(Xor() % VariantCount)));
}

} // namespace

Tile_Pencil02::Tile_Pencil02(double percent, Rgb color) : BitmapData(makeTile(percent, color)) {}

} // namespace TILE
