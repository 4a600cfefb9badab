#include "Platform/Text/Clusters.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Platform {

namespace {

/// One a thread, for its whole life: opening one costs more than reading a label, and one holds the text it
/// reads. Texts are laid out on other threads than the UI's too.
UBreakIterator* clusterFinder() {
    thread_local const auto finder = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status);
        return std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)>(
            U_SUCCESS(status) ? opened : nullptr, ubrk_close);
    }();
    return finder.get();
}

/// Where each cluster begins, and the end of the text. Qt 6.4's own finder cuts a flag in two when it follows
/// some emoji, such as 💛, so ICU decides.
std::vector<qsizetype> boundaries(const QString& text) {
    std::vector<qsizetype> found{0};
    UBreakIterator* finder = clusterFinder();
    UErrorCode status = U_ZERO_ERROR;
    if (finder) {
        ubrk_setText(finder, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()),
                     &status);
    }
    // Not to be expected; the text then counts as one cluster, which keeps it whole.
    if (!finder || U_FAILURE(status)) {
        found.push_back(text.size());
        return found;
    }
    for (int32_t end = ubrk_next(finder); end != UBRK_DONE; end = ubrk_next(finder))
        found.push_back(end);
    return found;
}

} // namespace

QStringList clusters(const QString& text) {
    QStringList result;
    const std::vector<qsizetype> ends = boundaries(text);
    for (std::size_t i = 1; i < ends.size(); ++i)
        result.append(text.mid(ends[i - 1], ends[i] - ends[i - 1]));
    return result;
}

QString capByClusters(const QString& text, int maxUnits) {
    if (text.size() <= maxUnits)
        return text;
    const std::vector<qsizetype> ends = boundaries(text);
    const auto past = std::upper_bound(ends.begin(), ends.end(), std::max<qsizetype>(maxUnits, 0));
    return text.left(*std::prev(past));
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
