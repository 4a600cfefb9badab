/*
 * Turns icon designs into calls on a Graphics object. Points go through at(), which scales them by
 * unit_ and adds the origin, while line widths scale by size_. The line set last stays in force
 * for the shapes that follow, so it has to be chosen first.
 */
#include "MyShape/IconPen.h"

namespace MyShape {

// With size 48 on a grid of 24 the unit is 2: point (3, 4) lands 6 right of and 8 below the
// origin, and a line width of 1/12 becomes 4.
IconPen::IconPen(Platform::Graphics& graphics, QPointF origin, double size, int grid, Rgb color0, Rgb color1)
    : graphics_(graphics), origin_(origin), size_(size), unit_(size / grid), color0_(color0),
      color1_(color1) {}

void IconPen::setColors(Rgb color0, Rgb color1) {
    color0_ = color0;
    color1_ = color1;
}

void IconPen::useRawPixels() {
    origin_ = {};
    unit_ = 1;
    // Makes line widths plain pixels too; size() returns 1 from here on.
    size_ = 1;
}

void IconPen::line(double width, Rgb color, Platform::Caps caps) {
    graphics_.lineStyle(width * size_, color, 1, caps);
}

void IconPen::stroke(const Paths& paths) {
    for (const Path& path : paths) {
        // An odd number left over at a path's end is dropped, and an empty path draws nothing.
        for (std::size_t i = 0; i + 1 < path.size(); i += 2) {
            const QPointF point = at(path[i], path[i + 1]);
            if (i == 0)
                graphics_.moveTo(point.x(), point.y());
            else
                graphics_.lineTo(point.x(), point.y());
        }
    }
}

void IconPen::fill(const Paths& paths, Rgb color) {
    graphics_.beginFill(color);
    stroke(paths);
    graphics_.endFill();
}

void IconPen::circles(const Path& centres, double radius) {
    for (std::size_t i = 0; i + 1 < centres.size(); i += 2) {
        const QPointF centre = at(centres[i], centres[i + 1]);
        graphics_.drawCircle(centre.x(), centre.y(), radius * unit_);
    }
}

void IconPen::discs(const Path& centres, double radius, Rgb color) {
    graphics_.beginFill(color);
    circles(centres, radius);
    graphics_.endFill();
}

void IconPen::roundSquare(double from, double to, double radius) {
    const QPointF corner = at(from, from);
    const double side = (to - from) * unit_;
    graphics_.drawRoundRect(corner.x(), corner.y(), side, side, 2 * radius * unit_);
}

void IconPen::fillRoundSquare(double from, double to, double radius, Rgb color, double alpha) {
    graphics_.beginFill(color, alpha);
    roundSquare(from, to, radius);
    graphics_.endFill();
}

void IconPen::rimmed(const Paths& paths, double outlineWidth, double bodyWidth) {
    line(outlineWidth, outline());
    stroke(paths);
    // The narrower line must come second to cover the middle. At size 48 the defaults give 8 and
    // 4, leaving 2 of outline on either side.
    line(bodyWidth, body());
    stroke(paths);
}

void IconPen::rimmedSolid(const Paths& paths, double outlineWidth, double bodyWidth) {
    line(outlineWidth, outline());
    stroke(paths);
    line(bodyWidth, body());
    fill(paths, body());
}

} // namespace MyShape
