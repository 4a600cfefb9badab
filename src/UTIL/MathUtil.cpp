/*
 * Supplies seeded pseudo-random generators and, beside them, unseeded draws that reshape
 * `Platform::random`. Each seeded call advances a state kept per thread, so its result depends on
 * every earlier call to the same generator in that thread, and adding or dropping one draw shifts
 * all that follow. The unseeded draws leave that state alone.
 */
#include "UTIL/MathUtil.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

#include <array>

namespace UTIL::MathUtil {

using Platform::random;
using std::uint32_t;

namespace {

struct Generators {
    uint32_t x = 123456789;
    uint32_t y = 362436069;
    uint32_t z = 521288629;
    uint32_t w = 88675123;
    int integer = 1;
    double real = 1;
};

// Each thread draws from its own, so that strokes can be built side by side, and seeds them before it draws.
// Only the main thread's outlive a run, and they start again at the next.
thread_local Generators state;
[[maybe_unused]] const bool startsAgain = (Platform::staticResets().emplace_back([] { state = {}; }), true);

constexpr int MAX_RAND = 32767;

} // namespace

// A seed of 0 makes `Xor` return 0 from then on, as shifts and exclusive-ors of 0 stay 0.
void SetSeedXor(uint32_t y) {
    state.y = y;
}

uint32_t Xor() {
    uint32_t& y = state.y;
    y ^= y << 13;
    // Signed on purpose: the textbook's logical shift gives another sequence.
    y ^= static_cast<uint32_t>(static_cast<std::int32_t>(y) >> 17);
    y ^= y << 5;
    return y;
}

uint32_t XorMinMax(int min, int delta) {
    // Drawn before the test, so that a `delta` of 0 still advances the generator. In 64 bits the
    // word stays non-negative: with min = -5 and delta = 10, the word 17 gives -5 + 7 = 2. A
    // negative sum wraps and has to be read back as an int.
    const std::int64_t word = Xor();
    return delta == 0 ? 0 : static_cast<uint32_t>(min + word % delta);
}

void SetSeedXorShift(uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
    state.x = x;
    state.y = y;
    state.z = z;
    state.w = w;
}

uint32_t RandXorShift(uint32_t b) {
    const uint32_t t = state.x ^ (state.x << 11);
    // The arguments are computed before any word is stored, so the words move down one place and
    // the new one enters as `w`.
    SetSeedXorShift(state.y, state.z, state.w, state.w ^ (state.w >> 19) ^ t ^ (t >> 8));
    return b == 0 ? 0 : state.w % b;
}

void SetSeed_Int(int seed) {
    state.integer = seed;
}

int Rand_Int32() {
    // Unsigned, because the product is meant to wrap at 32 bits and signed overflow is undefined.
    state.integer = static_cast<int>(214013U * static_cast<uint32_t>(state.integer) + 2531011U);
    return state.integer;
}

int Rand_Int16() {
    // The low bits of such a generator repeat after short periods, so the upper half is used. The
    // mask drops copies of the sign bit. Seed 1 leads to the state 2745024 and the result 41.
    return (Rand_Int32() >> 16) & MAX_RAND;
}

int Rand_Int8() {
    return Rand_Int16() & 255;
}

int Rand_Int4() {
    return Rand_Int16() & 15;
}

int Rand_Int(int max) {
    // The result becomes the new state, so `max` shapes later draws too: from state 1 with max =
    // 10 come 4 and then 3.
    state.integer = max == 0 ? 0 : static_cast<int>((13 * std::int64_t{state.integer} + 1) % max);
    return state.integer;
}

double Randam_Number() {
    return Rand_Int16() / (MAX_RAND + 1.0);
}

double Randam_Number_MinMax(double min, double max) {
    return Lerp(min, max, Randam_Number());
}

void SetSeed_Number(double seed) {
    state.real = seed;
    // The discarded draws are part of the sequence; another count would shift every value after
    // it.
    for (int i = 0; i < 100; ++i)
        LCGRrandom();
}

double LCGRrandom() {
    constexpr double Modulus = 4294967296.0;
    // The state is below 2^32 after the first step and the factor below 2^21, so the product stays
    // under 2^53 and whole states are computed exactly.
    state.real = std::fmod(state.real * 1664525 + 1013904223, Modulus);
    return state.real / Modulus;
}

double Random(double min, double max) {
    return Lerp(min, max, random());
}

double normalRandom() {
    return random();
}

double powerRandom() {
    return std::pow(random(), 2);
}

double powerRandom2() {
    return random() * random();
}

double sqrtRandom() {
    return std::sqrt(random());
}

double plusRandom2() {
    return (random() + random()) / 2;
}

double plusRandom3() {
    return (random() + random() + random()) / 3;
}

int oddsRandom(std::span<const double> weights) {
    if (weights.empty())
        return 0;
    const auto counted = [](double weight) { return std::isnan(weight) ? 0 : weight; };
    double sum = 0;
    for (const double weight : weights)
        sum += counted(weight);
    // A whole number, used up weight by weight. For weights 1 and 3, a draw of 0.6 gives 2; taking
    // off 1 leaves 1, taking off 3 leaves -2, and index 1 is chosen. A weight of 0 cannot turn the
    // rest negative, so it is never chosen.
    double rest = std::trunc(random() * sum);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        rest -= counted(weights[i]);
        if (rest < 0)
            return static_cast<int>(i);
    }
    return -1;
}

double oddsRandom_0(std::span<const double> weights) {
    static constexpr std::array<double, 10> DefaultWeights{5, 10, 10, 20, 10, 8, 5, 0, 10, 20};
    if (weights.empty())
        weights = DefaultWeights;
    return oddsRandom(weights) / static_cast<double>(weights.size());
}

double transRandom4(double balance, double velvet) {
    const double u = random();
    // The fourth root pulls the draw towards `balance` from either side: with 0.5, a draw of
    // 0.03125 becomes 0.25. A `balance` of 1 always takes the first branch, which avoids the
    // division by 0 in the second.
    const double v = u < balance ? std::pow(u / balance, 0.25) * balance
                                 : 1 - std::pow((1 - u) / (1 - balance), 0.25) * (1 - balance);
    return v * (1 - velvet) + u * velvet;
}

double transRandom4_0() {
    return transRandom4(0.5, 0.3);
}

double transRandom4_1() {
    return transRandom4(0.3, 0.6);
}

double transRandom4_2() {
    return transRandom4(1, 0.5);
}

QString HexToBinary(const QString& hex) {
    QString bits;
    // Padding keeps four bits per digit: "3a" gives 00111010. A character that is no hexadecimal
    // digit gives 0000.
    for (const QChar digit : hex)
        bits += QString::number(QString(digit).toInt(nullptr, 16), 2).rightJustified(4, u'0');
    return bits;
}

uint32_t getTimeNow() {
    return static_cast<uint32_t>(Platform::now().toMSecsSinceEpoch());
}

} // namespace UTIL::MathUtil
