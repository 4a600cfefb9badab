#pragma once

#include "Platform/Display/Color.h"

#include <array>
#include <variant>
#include <vector>

class QImage;

/// Lengths are in stage pixels whatever the object's scale, angles in degrees clockwise from the right.
/// A blur is the full width of a box blur, applied `quality` times. Strength multiplies the blurred alpha
/// and clamps it, so a strong glow is a hard outline.
namespace Platform {

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;
};

struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

/// The defaults are the app's standard shadow.
struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    Rgb color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
};

/// An inner bevel.
struct BevelFilter {
    double distance = 4;
    double angle = 45;
    Rgb highlightColor = 0xFFFFFF;
    double highlightAlpha = 1;
    Rgb shadowColor = 0x000000;
    double shadowAlpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
};

/// Four rows (red, green, blue, alpha) of four multipliers and an offset.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Turns the hue by degrees, keeping luminance, and adds `brightness` to each colour channel.
    static ColorMatrixFilter adjusted(double hue, double brightness);
    static ColorMatrixFilter from(const ColorTransform& transform);
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, BevelFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// Filters a premultiplied image in place, within its own bounds.
void applyFilter(QImage& image, const Filter& filter);
/// How many pixels the filters can reach beyond what they are applied to.
int reachOf(const Filters& filters);

} // namespace Platform
