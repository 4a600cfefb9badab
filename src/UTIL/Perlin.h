#pragma once

/// Improved Perlin noise, from 0 to 1. `Init` comes first.
namespace UTIL::Perlin {

/// A `repeat` above 0 wraps the coordinates.
void Init(int repeat = -1, int seed = 0);
double Calc(double x, double y, double z);
double CreateOctavePerlin(double x, double y, double z, int octaves, double persistence);
double grad(int hash, double x, double y, double z);

} // namespace UTIL::Perlin
