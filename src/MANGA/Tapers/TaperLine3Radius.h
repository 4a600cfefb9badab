#pragma once

#include "MyDataClass/Ink.h"

#include <QPainterPath>

#include <span>

namespace MANGA::Tapers {

/// Turns a stroke into its outline: circles along a smooth centre line and the bands between them, with rough
/// edges and end caps.
///
/// The roughness comes from a fixed noise table and from `MathUtil::Xor`, in a fixed order. Seed both just
/// before, and a stored stroke looks the same every time. Both are read per thread.
class TaperLine3Radius {
public:
    static constexpr int PERLIN_SIZE = 256;
    /// Smaller radii count as this.
    static constexpr double MinRadius = 0.5;

    /// Sets where the noise table is read next, on this thread. The table itself is made at the first call:
    /// make that on the main thread before others convert.
    static void Reset(std::uint32_t seed = 0);
    /// A path to fill by non-zero winding, from one radius per point and `samples` circles per segment.
    /// Fewer than two points, or no radius, give an empty one.
    static QPainterPath Convert(std::span<const MyDataClass::InkPoint> points, std::span<const double> radii,
                                int samples = 20);
};

} // namespace MANGA::Tapers
