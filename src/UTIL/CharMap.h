#pragma once

#include "Platform/Core/Run.h"
#include "Platform/Display/BitmapData.h"

#include <array>

namespace UTIL {

/// White pixels on nothing. Each pair of hexadecimal digits is a column, its lowest bit at the top.
Platform::BitmapData hex2bmp(const QString& hex, int height = 8, int scale = 1);

/// The 5 × 8 pixel font, in white, for the codes 32 to 127. Small letters show as capitals.
class CharMap {
public:
    static constexpr int fontWidth = 5;
    static constexpr int fontHeight = 8;
    using Glyphs = std::array<Platform::BitmapData, 96>;

    static CharMap& getInstance() { return Platform::perRun<CharMap>(); }

    /// A character outside the font shows as a blank. The pixels are shared: do not draw into them.
    Platform::BitmapData GetCharBmpOf(QChar character) const;
    Platform::BitmapData GetCharBmpOf(const QString& text) const;
    /// Null beyond the last slot.
    Platform::BitmapData GetCharBmpAt(unsigned index) const;
    void SetCharBmpAt(unsigned index, const Platform::BitmapData& glyph);
    const Glyphs& map() const { return glyphs_; }

private:
    friend Platform::PerRun;
    CharMap();

    Glyphs glyphs_;
};

} // namespace UTIL
