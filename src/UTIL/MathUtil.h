#pragma once

#include <QString>

#include <cstdint>
#include <span>

/// Seeded generators, shared by all callers. Stored ink is drawn from them anew each time, so changing one
/// bit of their arithmetic changes every drawing that people have made.
namespace UTIL::MathUtil {

// Xorshift. The four-word generator shares its second word with the one-word generator.
void SetSeedXor(std::uint32_t y);
std::uint32_t Xor();
/// From `min` to `min + delta - 1`; 0 when `delta` is 0.
std::uint32_t XorMinMax(int min, int delta);
void SetSeedXorShift(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w);
/// Below `b`; 0 when `b` is 0.
std::uint32_t RandXorShift(std::uint32_t b);

// The integer congruential generator.
void SetSeed_Int(int seed);
/// 15, 8, 4 and 32 bits.
int Rand_Int16();
int Rand_Int8();
int Rand_Int4();
int Rand_Int32();
int Rand_Int(int max);
/// In [0, 1) and [min, max).
double Randam_Number();
double Randam_Number_MinMax(double min, double max);

// The real congruential generator, in [0, 1).
void SetSeed_Number(double seed);
double LCGRrandom();

// Unseeded draws; in [0, 1) unless they take a range or give an index.
double Random(double min, double max);
double normalRandom();
double powerRandom();
double powerRandom2();
double sqrtRandom();
double plusRandom2();
double plusRandom3();
/// An index, as likely as its weight; 0 for no weights, -1 when none can be drawn.
int oddsRandom(std::span<const double> weights);
double oddsRandom_0(std::span<const double> weights = {});
/// Gathers around `balance`; `velvet` mixes the uniform draw back in.
double transRandom4(double balance = 0.5, double velvet = 0.3);
double transRandom4_0();
double transRandom4_1();
double transRandom4_2();

/// 0 counts as positive.
constexpr double Sign(double v) {
    return v < 0 ? -1 : 1;
}

constexpr double Lerp(double a, double b, double t) {
    return a + t * (b - a);
}

QString HexToBinary(const QString& hex);
/// The low 32 bits of the milliseconds since 1970.
std::uint32_t getTimeNow();

} // namespace UTIL::MathUtil
