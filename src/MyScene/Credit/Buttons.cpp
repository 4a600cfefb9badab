#include "MyScene/Credit/Buttons.h"

#include "CONST/Const.h"
#include "MyClass/Shell/App.h"
#include "MyShape/SceneIcons.h"
#include "Platform/Core/Numbers.h"
#include "TILE/Tiles.h"
#include "UTIL/CharMap.h"

#include <algorithm>

using namespace Platform;
using MyClass::App;
using UTIL::CharMap;

namespace MyScene::Credit {
namespace {

/// The buttons keep the size that they have at a cell of 96 on larger cells, where the steps between them
/// leave gaps. On smaller cells they shrink with the cell, since at their full size they would overlap.
/// Lengths in pixels are given for that full size.
double zoom() {
    return std::min(1.0, App::CellSize() / 96.0);
}

/// What a button's frame is measured in.
double unit() {
    return 64 * zoom();
}

/// In the pixel font, with one dot between the letters. It is drawn in whole dots and then shrunk, so that
/// they come out even at every zoom.
void setPixelText(Bitmap& target, const QString& text, QSize dot, Rgb color) {
    const int factor = toInt(std::ceil(zoom()));
    dot *= factor;
    const int advance = (CharMap::fontWidth + 1) * dot.width();
    // The tail of a Q needs a dot more.
    const auto dots = (CharMap::fontWidth + 1) * text.size() + text.count(u'Q') - 1;
    BitmapData picture(static_cast<double>(dots * dot.width()), CharMap::fontHeight * dot.height());
    int x = 0;
    for (const QChar letter : text) {
        picture.draw(CharMap::getInstance().GetCharBmpOf(letter), scaleThenMove(dot.width(), dot.height(), x),
                     {.smooth = false, .colorTransform = ColorTransform::tint(color)});
        x += advance + (letter == u'Q' ? dot.width() : 0);
    }
    target.setBitmapData(picture);
    target.setScale(zoom() / factor);
}

GlowFilter outline(Rgb color, double alpha = 1) {
    return {.color = color, .alpha = alpha, .blurX = 8 * zoom(), .blurY = 8 * zoom(), .strength = 16};
}

DropShadowFilter shadow() {
    return {.distance = 4 * zoom(), .blurX = 4 * zoom(), .blurY = 4 * zoom()};
}

} // namespace

void FramedButton::Resize() {
    const double c = unit();
    size_ = {5.5 * c, unitsHigh_ * c};
    graphics().clear();
    graphics().lineStyle(11 * c / 96, 0x333333);
    if (checked_)
        graphics().beginBitmapFill(TILE::TileDot03(70, 90, 0, 0xF06292, 0xF8BBD0));
    else
        graphics().beginFill(0xFF80C0);
    graphics().drawRoundRect(0, 0, size_.width(), size_.height(), c / 6);
    graphics().endFill();
    graphics().lineStyle(5 * c / 96, 0xFEFEF4);
    graphics().drawRoundRect(0, 0, size_.width(), size_.height(), c / 6);
    drawFace();
}

void FramedButton::centre(DisplayObject& part, double shift) {
    part.setPosition((size_.width() - part.width()) / 2,
                     (size_.height() - part.height()) / 2 + shift * part.height());
    addChild(part);
}

void QuitButton::drawFace() {
    setPixelText(word_, "QUIT", {7, 6}, 0xB260E8);
    word_.setFilters({outline(0xFFFFFA), outline(0x000000, 0.8)});
    centre(word_);
    setFilters({shadow()});
}

void StoreButton::drawFace() {
    constexpr int Stars = 4;
    const double size = unit() / 2;
    Shape star;
    MyShape::S_Star().DrawOn(star.graphics(), {}, size);
    BitmapData row(Stars * size, size);
    for (int i = 0; i < Stars; ++i)
        row.draw(star, QTransform::fromTranslate(size * (i + 0.5), size / 2));
    stars_.setBitmapData(row);
    centre(stars_, -0.5);

    setPixelText(word_, "STORE", {4, 2}, 0xFFFFFF);
    word_.setFilters({outline(0xFF0000)});
    centre(word_, 0.5);
    setFilters({shadow()});
}

void SiteButton::drawFace() {
    TextStyle style{.size = 12 * App::CellSize() / 64.0, .color = 0x0000FF, .bold = true, .underline = true};
    address_.setText(CONST::_text::URL1);
    address_.setStyle(style);
    const double room = 0.92 * graphics().bounds().width();
    if (address_.width() > room) {
        style.size *= room / address_.width();
        address_.setStyle(style);
    }
    centre(address_);
    setFilters({shadow()});
}

void PrivacyButton::drawFace() {
    setPixelText(words_, CONST::_text::PRIVACY_SETTINGS, {3, 2}, 0xFFFFFF);
    words_.setFilters({outline(0x0000FF)});
    centre(words_);
}

} // namespace MyScene::Credit
