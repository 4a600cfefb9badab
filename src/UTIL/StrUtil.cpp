/*
 * Splits UTF-16 text into characters and code points, and counts the sequences that emoji are
 * built from. The splitter drops lone surrogates, and the pattern counters pass their text through
 * it first. `Count` and `StrToUnicodeArr` work on the raw code units instead.
 */
#include "UTIL/StrUtil.h"

#include <QRegularExpression>

namespace UTIL::StrUtil {

namespace {

int countMatches(const QString& text, const char* pattern) {
    // A lone surrogate would make the whole text unmatchable.
    const QString wellFormed = StrRegToArray(text).join(QString());
    int count = 0;
    // Matches do not overlap: the search goes on behind the end of the last one.
    for (auto matches = QRegularExpression(pattern).globalMatch(wellFormed); matches.hasNext();
         matches.next())
        ++count;
    return count;
}

} // namespace

QStringList StrRegToArray(const QString& text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The index moves on by one unit even after a pair; the low half is then met alone and
        // fails both tests, so it is not added twice.
        if (!text[i].isSurrogate())
            characters.append(text[i]);
        else if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            characters.append(text.mid(i, 2));
    }
    return characters;
}

QStringList StrToCharArray(const QString& text) {
    return StrRegToArray(text);
}

char32_t CharToUnicode(const QString& character) {
    const auto codePoints = character.toUcs4();
    // Gives 0 for an empty string and for more than one code point, as well as for the null
    // character itself.
    return codePoints.size() == 1 ? codePoints.first() : 0;
}

std::vector<char32_t> StrArrToUnicodes(const QString& text) {
    std::vector<char32_t> codePoints;
    for (const QString& character : StrToCharArray(text))
        codePoints.push_back(CharToUnicode(character));
    return codePoints;
}

std::vector<char16_t> StrToUnicodeArr(const QString& text) {
    const std::u16string units = text.toStdU16String();
    return {units.begin(), units.end()};
}

QString StringFromCodePoint(char32_t codePoint) {
    return QStringView(QChar::fromUcs4(codePoint)).toString();
}

int CountSurrogates(const QString& text) {
    // Counts a surrogate pair once, as the pattern works on code points.
    return countMatches(text, R"([\x{10000}-\x{10FFFF}])");
}

int CountVariationSelector(const QString& text) {
    // U+FE0F counts only behind another character, which (?s) allows to be a line break; U+FE0E
    // counts anywhere.
    return countMatches(text, R"((?s).\x{FE0F})") + countMatches(text, R"(\x{FE0E})");
}

int CountKeyCap(const QString& text) {
    return countMatches(text, R"([0-9#*]\x{FE0F}?\x{20E3})");
}

int CountSkinToneModifier(const QString& text) {
    return countMatches(text, R"([\x{1F3FB}-\x{1F3FF}])");
}

int CountReginalFlag(const QString& text) {
    // Pairs are taken from the left, so five regional indicators in a row count as two flags.
    return countMatches(text, R"([\x{1F1E6}-\x{1F1FF}]{2})");
}

int CountZWJSeq(const QString& text) {
    // A whole chain counts once: three characters linked by two joiners give 1.
    return countMatches(text, R"(.(\x{200D}.)+)");
}

int CountTagSeq(const QString& text) {
    // A black flag, its tag letters and the closing cancel tag count as one; without the cancel
    // tag there is no match.
    return countMatches(text, R"(\x{1F3F4}[\x{E0061}-\x{E007A}]+\x{E007F})");
}

int Count(const QString& text) {
    qsizetype digits = 0;
    for (const QChar unit : text)
        digits += QString::number(unit.unicode(), 16).size();
    return static_cast<int>(digits);
}

} // namespace UTIL::StrUtil
