#pragma once

#include "Platform/Display/DisplayObject.h"
#include "Platform/Text/TextStyle.h"

namespace Platform {

class TextBlock;

/// Static text in a box, for the display tree and for `BitmapData::draw`. The text starts `Gutter` pixels
/// inside the box and is cut at its edges. Like a shape, it leaves input to its container.
class TextField : public DisplayObject {
public:
    static constexpr double Gutter = 2;

    explicit TextField(const TextStyle& style = {}, const QString& text = {});
    ~TextField() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setTextColor(Rgb color);

    /// The box fits the text until it is given a width or a height. These size the box; they do not scale.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setSize(double width, double height);
    /// Breaks lines at the box's width. Line feeds always break.
    void setWordWrap(bool wrap);
    void setBackground(std::optional<Rgb> color);
    void setBorder(std::optional<Rgb> color);

    /// Of the laid-out text, without the gutter; 0 for no text.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

protected:
    QRectF contentBounds() const override;
    void paintContent(QPainter& painter, const QRectF& visible) const override;

private:
    const TextBlock& block() const;
    void layoutChanged();

    QString text_;
    TextStyle style_;
    std::optional<double> width_;
    std::optional<double> height_;
    bool wordWrap_ = false;
    std::optional<Rgb> background_;
    std::optional<Rgb> border_;
    mutable std::unique_ptr<TextBlock> block_;
};

} // namespace Platform
