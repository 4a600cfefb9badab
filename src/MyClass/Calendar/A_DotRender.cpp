/*
 * Draws the colour dots once for each cell size and serves them singly or as a strip. The getters
 * call `Resize` first, so a change of scale is picked up at the next use.
 */
#include "MyClass/Calendar/A_DotRender.h"

#include "MyClass/Shell/App.h"
#include "Platform/Display/Sprite.h"
#include "UTLX/Helpers.h"

using namespace Platform;

namespace MyClass {

void A_DotRender::Resize() {
    // Stores the new size while comparing the old one; the initial 0 lets the first call draw.
    if (std::exchange(gridSize_, App::CellSize()) == App::CellSize())
        return;
    const double s = gridSize_;
    strip_ = BitmapData(3 * s, s / 2);
    for (std::size_t i = 0; i < Colors.size(); ++i) {
        Shape dot;
        dot.graphics().lineStyle(1, Colors[i]);
        dot.graphics().beginFill(Colors[i]);
        // At s = 96 the radius is 12.8 around (16, 16), within a tile 32 square.
        dot.graphics().drawCircle(s / 6, s / 6, 0.8 * s / 6);
        dot.graphics().endFill();
        dots_[i] = BitmapData(s / 3, s / 3);
        dots_[i].draw(dot);
        strip_.draw(dot, QTransform::fromTranslate(static_cast<double>(i) * s / 3, 0));
    }
}

void A_DotRender::DrawAt(BitmapData destination, int x, int y, int index) {
    const BitmapData dot = GetDataOf(index);
    destination.copyPixels(dot, dot.rect(), {x, y});
}

BitmapData A_DotRender::GetDataOf(int index) {
    Resize();
    return dots_[static_cast<std::size_t>(UTLX::clampInt(index, 0, static_cast<int>(dots_.size()) - 1))];
}

BitmapData A_DotRender::GetData() {
    Resize();
    return strip_;
}

} // namespace MyClass
