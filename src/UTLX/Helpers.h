#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace UTLX {

/// Unlike `std::clamp` it accepts crossed limits, where `max` is tested first, and passes NaN through.
constexpr double clamp(double v, double min, double max) {
    return v > max ? max : v < min ? min : v;
}

constexpr int clampInt(int v, int min, int max) {
    return v > max ? max : v < min ? min : v;
}

constexpr int red(std::uint32_t color) {
    return static_cast<int>((color >> 16) & 255);
}

constexpr int green(std::uint32_t color) {
    return static_cast<int>((color >> 8) & 255);
}

constexpr int blue(std::uint32_t color) {
    return static_cast<int>(color & 255);
}

/// No channel is masked: one above 255 spills into the next.
constexpr std::uint32_t hex2rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
}

template <class Collection, class Value>
bool contains(const Collection& collection, const Value& value) {
    return std::find(std::begin(collection), std::end(collection), value) != std::end(collection);
}

/// Lists, texts and records are values, so a copy is already independent.
template <class Value>
Value clone(const Value& value) {
    return value;
}

/// Where warnings would go; the app shows none.
template <class Value>
void warn(const Value& /*value*/) {}

} // namespace UTLX
