#pragma once

#include <QStringList>

#include <vector>

/// Takes texts apart for the emoji scene's diagnostic log.
namespace UTIL::StrUtil {

/// One text for each code point; lone surrogates are dropped.
QStringList StrToCharArray(const QString& text);
QStringList StrRegToArray(const QString& text);
/// 0 unless the text is exactly one code point.
char32_t CharToUnicode(const QString& character);
std::vector<char32_t> StrArrToUnicodes(const QString& text);
/// The UTF-16 units.
std::vector<char16_t> StrToUnicodeArr(const QString& text);
QString StringFromCodePoint(char32_t codePoint);

int CountSurrogates(const QString& text);
int CountVariationSelector(const QString& text);
int CountKeyCap(const QString& text);
int CountSkinToneModifier(const QString& text);
int CountReginalFlag(const QString& text);
int CountZWJSeq(const QString& text);
int CountTagSeq(const QString& text);
/// The number of hexadecimal digits that the UTF-16 units take, without leading zeros.
int Count(const QString& text);

} // namespace UTIL::StrUtil
