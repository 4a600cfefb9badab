/*
 * Composes the text glyph by glyph into one bitmap, tints it and shows it with two glows and a
 * shadow. `Resize` does all of this from `text_` and the present cell size, so a new text must be
 * stored before it is called.
 */
#include "MyScene/InkPanel/Pad/C_DateLabel.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "UTIL/CharMap.h"

using namespace CONST;
using namespace Platform;
using UTIL::CharMap;

namespace MyScene::InkPanel {

C_DateLabel::C_DateLabel(const QString& name, const QString& text) : text_(text) {
    Sprite::setName(name);
    setInputEnabled(false);
    setChildrenInputEnabled(false);
    addChild(picture_);
    C_DateLabel::Resize();
}

void C_DateLabel::UpdateLabel(const QString& text) {
    text_ = text;
    Resize();
}

void C_DateLabel::Resize() {
    // A dot is 10 by 12 units, and 16 dots in height make 192 units, just one cell.
    const double unit = MyClass::App::CellSize() / 192.0;
    const QSizeF dot(10 * unit, 12 * unit);
    BitmapData pixels((CharMap::fontWidth + 1) * static_cast<double>(text_.size()) * dot.width(),
                      16 * dot.height());
    double x = 0;
    // Only the first gap is two dots wide. Of two characters the second starts at `fontWidth` + 2
    // and so ends at 2 * `fontWidth` + 2, exactly the width of the bitmap.
    int gap = 2;
    for (const QChar character : std::as_const(text_)) {
        pixels.draw(CharMap::getInstance().GetCharBmpOf(character),
                    scaleThenMove(dot.width(), dot.height(), x, 0), {.smooth = false});
        x += (CharMap::fontWidth + std::exchange(gap, 1)) * dot.width();
    }
    pixels.colorTransform(ColorTransform::tint(_colors::logo_brown));
    picture_.setBitmapData(pixels);

    const auto glow = [unit](Rgb color, double alpha) {
        return GlowFilter{
            .color = color, .alpha = alpha, .blurX = 8 * unit, .blurY = 8 * unit, .strength = 16 * unit};
    };
    picture_.setFilters({glow(COLOR::OFFWHITE, 1), glow(COLOR::BLACK, 0.8), DropShadowFilter{}});
}

} // namespace MyScene::InkPanel
