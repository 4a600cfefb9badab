#pragma once

#include "MyInterface/IShape.h"

#include <array>
#include <span>
#include <vector>

namespace MyScene::Bar {

/// Who shows an icon. That decides its size, its place in the cell and its glows and shadows.
enum class IconStyle {
    Header,
    Menu,
    /// The arrow strip of the emoji and text scenes.
    StampStrip,
    /// The tool strip of the ink scene.
    InkStrip,
};

/// An icon's pictures, by the numbers of `CONST::STATE`.
using StateImages = std::array<Platform::BitmapData, 6>;

/// A style at one cell size.
struct IconLook {
    /// Of the square that holds the icon and cuts off its glow.
    double side = 0;
    /// Where the shape draws itself within the square.
    QRectF shape;
    /// How far right of and below the cell's centre the square lies: when first drawn, and in any later
    /// state.
    int firstOffset = 0;
    int stateOffset = 0;
    Platform::Filters normal;
    Platform::Filters pressed;
    Platform::Filters hover;
    Platform::Filters inactive;

    static IconLook of(IconStyle style, int cellSize);
    StateImages render(MyInterface::IShape& icon) const;
    /// As one by one, but the filters of all of them are worked out side by side.
    std::vector<StateImages> render(std::span<MyInterface::IShape* const> icons) const;
};

/// The part of a cell that a bar leaves free for a shadow.
constexpr int shadowStrip(int cellSize) {
    return cellSize / 6;
}

} // namespace MyScene::Bar
