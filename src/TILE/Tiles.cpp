/*
 * Paints the small pictures that fills repeat. Each constructor first fills its bitmap with the
 * background and then draws shapes or other bitmaps over it, so the order of the calls decides
 * what stays visible. Dots on the corners are cut to quarters by the edges and become whole again
 * where four copies meet.
 */
#include "TILE/Tiles.h"

#include "CONST/Colors.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Sprite.h"
#include "TILE/Scatter.h"

namespace TILE {
namespace {

using namespace Platform;

// With `transparent` off the alpha byte is forced to FF, so 0xFFFFFF becomes 0xFFFFFFFF. With it
// on, the same 0xFFFFFF has alpha 0 and is invisible.
Argb withAlpha(Argb color, bool transparent) {
    return transparent ? color : color | 0xFF000000;
}

std::array<QPointF, 5> cornersAndCentre(double side) {
    return {{{0, 0}, {side, 0}, {0, side}, {side, side}, {side / 2, side / 2}}};
}

Argb speckle() {
    constexpr std::array<Argb, 4> Colors{0xFFC62828, 0xFFFF9800, 0xFFE91E63, 0xFFF44336};
    return Colors.at(toUint(Platform::random() * Colors.size()));
}

} // namespace

TileGrid::TileGrid(const QString& type, Rgb lineColor, Argb fillColor, int size, int division,
                   bool transparent)
    : BitmapData(size, size, withAlpha(fillColor, transparent)) {
    if (type == GRID) {
        // On whole pixels, so that the lines stay sharp.
        Shape lines;
        lines.graphics().lineStyle(1, lineColor, 0.4, Caps::None);
        for (int k = 1; k < division; ++k) {
            // For size 72 and division 2 the only line has pixel 36 and middle 36.5, so a stroke
            // one wide covers exactly pixel 36. Counting starts at 1 because the edge line takes
            // pixel 0.
            const int pixel = k * size / division;
            const double middle = pixel + 0.5;
            lines.graphics().moveTo(middle, 0);
            lines.graphics().lineTo(middle, size);
            lines.graphics().moveTo(0, middle);
            lines.graphics().lineTo(size, middle);
        }
        draw(lines);
    }
    // Two sides are enough, since the next tile's edge closes the right and the bottom. They are
    // painted last, so that the faint lines do not show on them.
    fillRect({0, 0, size, 1}, withAlpha(lineColor, false));
    fillRect({0, 0, 1, size}, withAlpha(lineColor, false));
}

TileDotSolid01::TileDotSolid01() : BitmapData(6, 6, 0xFFFFFFFF) {
    Shape dots;
    dots.graphics().lineStyle(2, 0x000000, 1, Caps::Square);
    for (const QPointF& dot : cornersAndCentre(width())) {
        dots.graphics().moveTo(dot.x() - 0.25, dot.y() - 0.25);
        dots.graphics().lineTo(dot.x() + 0.25, dot.y() + 0.25);
    }
    draw(dots);
}

TileDot01::TileDot01(const QString& /*type*/, Rgb dotColor, Argb fillColor, int size, double radius,
                     bool transparent)
    : BitmapData(size, size, withAlpha(fillColor, transparent)) {
    Shape dots;
    dots.graphics().lineStyle(0, 0x000000);
    for (const QPointF& dot : cornersAndCentre(size)) {
        dots.graphics().beginFill(dotColor);
        dots.graphics().drawCircle(dot.x(), dot.y(), radius);
        dots.graphics().endFill();
    }
    dots.setFilters({BlurFilter{4, 4}});
    draw(dots);
}

TileNoise01::TileNoise01(double /*lpi*/, double percent, double /*angle*/, Rgb /*color*/, Argb fillColor,
                         bool transparent)
    : BitmapData(100, 100, withAlpha(fillColor, transparent)) {
    const double probability = probabilityOf(percent);
    // Half the side at double scale gives speckles of 2 × 2 pixels, and smoothing is off to keep
    // their edges hard.
    draw(scatter(50, probability, withAlpha(fillColor, transparent), speckle), scaleThenMove(2, 2),
         {.smooth = false});
    // In the opaque case the white between these finer speckles loses to whatever is darker, so
    // the first layer stays visible there.
    draw(scatter(100, probability / 2, withAlpha(0xFFFFFF, transparent), speckle), {},
         {.blend = Blend::Darken});
}

TileDot03::TileDot03(double /*lpi*/, double /*percent*/, double /*angle*/, Argb color, Argb fillColor,
                     bool transparent)
    : BitmapData(12, 12, withAlpha(fillColor, transparent)) {
    // One pixel per square, enlarged threefold to 12 without smoothing.
    BitmapData checks(4, 4);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            checks.setPixel(column, row, withAlpha((column + row) % 2 == 0 ? color : fillColor, transparent));
    }
    draw(checks, scaleThenMove(3, 3), {.smooth = false});
}

BitmapData pinkChecks() {
    return TileDot03(70, 90, 0, CONST::_colors::InkPad_Menu_Bg1, CONST::_colors::InkPad_Menu_Bg2);
}

} // namespace TILE
