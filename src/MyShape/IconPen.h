#pragma once

#include "Platform/Display/Graphics.h"

#include <vector>

namespace MyShape {

/// Design points x0, y0, x1, y1, ... joined by straight lines.
using Path = std::vector<double>;
using Paths = std::vector<Path>;

/// One drawing of one icon. Points and radii are in units of the icon's design grid; line widths are
/// fractions of the icon's size.
class IconPen {
public:
    using Rgb = Platform::Rgb;

    IconPen(Platform::Graphics& graphics, QPointF origin, double size, int grid, Rgb color0, Rgb color1);

    double size() const { return size_; }
    Rgb color0() const { return color0_; }
    Rgb color1() const { return color1_; }
    /// The roles that the two colours have in most icons.
    Rgb body() const { return color0_; }
    Rgb outline() const { return color1_; }
    void swapColors() { std::swap(color0_, color1_); }
    void setColors(Rgb color0, Rgb color1);
    /// From here on, points are the drawing's own pixels.
    void useRawPixels();

    void line(double width, Rgb color, Platform::Caps caps = Platform::Caps::Round);
    void noLine() { graphics_.noLine(); }

    // Each takes the current line. A fill closes its paths, and the closing edge is stroked too.
    void stroke(const Paths& paths);
    void fill(const Paths& paths, Rgb color);
    void circles(const Path& centres, double radius);
    void discs(const Path& centres, double radius, Rgb color);
    /// A square with rounded corners from (from, from) to (to, to).
    void roundSquare(double from, double to, double radius);
    void fillRoundSquare(double from, double to, double radius, Rgb color, double alpha = 1);

    /// A line in the body colour along the middle of a wider one in the outline colour.
    void rimmed(const Paths& paths, double outlineWidth = 1.0 / 6, double bodyWidth = 1.0 / 12);
    /// The same, with what the paths enclose filled in the body colour.
    void rimmedSolid(const Paths& paths, double outlineWidth = 1.0 / 6, double bodyWidth = 1.0 / 12);

private:
    QPointF at(double x, double y) const { return origin_ + QPointF(x, y) * unit_; }

    Platform::Graphics& graphics_;
    QPointF origin_;
    double size_;
    double unit_;
    Rgb color0_;
    Rgb color1_;
};

} // namespace MyShape
