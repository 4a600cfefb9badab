#include "Platform/Text/Clusters.h"

#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

namespace Platform {

QStringList clusters(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > start; end = finder.toNextBoundary()) {
        result.append(text.mid(start, end - start));
        start = end;
    }
    return result;
}

QString capByClusters(const QString& text, int maxUnits) {
    if (text.size() <= maxUnits)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::max(maxUnits, 0));
    return text.left(finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary());
}

QString withoutLastCluster(const QString& text) {
    return capByClusters(text, static_cast<int>(text.size()) - 1);
}

bool isEmoji(QStringView cluster) {
    constexpr QChar AsText(0xFE0E);
    constexpr QChar AsEmoji(0xFE0F);
    constexpr QChar Keycap(0x20E3);
    if (cluster.isEmpty() || cluster.contains(AsText))
        return false;
    const bool isPair = cluster.size() > 1 && cluster[0].isHighSurrogate();
    const auto first =
        static_cast<UChar32>(isPair ? QChar::surrogateToUcs4(cluster[0], cluster[1]) : cluster[0].unicode());
    if (!u_hasBinaryProperty(first, UCHAR_EMOJI))
        return false;
    // Phones show symbols such as a bare sun or heart in colour too, but not punctuation, arrows and squares.
    const bool isSymbol = first >= 0x2600 || (first >= 0x2300 && first < 0x2400);
    return isSymbol || u_hasBinaryProperty(first, UCHAR_EMOJI_PRESENTATION) || cluster.contains(AsEmoji) ||
           cluster.contains(Keycap);
}

} // namespace Platform
