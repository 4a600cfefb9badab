/*
 * Random sequences and noise are compared with fixed numbers, so a change to a shift, a seed or
 * the order of draws shows up at once. The first two tests expect the same first word without
 * seeding Xor, so they rely on the generator starting afresh with each fixture.
 */
#include "UTIL/MathUtil.h"

#include "UTIL/Perlin.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace UTIL;
using namespace UTIL::MathUtil;
using testing::ElementsAre;

namespace {

template <class Draw>
auto take(int count, Draw draw) {
    std::vector<decltype(draw())> values(count);
    std::generate(values.begin(), values.end(), draw);
    return values;
}

struct Generators : testing::Test {
    Testing::TestDevice device;
};

} // namespace

TEST_F(Generators, XorshiftShiftsArithmetically) {
    EXPECT_THAT(take(4, Xor), ElementsAre(3153958070U, 604065891U, 3484146629U, 783848492U));
    SetSeedXor(1);
    EXPECT_THAT(take(2, Xor), ElementsAre(270369U, 67601921U));
    SetSeedXor(2147483648U);
    // The right shift by 17 copies the sign bit: 0x80000000 turns into 0x7FFFC000 and, after the
    // shift by 5, into 0x8007C000. Filling with zeros would give 0x80084000.
    EXPECT_EQ(Xor(), 2147991552U);
    SetSeedXor(0);
    EXPECT_THAT(take(2, Xor), ElementsAre(0U, 0U));
    EXPECT_EQ(XorMinMax(5, 3), 5U);
}

TEST_F(Generators, ARangeReadsTheWordAsUnsigned) {
    EXPECT_EQ(XorMinMax(12, 7), 12 + 3153958070U % 7);
    EXPECT_EQ(XorMinMax(12, 0), 0U);
    // This is the third word of the sequence: the call with an empty range returned 0 but still
    // used up the second.
    EXPECT_EQ(Xor(), 3484146629U);
}

TEST_F(Generators, TheOtherSequencesAreTheKnownOnes) {
    EXPECT_THAT(take(3, [] { return RandXorShift(0xFFFFFFFF); }),
                ElementsAre(3701687786U, 458299110U, 2500872618U));
    EXPECT_THAT(take(5, Rand_Int16), ElementsAre(41, 18467, 6334, 26500, 19169));
    SetSeed_Int(1);
    EXPECT_DOUBLE_EQ(Randam_Number_MinMax(2, 4), 2 + 2 * 41 / 32768.0);
    EXPECT_DOUBLE_EQ(LCGRrandom(), 1015568748 / 4294967296.0);
    SetSeed_Int(std::numeric_limits<int>::min());
    EXPECT_EQ(Rand_Int(1000), -423);
    EXPECT_EQ(Rand_Int(0), 0);
}

TEST_F(Generators, OddsSkipWhatHasNoWeight) {
    EXPECT_EQ(oddsRandom(std::array{0.0, std::nan(""), 3.0, 0.0}), 2);
    EXPECT_EQ(oddsRandom(std::array{0.0, 0.0}), -1);
    EXPECT_EQ(oddsRandom({}), 0);
}

TEST_F(Generators, NoiseMatchesThePublishedValueAndWraps) {
    Perlin::Init();
    EXPECT_NEAR(Perlin::Calc(3.14, 42, 7), (0.13691995878400012 + 1) / 2, 1e-12);
    EXPECT_EQ(Perlin::CreateOctavePerlin(255, 255, 255, 7, 2.8), 0.5);
    // The two are 256 apart, yet a negative coordinate does not join the wrap.
    EXPECT_NE(Perlin::Calc(-0.5, 0.3, 0.2), Perlin::Calc(255.5, 0.3, 0.2));

    Perlin::Init(4);
    EXPECT_EQ(Perlin::Calc(7.5, 0.3, 0.2), Perlin::Calc(3.5, 0.3, 0.2));
}
