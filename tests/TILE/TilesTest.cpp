#include "TILE/Tiles.h"
#include "TILE/F_BmpData.h"
#include "TILE/Tile_Pencil02.h"
#include "UTIL/MathUtil.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform;
using namespace TILE;

class Tiles : public testing::Test {
protected:
    Testing::TestDevice device;
};

BitmapData pencil(int seed, double percent, Rgb color) {
    UTIL::MathUtil::SetSeedXor(static_cast<std::uint32_t>(seed));
    UTIL::MathUtil::SetSeed_Int(seed);
    return Tile_Pencil02(percent, color);
}

template <class Predicate>
int countPixels(const BitmapData& tile, Predicate holds) {
    int count = 0;
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            count += holds(tile.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

TEST_F(Tiles, CheckerboardHasSharpSquaresOfThreePixels) {
    const TileDot03 tile(70, 90, 0, 0x112233, 0x445566);
    ASSERT_EQ(tile.rect(), QRect(0, 0, 12, 12));
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(tile.pixel(x, y), (x / 3 + y / 3) % 2 == 0 ? 0xFF112233 : 0xFF445566) << x << ',' << y;
    }
}

TEST_F(Tiles, GridPaperIsMadeForEachUnitDivisionAndColour) {
    constexpr Argb Paper = 0xFFFFF9C4;
    constexpr Argb Line = 0xFFBBDEFB;
    const BitmapData halves = F_BmpData::Create("GridFine", {48, 2, 0xFFF9C4});
    EXPECT_EQ(halves.rect(), QRect(0, 0, 48, 48));
    EXPECT_EQ(halves.pixel(0, 10), Line);
    EXPECT_EQ(halves.pixel(10, 0), Line);
    EXPECT_THAT(halves.pixel(24, 10), testing::Not(testing::AnyOf(Paper, Line)));
    const auto isPaper = [](Argb pixel) { return pixel == Paper; };
    EXPECT_EQ(countPixels(halves, isPaper), 46 * 46);

    EXPECT_EQ(countPixels(F_BmpData::Create("GridFine", {48, 1, 0xFFF9C4}), isPaper), 47 * 47);
    EXPECT_EQ(F_BmpData::Create("GridFine", {48, 2, 0x808080}).pixel(10, 10), 0xFF808080);
    EXPECT_EQ(F_BmpData::Create("GridFine", {24, 2, 0xFFF9C4}).width(), 24);
    EXPECT_FALSE(F_BmpData::Create("Line01"));
}

TEST_F(Tiles, TintingLeavesTheCachedTileAsItWas) {
    // 0.1 × 255 + 0.9 × 0x33 + 25.5 between the dots.
    EXPECT_NEAR(qRed(tintedDots(0x333333).pixel(3, 0)), 97, 1);
    const BitmapData plain = F_BmpData::Create("Dot01");
    EXPECT_EQ(plain.pixel(3, 0), 0xFFFFFFFF);
    EXPECT_LT(qRed(plain.pixel(3, 3)), 64);
}

TEST_F(Tiles, PencilGrainCoversByItsDensityAndStaysNearItsColour) {
    const auto isSet = [](Argb pixel) { return qAlpha(pixel) > 0; };
    EXPECT_EQ(countPixels(pencil(1, 0, 0x00FF00), isSet), 0);
    EXPECT_EQ(countPixels(pencil(1, 150, 0x0000FF), isSet), 96 * 96);

    const BitmapData red = pencil(7, 95, 0xFF0000);
    EXPECT_EQ(
        countPixels(
            red, [](Argb p) { return qAlpha(p) > 0 && (qRed(p) < 193 || qGreen(p) > 54 || qBlue(p) > 54); }),
        0);
    EXPECT_GT(countPixels(red, [](Argb p) { return qAlpha(p) > 0 && qAlpha(p) < 255; }), 1000);
}

TEST_F(Tiles, PencilGrainFollowsTheSeedOnceItsLayersAreCached) {
    // Making a layer draws from the generator and so changes which layer is taken next.
    for (int layer = 0; layer < 3; ++layer)
        pencil(42, 95, 0x336699);
    EXPECT_EQ(pencil(42, 95, 0x336699).image(), pencil(42, 90, 0x336699).image());
    EXPECT_NE(pencil(42, 95, 0x336699).image(), pencil(43, 95, 0x336699).image());
}

} // namespace
