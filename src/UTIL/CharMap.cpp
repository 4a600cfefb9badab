/*
 * Renders a small bitmap font from hexadecimal column codes and hands out its glyphs. The
 * constructor fills all the slots once; a lookup by text goes through the one by character, and
 * that through the one by index, whose null result turns into the blank.
 */
#include "UTIL/CharMap.h"

namespace UTIL {

using Platform::BitmapData;

namespace {

constexpr unsigned FirstCode = 32;

// From the space to the underscore.
constexpr std::array<const char*, 64> GlyphCodes{
    "0000000000", "00005f0000", "0003000300", "143e143e14", "242a7f2a12", "4c2c106864", "3649592650",
    "0000030000", "001c224100", "0041221c00", "22143e1422", "08083e0808", "0050300000", "0808080808",
    "0060600000", "2010080402", "3e5149453e", "00427f4000", "4261514946", "2241494936", "3824227f20",
    "4f49494931", "3e49494932", "0301710907", "3649494936", "264949493e", "0036360000", "0056360000",
    "0814224100", "1414141414", "0041221408", "0201510906", "3e4159551e", "7c2221227c", "7f49494936",
    "3e41414122", "7f4141423c", "7f49494941", "7f09090901", "3e4149493a", "7f0808087f", "00417f4100",
    "2040413f01", "7f08142241", "7f40404040", "7f020c027f", "7f0408107f", "3e4141413e", "7f09090906",
    "3e4151215e", "7f09192946", "2649494932", "01017f0101", "3f4040403f", "1f2040201f", "1f601c601f",
    "6314081463", "0708700807", "6151494543", "00007f4100", "0204081020", "00417f0000", "0002010200",
    "4040404040"};

} // namespace

// Two digits make a column, so an odd last digit is dropped. `height` is in pixels of the finished
// bitmap, while the width grows with `scale`.
BitmapData hex2bmp(const QString& hex, int height, int scale) {
    const int columns = static_cast<int>(hex.size() / 2);
    BitmapData bitmap(columns * scale, height);
    for (int column = 0; column < columns; ++column) {
        const unsigned bits = hex.mid(qsizetype{2} * column, 2).toUInt(nullptr, 16);
        // Stops once no set bit is left: 5f, binary 1011111, fills rows 0 to 4 and row 6. A pair
        // that does not parse reads as 0 and leaves its column empty.
        for (int row = 0; bits >> row != 0; ++row) {
            if ((bits >> row & 1) != 0)
                bitmap.fillRect({column * scale, row * scale, scale, scale}, 0xFFFFFFFF);
        }
    }
    return bitmap;
}

CharMap::CharMap() {
    // Ascending order matters, as slots 64 to 95 copy slots 32 to 63, filled earlier. Slot 65, for
    // the code 97 of 'a', takes slot 33, 'A'.
    for (std::size_t i = 0; i < glyphs_.size(); ++i)
        glyphs_[i] = i < GlyphCodes.size() ? hex2bmp(GlyphCodes[i]) : glyphs_[i - ('a' - 'A')];
}

BitmapData CharMap::GetCharBmpOf(QChar character) const {
    // A code below 32 wraps around to a huge unsigned index and so fails the same range test as
    // one that is too large.
    const BitmapData glyph = GetCharBmpAt(character.unicode() - FirstCode);
    return glyph ? glyph : glyphs_.front();
}

BitmapData CharMap::GetCharBmpOf(const QString& text) const {
    return GetCharBmpOf(text.isEmpty() ? QChar() : text.front());
}

BitmapData CharMap::GetCharBmpAt(unsigned index) const {
    return index < glyphs_.size() ? glyphs_[index] : BitmapData();
}

void CharMap::SetCharBmpAt(unsigned index, const BitmapData& glyph) {
    if (index < glyphs_.size())
        glyphs_[index] = glyph;
}

} // namespace UTIL
