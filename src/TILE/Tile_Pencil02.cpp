#include "TILE/Tile_Pencil02.h"

#include "Platform/Core/Parallel.h"
#include "TILE/Scatter.h"
#include "UTIL/ColorModels.h"
#include "UTIL/MathUtil.h"

#include <future>
#include <map>

namespace TILE {
namespace {

using namespace Platform;
using UTIL::MathUtil::Randam_Number_MinMax;
using UTIL::MathUtil::Xor;

constexpr int Side = 96;
constexpr unsigned VariantCount = 16;

using Shades = std::array<Argb, 9>;

} // namespace

/// Scattered pixels, each one of the shades of the tile that made it or transparent. They are kept as
/// numbers, 0 for transparent and then the shades in order, so that a tile joins two grains through a table
/// of their hundred pairs.
struct PencilGrain {
    std::vector<std::uint8_t> picks;
    /// Premultiplied, with transparent first.
    std::array<QRgb, 10> colors{};

    explicit operator bool() const { return !picks.empty(); }
};

namespace {

using Grain = PencilGrain;
using Grains = std::array<Grain, VariantCount>;

/// The cloud as it looks over white: what the grain's colours are multiplied by.
using Cloud = std::vector<QRgb>;
using Clouds = std::array<std::shared_future<Cloud>, VariantCount>;

// A variant keeps the density of the tile that first needed it.
struct Caches {
    std::map<Rgb, Grains> coarse;
    std::map<Rgb, Grains> fine;
    Clouds clouds;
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

void scatterOnce(Grain& cached, int side, double probability, const Shades& shades) {
    if (cached)
        return;
    cached.picks.resize(static_cast<std::size_t>(side) * side);
    for (std::uint8_t& pick : cached.picks)
        pick = Platform::random() < probability ? static_cast<std::uint8_t>(1 + Xor() % shades.size()) : 0;
    for (std::size_t i = 0; i < shades.size(); ++i)
        cached.colors[i + 1] = qPremultiply(shades[i]);
}

Cloud makeCloud(int seed) {
    BitmapData noise(Side, Side);
    noise.fractalNoise({.baseX = 3 * Side, .baseY = 3 * Side, .octaves = 2, .seed = seed, .alpha = true});
    noise.colorTransform({.redOffset = 195, .greenOffset = 195, .blueOffset = 195});
    Cloud cloud;
    cloud.reserve(Side * Side);
    for (int y = 0; y < Side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(noise.image().constScanLine(y));
        for (int x = 0; x < Side; ++x) {
            const QRgb gap = 255 - qAlpha(row[x]);
            cloud.push_back(row[x] + (gap << 16 | gap << 8 | gap));
        }
    }
    return cloud;
}

/// All sixteen at once, when the first stroke of a run needs one: each is noise of its own seed, so they are
/// worked out side by side while the day's grains are scattered, and a tile waits for its own cloud only
/// when it is joined.
std::shared_future<Cloud> cloud(Clouds& clouds, std::size_t index) {
    if (!clouds[index].valid()) {
        for (std::shared_future<Cloud>& made : clouds)
            made = std::async(std::launch::async, makeCloud, static_cast<int>(Xor())).share();
    }
    return clouds[index];
}

/// The darker of two premultiplied colours, each channel times 255 to keep its precision, and their alpha.
struct Darker {
    std::array<unsigned, 3> channels;
    unsigned alpha;
};

Darker darkerOf(QRgb coarse, QRgb fine) {
    const auto coarseAlpha = coarse >> 24;
    const auto fineAlpha = fine >> 24;
    Darker darker{};
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        const auto under = coarse >> shift & 255;
        const auto over = fine >> shift & 255;
        darker.channels[static_cast<std::size_t>(i)] =
            255 * (under + over) - std::max(under * fineAlpha, over * coarseAlpha);
    }
    darker.alpha = coarseAlpha + fineAlpha - coarseAlpha * fineAlpha / 255;
    return darker;
}

// The darker of the two grains, its colours multiplied by the cloud's and its alpha left alone. A painter's
// multiply blend would also lay the cloud's own near-white into every pixel that is not opaque. Every stroke
// of a day needs a tile when the day is opened, so the three layers are joined in one pass. The coarse grain
// counts double.
BitmapData joined(const Grain& coarse, const Grain& fine, const Cloud& cloud) {
    std::array<Darker, 100> pairs{};
    for (std::size_t under = 0; under < coarse.colors.size(); ++under) {
        for (std::size_t over = 0; over < fine.colors.size(); ++over)
            pairs[10 * under + over] = darkerOf(coarse.colors[under], fine.colors[over]);
    }
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Side; ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* coarseRow = &coarse.picks[static_cast<std::size_t>(y / 2 * Side / 2)];
        const std::uint8_t* fineRow = &fine.picks[static_cast<std::size_t>(y * Side)];
        const QRgb* tints = &cloud[static_cast<std::size_t>(y * Side)];
        for (int x = 0; x < Side; ++x) {
            const Darker& darker = pairs[10U * coarseRow[x / 2] + fineRow[x]];
            const QRgb tint = tints[x];
            const auto channel = [&](std::size_t i, int shift) {
                return darker.channels[i] * (tint >> shift & 255) / (255 * 255) << shift;
            };
            pixels[x] = darker.alpha << 24 | channel(0, 16) | channel(1, 8) | channel(2, 0);
        }
    }
    return BitmapData(image);
}

} // namespace

PencilLayers::PencilLayers(double percent, Rgb color) {
    auto& caches = perRun<Caches>();
    Grain& coarse = caches.coarse[color].at(Xor() % VariantCount);
    const Shades shades = shadesOf(color);
    const double probability = probabilityOf(percent);

    scatterOnce(coarse, Side / 2, probability, shades);
    Grain& fine = caches.fine[color].at(Xor() % VariantCount);
    scatterOnce(fine, Side, 0.86 * probability, shades);
    coarse_ = &coarse;
    fine_ = &fine;
    cloud_ = cloud(caches.clouds, Xor() % VariantCount);
}

BitmapData PencilLayers::joined() const {
    return TILE::joined(*coarse_, *fine_, cloud_.get());
}

std::vector<BitmapData> PencilLayers::joinAll(std::span<const PencilLayers> layers) {
    std::vector<BitmapData> tiles(layers.size());
    inParallel(layers.size(), [&](std::size_t i) { tiles[i] = layers[i].joined(); });
    return tiles;
}

Tile_Pencil02::Tile_Pencil02(double percent, Rgb color) : BitmapData(PencilLayers(percent, color).joined()) {}

} // namespace TILE
