#include "MyScene/Credit/Buttons.h"

#include "CONST/Const.h"
#include "MyShape/SceneIcons.h"
#include "MyShape/ToolIcons.h"
#include "TILE/Tiles.h"
#include "UTIL/CharMap.h"

using namespace Platform;
using UTIL::CharMap;

namespace MyScene::Credit {
namespace {

void drawLetter(BitmapData& target, QChar letter, int x, QSize dot, Rgb color) {
    target.draw(CharMap::getInstance().GetCharBmpOf(letter), scaleThenMove(dot.width(), dot.height(), x),
                {.smooth = false, .colorTransform = ColorTransform::tint(color)});
}

/// White, in the pixel font, with one dot between the letters.
BitmapData pixelText(const QString& text, QSize dot) {
    const int advance = (CharMap::fontWidth + 1) * dot.width();
    const int length = static_cast<int>(text.size());
    BitmapData picture(advance * length, CharMap::fontHeight * dot.height());
    for (int i = 0; i < length; ++i)
        drawLetter(picture, text[i], i * advance, dot, 0xFFFFFF);
    return picture;
}

GlowFilter outline(Rgb color, double alpha = 1) {
    return {.color = color, .alpha = alpha, .blurX = 8, .blurY = 8, .strength = 16};
}

} // namespace

FramedButton::FramedButton(int c, double cellsHigh, bool checked) : size_(5.5 * c, cellsHigh * c) {
    graphics().lineStyle(11.0 * c / 96, 0x333333);
    if (checked)
        graphics().beginBitmapFill(TILE::TileDot03(70, 90, 0, 0xF06292, 0xF8BBD0));
    else
        graphics().beginFill(0xFF80C0);
    graphics().drawRoundRect(0, 0, size_.width(), size_.height(), c / 6.0);
    graphics().endFill();
    graphics().lineStyle(5.0 * c / 96, 0xFEFEF4);
    graphics().drawRoundRect(0, 0, size_.width(), size_.height(), c / 6.0);
}

void FramedButton::centre(DisplayObject& part, double shift) {
    part.setPosition((size_.width() - part.width()) / 2,
                     (size_.height() - part.height()) / 2 + shift * part.height());
    addChild(part);
}

QuitButton::QuitButton(int c) : FramedButton(c, 2.5, false) {
    constexpr QSize Dot(7, 6);
    const QString word = "QUIT";
    BitmapData picture(168, 48);
    int x = 0;
    for (const QChar letter : word) {
        drawLetter(picture, letter, x, Dot, 0xB260E8);
        // The tail of the Q needs a dot more.
        x += Dot.width() * (CharMap::fontWidth + (letter == u'Q' ? 2 : 1));
    }
    word_.setBitmapData(picture);
    word_.setFilters({outline(0xFFFFFA), outline(0x000000, 0.8)});
    centre(word_);
    setFilters({DropShadowFilter()});
}

StoreButton::StoreButton(int c) : FramedButton(c, 1.5, true), word_(pixelText("STORE", {4, 2})) {
    constexpr int Stars = 4;
    const double size = c / 2.0;
    Shape star;
    MyShape::S_Star().DrawOn(star.graphics(), {}, size);
    BitmapData row(Stars * size, size);
    for (int i = 0; i < Stars; ++i)
        row.draw(star, QTransform::fromTranslate(size * (i + 0.5), size / 2));
    stars_.setBitmapData(row);
    centre(stars_, -0.5);

    word_.setFilters({outline(0xFF0000)});
    centre(word_, 0.5);
    setFilters({DropShadowFilter()});
}

SiteButton::SiteButton(int c) : FramedButton(c, 1.5, true), address_({}, CONST::_text::URL1) {
    setFilters({DropShadowFilter()});
}

void SiteButton::SetTextSize(double size) {
    TextStyle style{.size = size, .color = 0x0000FF, .bold = true, .underline = true};
    address_.setStyle(style);
    const double room = 0.92 * graphics().bounds().width();
    if (address_.width() > room) {
        style.size *= room / address_.width();
        address_.setStyle(style);
    }
    centre(address_);
}

PrivacyButton::PrivacyButton(int c)
    : FramedButton(c, 1.5, true), words_(pixelText(CONST::_text::PRIVACY_SETTINGS, {3, 2})) {
    words_.setFilters({outline(0x0000FF)});
    centre(words_);
}

} // namespace MyScene::Credit
