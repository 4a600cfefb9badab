/*
 * Glyph bitmaps are turned into rows of text so that a failure shows the picture, and strings
 * mixing surrogate pairs, lone surrogates and emoji sequences check how text is split and counted.
 */
#include "UTIL/CharMap.h"
#include "UTIL/StrUtil.h"
#include "support/TestDevice.h"

#include <gmock/gmock.h>

using namespace UTIL;

namespace {

QStringList rowsOf(const Platform::BitmapData& bitmap) {
    QStringList rows(bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x)
            rows[y] += bitmap.pixel(x, y) == 0xFFFFFFFF ? u'#' : u'.';
    }
    return rows;
}

} // namespace

TEST(CharMap, GlyphsStandUprightAndSmallLettersAreCapitals) {
    Testing::TestDevice device;
    const CharMap& font = CharMap::getInstance();
    EXPECT_EQ(rowsOf(font.GetCharBmpOf("F")),
              (QStringList{"#####", "#....", "#....", "####.", "#....", "#....", "#....", "....."}));
    EXPECT_TRUE(font.GetCharBmpOf("f") == font.GetCharBmpOf("F"));
    for (const char* outside : {"\n", "é", ""})
        EXPECT_TRUE(font.GetCharBmpOf(outside) == font.GetCharBmpOf(" ")) << outside;
    // Two digits make a column, scaled by 2, lowest bit on top: 01 fills rows 0 and 1, zz stays
    // blank, 02 starts at row 2, where the height of 3 cuts it, and the odd f is dropped.
    EXPECT_EQ(rowsOf(hex2bmp("01zz02f", 3, 2)), (QStringList{"##....", "##....", "....##"}));
}

TEST(StrUtil, SplitsByCodePoints) {
    const QString text = "😀a" + QString(QChar(0xD83D)) + "é";
    EXPECT_THAT(StrUtil::StrArrToUnicodes(text), testing::ElementsAre(U'😀', U'a', U'é'));
    EXPECT_EQ(StrUtil::CharToUnicode("ab"), U'\0');
    EXPECT_EQ(StrUtil::StringFromCodePoint(0x1F600), "😀");
    EXPECT_EQ(StrUtil::Count(text), 16);
}

TEST(StrUtil, CountsThePartsOfEmojiSequences) {
    const QString text = "1\uFE0F\u20E3 👍🏽 🇯🇵🇫🇷 👩\u200D👩\u200D👧 "
                         "🏴\U000E0067\U000E0062\U000E007F" +
                         QString(QChar(0xDC00));
    // Pairs count, not halves: 2 for the thumb and its tone, 4 for the flags, 3 for the family and
    // 4 for the tagged flag; the lone 0xDC00 adds nothing.
    EXPECT_EQ(StrUtil::CountSurrogates(text), 13);
    EXPECT_EQ(StrUtil::CountVariationSelector(text), 1);
    EXPECT_EQ(StrUtil::CountKeyCap(text), 1);
    EXPECT_EQ(StrUtil::CountSkinToneModifier(text), 1);
    EXPECT_EQ(StrUtil::CountReginalFlag(text), 2);
    EXPECT_EQ(StrUtil::CountZWJSeq(text), 1);
    EXPECT_EQ(StrUtil::CountTagSeq(text), 1);
}
