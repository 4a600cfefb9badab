#include "Typesetter.h"

#include "Picture.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Painter {
namespace {

constexpr QChar ZeroWidthSpace(0x200B);

// Texts are shaped once at this size and scaled to every cell size.
constexpr int ShapingSize = 256;

// The height of capitals and digits, in ems. A line is placed by this band, whatever letters it has.
constexpr double CapHeight = 0.714;
constexpr double XHeight = 0.536;

// A line that would have to be condensed more than this gets smaller letters as well.
constexpr double MostCondensed = 0.74;

QString hanVariant(const QString& language) {
    if (language.startsWith(u"ko"))
        return "KR";
    if (language == u"zh-TW")
        return "TC";
    if (language == u"zh-HK")
        return "HK";
    return language.startsWith(u"zh") ? "SC" : "JP";
}

bool isEastAsian(QChar c) {
    return c.unicode() >= 0x2E80;
}

QString familyOf(QChar c, const TextStyle& style) {
    const QString base =
        style.face == Face::Serif || style.face == Face::SerifBold ? "Noto Serif" : "Noto Sans";
    if (c.script() == QChar::Script_Thai)
        return base + " Thai";
    return isEastAsian(c) ? base + " CJK " + hanVariant(style.language) : base;
}

// Adds a text of one family to `outline` at `x`, and answers its advance.
double addRun(QPainterPath& outline, double x, const QString& text, const QString& family,
              const TextStyle& style) {
    QFont font(family);
    font.setPixelSize(ShapingSize);
    font.setBold(style.face == Face::SansBold || style.face == Face::SerifBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // A stand-in from some other installed font would make the pictures differ between machines.
    font.setStyleStrategy(QFont::NoFontMerging);
    if (style.tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.tracking * ShapingSize);

    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (face.familyName() != family)
            throw Failure("the font " + family + " is not installed");
        if (glyphs.contains(0U))
            throw Failure(family + " lacks a character of \"" + text + '"');
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            outline.addPath(
                face.pathForGlyph(glyphs[i]).translated(positions[i] + QPointF(x, -line.ascent())));
    }
    return line.cursorToX(static_cast<int>(text.size()));
}

// One line in ems, with its baseline at y = 0.
struct Line {
    QPainterPath outline;
    QRectF ink;
};

Line shape(const QString& text, const TextStyle& style) {
    QPainterPath outline;
    double x = 0;
    for (qsizetype start = 0, end = 0; start < text.size(); start = end) {
        const QString family = familyOf(text[start], style);
        while (end < text.size() && familyOf(text[end], style) == family)
            ++end;
        x += addRun(outline, x, text.mid(start, end - start), family, style);
    }
    outline = QTransform::fromScale(1.0 / ShapingSize, 1.0 / ShapingSize).map(outline);
    return {outline, outline.boundingRect()};
}

Line shaped(QString text, const TextStyle& style) {
    thread_local QHash<QString, Line> cache;
    text = text.remove(ZeroWidthSpace).trimmed();
    const QString key = QString("%1 %2 %3 ")
                            .arg(hanVariant(style.language))
                            .arg(static_cast<int>(style.face))
                            .arg(style.tracking) +
                        text;
    auto found = cache.constFind(key);
    if (found == cache.constEnd())
        found = cache.insert(key, shape(text, style));
    return *found;
}

using Lines = std::vector<Line>;

double widthOf(const Lines& lines) {
    double width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.ink.width());
    return width;
}

bool mayBreakAfter(QChar c) {
    return c == u' ' || c == ZeroWidthSpace || c == u'-' || c == u'/';
}

// The narrowest way to set the text in at most `count` lines.
Lines balanced(const QString& text, int count, const TextStyle& style) {
    Lines best{shaped(text, style)};
    for (qsizetype i = 1; count > 1 && i + 1 < text.size(); ++i) {
        if (!mayBreakAfter(text[i]))
            continue;
        Lines lines = balanced(text.mid(i + 1), count - 1, style);
        lines.insert(lines.begin(), shaped(text.left(i + 1), style));
        if (widthOf(lines) < widthOf(best))
            best = std::move(lines);
    }
    return best;
}

Lines wrapped(const QString& text, double width, const TextStyle& style) {
    Lines lines = balanced(text, 1, style);
    for (int count = 2; count <= style.maxLines && widthOf(lines) * style.size > width; ++count)
        lines = balanced(text, count, style);
    return lines;
}

// Stands in for hinting: the vertical scale nearest to `size` that ends the letters on a pixel's edge.
double crispSize(double size, const QString& text) {
    if (std::ranges::any_of(text, isEastAsian))
        return size;
    const bool hasSmallLetters =
        std::ranges::any_of(text, [](QChar c) { return c.isLower() || c.script() == QChar::Script_Thai; });
    const double height = hasSmallLetters ? XHeight : CapHeight;
    return std::max(1.0, std::round(size * height)) / height;
}

QPainterPath stacked(const Lines& lines, const QRectF& box, const TextStyle& style, QSizeF scale,
                     double lineHeight) {
    const double below = lineHeight * static_cast<double>(lines.size() - 1);
    const double cap = CapHeight * style.size;
    // Text at the top or the bottom leaves room for accents and descenders, whether it has any or not.
    double baseline = box.center().y() + (cap - below) / 2;
    const bool square = QStringList{"ja", "ko", "zh"}.contains(style.language.left(2));
    if (style.align & Qt::AlignTop)
        baseline = box.top() + (square ? 0.88 : 0.97) * style.size;
    else if (style.align & Qt::AlignBottom)
        baseline = box.bottom() - (square ? 0.14 : 0.26) * style.size - below;
    baseline = std::round(baseline);

    QPainterPath block;
    block.setFillRule(Qt::WindingFill);
    for (const Line& line : lines) {
        const double slack = box.width() - line.ink.width() * scale.width();
        const double indent = style.align & Qt::AlignLeft    ? 0
                              : style.align & Qt::AlignRight ? slack
                                                             : slack / 2;
        const double x = box.left() + indent - line.ink.left() * scale.width();
        block.addPath(QTransform(scale.width(), 0, 0, scale.height(), x, baseline).map(line.outline));
        baseline += lineHeight;
    }
    return block;
}

// Moves tall accents and deep descenders inside the box: by whole pixels where that is enough.
QPainterPath keptInside(const QPainterPath& block, const QRectF& box) {
    const QRectF ink = block.boundingRect();
    const double mostUp = box.top() - ink.top();
    const double mostDown = box.bottom() - ink.bottom();
    if (std::ceil(mostUp) <= std::floor(mostDown))
        return block.translated(0, std::clamp(0.0, std::ceil(mostUp), std::floor(mostDown)));
    if (mostUp <= mostDown)
        return block.translated(0, std::clamp(0.0, mostUp, mostDown));
    const double scale = box.height() / ink.height();
    return QTransform(1, 0, 0, scale, 0, box.top() - ink.top() * scale).map(block);
}

} // namespace

QPainterPath typeset(const QString& text, const QRectF& box, const TextStyle& style) {
    if (text.isEmpty())
        return {};
    const Lines lines = wrapped(text, box.width(), style);
    const double across = std::min(style.size, box.width() / widthOf(lines));
    const double down = crispSize(std::min(style.size, across / MostCondensed), text);
    return keptInside(stacked(lines, box, style, {across, down}, std::round(style.lineHeight)), box);
}

double smallPrintSize(int s) {
    return 2.4 + 0.096 * s;
}

} // namespace Painter
