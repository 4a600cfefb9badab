/*
 * Computes gradient noise by hashing the eight corners of the lattice cell around a point and
 * blending their contributions. `Init` fills a table and a period shared by all callers, so
 * calling it again changes every later result. `Calc` splits each coordinate into an `Axis`, and
 * the octave version adds up `Calc` at doubling frequencies.
 */
#include "UTIL/Perlin.h"

#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"
#include "UTIL/MathUtil.h"

#include <array>

namespace UTIL::Perlin {

using MathUtil::Lerp;

namespace {

// From Ken Perlin's "Improving Noise" (2002).
constexpr std::array<std::uint8_t, 256> Permutation{
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

struct Lattice {
    // Indexed by an entry, at most 255, plus a lattice line, at most 256. The largest index is
    // thus 511, and no lookup needs a wrap of its own.
    std::array<std::uint8_t, 512> table{};
    int period = 256;
};

Lattice lattice = Platform::firstValue(&lattice);

/// One coordinate: the lattice lines on both sides of it, and how far it lies from the first.
struct Axis {
    explicit Axis(double value) {
        const int period = lattice.period;
        if (period > 0)
            value = std::fmod(value, period);
        const int cell = Platform::toInt(value) & 255;
        lines = {cell, period > 0 ? (cell + 1) % period : cell + 1};
        fraction = value - std::trunc(value);
        // The curve 6t^5 - 15t^4 + 10t^3 is flat at 0 and 1, so neighbouring cells meet without a
        // crease.
        fade = fraction * fraction * fraction * (fraction * (fraction * 6 - 15) + 10);
    }

    std::array<int, 2> lines;
    double fraction;
    double fade;
};

} // namespace

void Init(int repeat, int seed) {
    lattice.period = repeat;
    // The seed rotates the permutation, and the second half of the table repeats the first. Seeds
    // 256 apart give the same noise; a negative seed works because 2^32 is a multiple of 256, so
    // -1 acts as 255.
    for (unsigned i = 0; i < lattice.table.size(); ++i)
        lattice.table[i] = Permutation[(i + static_cast<unsigned>(seed)) % Permutation.size()];
}

double grad(int hash, double x, double y, double z) {
    // The low four bits pick two coordinates and their signs, which amounts to a dot product with
    // a gradient. Hash 5 gives -x + z, and hash 14 gives y - x.
    const int k = hash & 15;
    const double first = k < 8 ? x : y;
    const double second = k < 4 ? y : k == 12 || k == 14 ? x : z;
    return ((k & 1) != 0 ? -first : first) + ((k & 2) != 0 ? -second : second);
}

double Calc(double x, double y, double z) {
    const Axis a(x);
    const Axis b(y);
    const Axis c(z);
    const auto& table = lattice.table;
    const auto corner = [&](int i, int j, int k) {
        const int hash = table[table[table[a.lines[i]] + b.lines[j]] + c.lines[k]];
        // The offsets use the corner number and not the wrapped line, so distances stay right
        // across the seam of a period.
        return grad(hash, a.fraction - i, b.fraction - j, c.fraction - k);
    };
    const auto edge = [&](int j, int k) { return Lerp(corner(0, j, k), corner(1, j, k), a.fade); };
    const auto face = [&](int k) { return Lerp(edge(0, k), edge(1, k), b.fade); };
    // Moves the noise from around 0 to around one half. On a lattice point the only corner that
    // counts has zero offsets, so the result there is exactly 0.5.
    return (Lerp(face(0), face(1), c.fade) + 1) / 2;
}

double CreateOctavePerlin(double x, double y, double z, int octaves, double persistence) {
    double frequency = 1;
    double amplitude = 1;
    double total = 0;
    double weight = 0;
    for (int i = 0; i < octaves; ++i) {
        total += Calc(x * frequency, y * frequency, z * frequency) * amplitude;
        // The sum of the amplitudes brings the total back to the range of a single octave: with a
        // persistence of 0.5, three octaves are divided by 1.75. Without octaves the result is 0 /
        // 0, not a number.
        weight += amplitude;
        amplitude *= persistence;
        frequency *= 2;
    }
    return total / weight;
}

} // namespace UTIL::Perlin
