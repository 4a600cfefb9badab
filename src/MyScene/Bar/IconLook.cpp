#include "MyScene/Bar/IconLook.h"

#include "Platform/Display/Sprite.h"

namespace MyScene::Bar {
namespace {

using namespace Platform;

DropShadowFilter shadow(double distance, double blur) {
    return {.distance = distance, .alpha = 0.5, .blurX = blur, .blurY = blur};
}

GlowFilter glow(Rgb color, double alpha, double blur, double strength) {
    return {.color = color, .alpha = alpha, .blurX = blur, .blurY = blur, .strength = strength};
}

// A blur alone is hard to see on a large icon.
Filters faded(double blur) {
    return {BlurFilter{blur, blur}, ColorMatrixFilter::from({.alphaMultiplier = 0.4})};
}

// White glows, for the olive bar. Its blurs do not grow with the cell.
IconLook onOlive(double s) {
    return {.side = s / 2,
            .shape = {0, 0, s / 2, s / 2},
            .normal = {shadow(s / 16, 8)},
            .pressed = {glow(0xFFFFFF, 0.5, 8, 2)},
            .hover = {glow(0xFFFFFF, 1, 8, 2), shadow(s / 16, 4)},
            .inactive = faded(4)};
}

// Red glows, for the pink bars. The distance is given for a cell of 96 pixels.
IconLook onPink(double s, double side, double shadowDistance) {
    const double u = s / 96;
    const DropShadowFilter drop = shadow(shadowDistance * u, 4 * u);
    return {.side = side,
            .shape = {0, 0, side, side},
            .normal = {drop},
            .pressed = {glow(0xF44336, 1, 12 * u, 4)},
            .hover = {glow(0xE91E63, 1, 8 * u, 4), drop},
            .inactive = faded(4 * u)};
}

} // namespace

IconLook IconLook::of(IconStyle style, int cellSize) {
    if (style == IconStyle::Header)
        return onOlive(cellSize);

    if (style == IconStyle::Menu) {
        IconLook look = onPink(cellSize, 0.95 * cellSize, 4);
        const double margin = 0.1 * look.side;
        look.shape.adjust(margin, 1.5 * margin, -2 * margin, -1.5 * margin);
        return look;
    }

    IconLook look = onPink(cellSize, 0.7 * cellSize, 8);
    look.stateOffset = shadowStrip(cellSize) / 2;
    look.firstOffset = style == IconStyle::InkStrip ? look.stateOffset : 0;
    return look;
}

StateImages IconLook::render(MyInterface::IShape& icon) const {
    Shape canvas;
    icon.DrawOn(canvas.graphics(), shape.topLeft(), shape.width());
    BitmapData plain(side, side);
    if (canvas.graphics().isEmpty())
        return {plain, plain, plain, plain, plain, plain};

    plain.draw(canvas);
    const auto filtered = [&plain](const Filters& filters) {
        BitmapData image = plain.clone();
        for (const Filter& filter : filters)
            image.applyFilter(filter);
        return image;
    };
    const BitmapData off = filtered(normal);
    const BitmapData on = filtered(pressed);
    return {off, on, filtered(hover), filtered(inactive), on, off};
}

} // namespace MyScene::Bar
