/*
 * Sets out how an icon looks in each state and renders it so. `of` picks sizes and filters for a
 * style at one cell size. `render` draws each icon once, filters four copies of it in parallel and
 * lays them out as six pictures, which the tiles look up by the number of the state.
 */
#include "MyScene/Bar/IconLook.h"

#include "Platform/Core/Parallel.h"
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

// White glows, for the olive bar. Its blurs do not grow with the cell.
IconLook onOlive(double s) {
    return {.side = s / 2,
            .shape = {0, 0, s / 2, s / 2},
            .normal = {shadow(s / 16, 8)},
            .pressed = {glow(0xFFFFFF, 0.5, 8, 2)},
            .hover = {glow(0xFFFFFF, 1, 8, 2), shadow(s / 16, 4)},
            .inactive = {BlurFilter{4, 4}}};
}

// Red glows, for the pink bars. The distance is given for a cell of 96 pixels.
IconLook onPink(double s, double side, double shadowDistance) {
    // In a cell of 192 pixels `u` is 2, so a distance given as 4 becomes 8.
    const double u = s / 96;
    const DropShadowFilter drop = shadow(shadowDistance * u, 4 * u);
    return {.side = side,
            .shape = {0, 0, side, side},
            .normal = {drop},
            .pressed = {glow(0xF44336, 1, 12 * u, 4)},
            .hover = {glow(0xE91E63, 1, 8 * u, 4), drop},
            .inactive = {BlurFilter{4 * u, 4 * u}}};
}

} // namespace

IconLook IconLook::of(IconStyle style, int cellSize) {
    if (style == IconStyle::Header)
        return onOlive(cellSize);

    if (style == IconStyle::Menu) {
        IconLook look = onPink(cellSize, 0.95 * cellSize, 4);
        const double margin = 0.1 * look.side;
        // For a cell of 100 pixels the side is 95 and the margin 9.5, which leaves a square of
        // 66.5, from 9.5 to 76 across and from 14.25 to 80.75 down. `render` passes on only the
        // width, so the area has to stay square.
        look.shape.adjust(margin, 1.5 * margin, -2 * margin, -1.5 * margin);
        return look;
    }

    IconLook look = onPink(cellSize, 0.7 * cellSize, 8);
    look.stateOffset = shadowStrip(cellSize) / 2;
    // An ink strip's icons stand shifted from the first drawing, a stamp strip's only from the
    // first change of state.
    look.firstOffset = style == IconStyle::InkStrip ? look.stateOffset : 0;
    return look;
}

StateImages IconLook::render(MyInterface::IShape& icon) const {
    MyInterface::IShape* const one[] = {&icon};
    return render(one).front();
}

std::vector<StateImages> IconLook::render(std::span<MyInterface::IShape* const> icons) const {
    // Drawn here, since shapes belong to the display tree; each thread then filters copies of its own.
    const std::array<const Filters*, 4> looks{&normal, &pressed, &hover, &inactive};
    std::vector<BitmapData> plains;
    std::vector<std::array<BitmapData, 4>> filtered(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Shape canvas;
        icons[i]->DrawOn(canvas.graphics(), shape.topLeft(), shape.width());
        BitmapData& plain = plains.emplace_back(side, side);
        // An empty drawing leaves its four copies null, which later marks it as needing no
        // filters.
        if (canvas.graphics().isEmpty())
            continue;
        plain.draw(canvas);
        for (BitmapData& image : filtered[i])
            image = plain.clone();
    }
    inParallel(4 * icons.size(), [&](std::size_t job) {
        // Job 6 is look 2, the hover, of icon 1. Each job changes one bitmap that no other job
        // touches.
        BitmapData& image = filtered[job / 4][job % 4];
        if (image) {
            for (const Filter& filter : *looks.at(job % 4))
                image.applyFilter(filter);
        }
    });

    std::vector<StateImages> rendered;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (!filtered[i].front()) {
            rendered.push_back({plains[i], plains[i], plains[i], plains[i], plains[i], plains[i]});
            continue;
        }
        // The names must follow the order of `looks`; `hover` and `inactive` hide the members of
        // the same name here.
        const auto& [off, on, hover, inactive] = filtered[i];
        // In the order of `CONST::STATE`: toggled on shares the pressed picture, and toggled off
        // the normal one.
        rendered.push_back({off, on, hover, inactive, on, off});
    }
    return rendered;
}

} // namespace MyScene::Bar
