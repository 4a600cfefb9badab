#include "Platform/Text/Fonts.h"

#include "Platform/Core/Host.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Text/Clusters.h"

#include <QLocale>

namespace Platform {

namespace {

const QString EmojiFamily = QStringLiteral("Noto Color Emoji");

/// The same Han character is written differently from region to region.
QString hanFamily() {
    const QLocale locale(host().languages.value(0));
    if (locale.language() == QLocale::Korean)
        return "Noto Sans CJK KR";
    if (locale.language() != QLocale::Chinese)
        return "Noto Sans CJK JP";
    if (locale.script() != QLocale::TraditionalHanScript)
        return "Noto Sans CJK SC";
    return locale.territory() == QLocale::Taiwan ? "Noto Sans CJK TC" : "Noto Sans CJK HK";
}

QStringList familiesOf(const QString& family) {
    QStringList families{"Noto Sans", hanFamily(), "Noto Sans Thai"};
    if (family == "_serif")
        families.prepend("Noto Serif");
    else if (family == "_typewriter")
        families.prepend("Liberation Mono");
    else if (!family.isEmpty() && family != "_sans" && family != EmojiFamily)
        families.prepend(family);
    return families;
}

} // namespace

QFont fontOf(const TextStyle& style, double density) {
    QFont font(familiesOf(style.family));
    font.setPixelSize(std::max(1, roundToInt(style.size / density)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    // Text goes into transparent pictures and is scaled there: no colour fringes, no snapped advances.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QList<QTextLayout::FormatRange> emojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const QString& cluster : clusters(text)) {
        const int length = static_cast<int>(cluster.size());
        if (isEmoji(cluster)) {
            QTextCharFormat format;
            format.setFontFamilies({EmojiFamily});
            format.setFontWeight(QFont::Normal);
            format.setFontItalic(false);
            // Or Qt would fetch the selector inside a keycap from another font, and the sequence would fall
            // apart.
            format.setFontStyleStrategy(QFont::NoFontMerging);
            ranges.append({start, length, format});
        }
        start += length;
    }
    return ranges;
}

Qt::Alignment alignmentOf(Align align) {
    return align == Align::Left ? Qt::AlignLeft : align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace Platform
