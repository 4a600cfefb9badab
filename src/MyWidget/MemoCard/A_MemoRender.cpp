#include "MyWidget/MemoCard/A_MemoRender.h"

#include "CONST/Colors.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Text/Clusters.h"

using namespace Platform;

namespace MyWidget::MemoCard {

void A_MemoRender::SetSize(int width, int height, int lines) {
    size_ = {std::max(1, width), std::max(1, height)};
    lines_ = std::max(1, lines);
}

void A_MemoRender::Resize() {
    const double pitch = static_cast<double>(size_.height()) / lines_;
    TextStyle style{.color = CONST::COLOR::OFFWHITE, .bold = true};
    style.size = std::max(1, toInt(pitch / 1.2));
    style.leading = pitch - style.lineHeight();
    field_.setStyle(style);
    field_.setWordWrap(true);
    field_.setSize(size_.width(), size_.height() + 2 * TextField::Gutter);
}

void A_MemoRender::DrawAt(BitmapData& picture, const QString& text) {
    // A memo can be pages long, so only as much is laid out as could show, were every letter a narrow one.
    const int mostUnits = toInt(lines_ * 5 * size_.width() / field_.style().size) + 32;
    field_.setText(capByClusters(text.left(2 * mostUnits).section('\n', 0, lines_ - 1), mostUnits));
    picture.clear();
    picture.draw(field_, QTransform::fromTranslate(0, -TextField::Gutter));
    // Where native text comes out with red and blue exchanged, they are put back; alpha stays.
    if (isBGR_)
        picture.copyPixels(BitmapData(picture.image().rgbSwapped()), picture.rect(), {});
}

double A_MemoRender::LineHeight() const {
    TextStyle style = field_.style();
    style.leading = 0;
    return TextField(style, QStringLiteral("QQQ")).textHeight();
}

int A_MemoRender::ViewPortHeight(int lines) const {
    return std::max(1, toInt(LineHeight() * std::max(1, lines) + 4));
}

} // namespace MyWidget::MemoCard
