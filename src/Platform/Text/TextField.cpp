/*
 * Lays text out into lines and paints them in a box with optional background and border. The
 * layout is a `TextBlock`, built by `block` when a measurement or a painting first needs it and
 * then kept. Setters that can move a line break or a glyph drop it through `layoutChanged`; the
 * others only report changed content. Several setters in a row therefore cost a single layout.
 */
#include "Platform/Text/TextField.h"

#include "Platform/Text/Fonts.h"

#include <QPainter>

namespace Platform {

/// A text broken into lines of the style's own height.
class TextBlock {
public:
    TextBlock(QString text, const TextStyle& style, std::optional<double> wrapWidth) {
        // A `QTextLayout` holds one paragraph and breaks it at line separators. "\r\n" is replaced
        // first, or it would count as two breaks. Empty text leaves no lines and a size of 0.
        text.replace("\r\n", "\n").replace(u'\r', u'\n').replace(u'\n', QChar::LineSeparator);
        if (text.isEmpty())
            return;
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
        layout_.setText(text);
        layout_.setFont(fontOf(style));
        layout_.setTextOption(option);
        layout_.setFormats(emojiFormats(text));
        layout_.setCacheEnabled(true);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            // Without a wrap width the line is practically endless and only separators break it.
            line.setLineWidth(wrapWidth.value_or(1e6));
            // Lines are spaced by the style, not by the fonts found, and each baseline falls on a
            // whole pixel. For size 20 and leading 2, the third line has its top at 2 * 27 = 54
            // and its baseline at round(54 + 19.6) = 74. The block then ends at 54 + 25 = 79,
            // without leading after the last line.
            const double top = line.lineNumber() * (style.lineHeight() + style.leading);
            line.setPosition({0, std::round(top + style.ascent()) - line.ascent()});
            size_ = {std::max(size_.width(), line.naturalTextWidth()), top + style.lineHeight()};
        }
        layout_.endLayout();
    }

    QSizeF size() const { return size_; }
    int lineCount() const { return layout_.lineCount(); }

    void paint(QPainter& painter, const QRectF& box, Align align) const {
        const double share = align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
        // The first line is drawn even in a box too low for it; later ones only if they start
        // above the bottom. The caller's clip cuts what sticks out.
        for (int i = 0; i < lineCount() && (i == 0 || layout_.lineAt(i).y() < box.height()); ++i) {
            const QTextLine line = layout_.lineAt(i);
            // A line that is too long shows its start.
            const double indent = std::max(0.0, box.width() - line.naturalTextWidth()) * share;
            line.draw(&painter, box.topLeft() + QPointF(indent, 0));
        }
    }

private:
    QTextLayout layout_;
    QSizeF size_{0, 0};
};

TextField::TextField(const TextStyle& style, const QString& text) : text_(text), style_(style) {}

// Defined here, where `TextBlock` is complete, as `unique_ptr` needs that to delete it.
TextField::~TextField() = default;

void TextField::layoutChanged() {
    block_.reset();
    contentChanged();
}

void TextField::setText(const QString& text) {
    if (std::exchange(text_, text) != text)
        layoutChanged();
}

void TextField::setStyle(const TextStyle& style) {
    style_ = style;
    layoutChanged();
}

// The layout holds no text colour; the painter's pen supplies it, so the lines can stay.
void TextField::setTextColor(Rgb color) {
    style_.color = color;
    contentChanged();
}

void TextField::setWidth(double width) {
    width_ = std::max(0.0, width);
    layoutChanged();
}

// Line breaks depend on the width alone, so the layout stays valid.
void TextField::setHeight(double height) {
    height_ = std::max(0.0, height);
    contentChanged();
}

void TextField::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    layoutChanged();
}

void TextField::setBackground(std::optional<Rgb> color) {
    background_ = color;
    contentChanged();
}

void TextField::setBorder(std::optional<Rgb> color) {
    border_ = color;
    contentChanged();
}

const TextBlock& TextField::block() const {
    if (!block_) {
        // Tests whether a width was given, not whether it is above 0. A width of 100 leaves 96 for
        // the lines. It must not come from `contentBounds`, which may itself ask for this block.
        const auto wrapWidth = wordWrap_ && width_ ? std::optional(*width_ - 2 * Gutter) : std::nullopt;
        block_ = std::make_unique<TextBlock>(text_, style_, wrapWidth);
    }
    return *block_;
}

double TextField::textWidth() const {
    return block().size().width();
}

double TextField::textHeight() const {
    return block().size().height();
}

int TextField::numLines() const {
    return block().lineCount();
}

QRectF TextField::contentBounds() const {
    return {0, 0, width_ ? *width_ : textWidth() + 2 * Gutter,
            height_ ? *height_ : textHeight() + 2 * Gutter};
}

void TextField::paintContent(QPainter& painter, const QRectF& /*visible*/) const {
    const QRectF box = contentBounds();
    painter.save();
    if (background_)
        painter.fillRect(box, toQColor(*background_));
    if (border_) {
        painter.setPen(QPen(toQColor(*border_), 0));
        // The pen is one device pixel wide whatever the scale; unscaled, the half-pixel inset
        // keeps it inside the box.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The clip is set in device pixels, rounded outwards, so that pixels the box covers only
    // partly still show text. It narrows any clip already there, and `restore` lifts it.
    const QRect pixels = painter.transform().mapRect(box).toAlignedRect();
    const QTransform matrix = painter.transform();
    painter.resetTransform();
    painter.setClipRect(pixels, Qt::IntersectClip);
    painter.setTransform(matrix);
    painter.setPen(toQColor(style_.color));
    block().paint(painter, box.adjusted(Gutter, Gutter, -Gutter, -Gutter), style_.align);
    painter.restore();
}

} // namespace Platform
