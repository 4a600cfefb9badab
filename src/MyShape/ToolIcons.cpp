/*
 * Draws the navigation and tool icons from x, y pairs on the grid chosen in each constructor, with
 * y growing downwards. Shapes that belong together share one source: a redo icon is its undo icon
 * mirrored, and both magnifiers get the same lens and handle. Icons with a direction pick their
 * paths from a static table. Most then leave the layering to a single `rimmed` or `rimmedSolid`
 * call, before which any change of colours must be made; the region and the pencil set their own
 * layers.
 */
#include "MyShape/ToolIcons.h"

#include "MyShape/IconPen.h"
#include "UTIL/CircularPoints.h"

namespace MyShape {
namespace {

using UTIL::CircularPoints;

// One set of paths for each direction. The tables name their members in this order, which
// designated initialisers require, so a reordering here has to be followed there.
struct ByDirection {
    Paths left, right, up, down;

    // The comparison is exact, and whatever matches none of the names, such as "Down" or an empty
    // text, gets `up`. The result refers into the table, so the table has to outlive its use.
    const Paths& operator[](const QString& direction) const {
        if (direction == u"left")
            return left;
        if (direction == u"right")
            return right;
        return direction == u"down" ? down : up;
    }
};

// Works on its own copy and changes just the even places, which hold x. With axis 3, half of a 6
// grid, the hook's point at x 1 goes to 2 * 3 - 1 = 5 while its y stays.
Paths mirrored(Paths paths, double axis) {
    for (Path& path : paths) {
        for (std::size_t i = 0; i < path.size(); i += 2)
            path[i] = 2 * axis - path[i];
    }
    return paths;
}

Paths squareHook() {
    return {{2, 1.5, 1, 2.5, 2, 3.5}, {1, 2.5, 5, 2.5, 5, 4.5, 2, 4.5}};
}

Paths roundHook() {
    // From the tail to the tip, because arcs run counter-clockwise.
    Path hook = CircularPoints::Create(-75, 75, 15, 1.5, {5.5, 4.5});
    // The added points (5.5, 6) and (5.5, 3) are where the arc would be at -90 and 90 degrees, so
    // the straight parts meet it smoothly. The last point, (1.5, 3), is the arrowhead's tip.
    hook.insert(hook.begin(), {2.5, 6, 5.5, 6});
    hook.insert(hook.end(), {5.5, 3, 1.5, 3});
    return {{3.5, 2, 1.5, 3, 3.5, 4}, hook};
}

// Adds handle and lens to the sign, which should be centred on (4, 4) like the lens. The handle
// starts about 3.5 from that centre, just outside the radius of 3.
Paths magnifier(Paths sign) {
    sign.push_back({6.5, 6.5, 8, 8});
    sign.push_back(CircularPoints::Create(0, 360, 15, 3, {4, 4}));
    return sign;
}

} // namespace

void S_BackArrow::draw(IconPen& pen) const {
    pen.rimmed({{4, 1.5, 2, 3, 4, 4.5}});
}

void S_Undo_1::draw(IconPen& pen) const {
    pen.rimmed(squareHook());
}

void S_Redo_1::draw(IconPen& pen) const {
    pen.rimmed(mirrored(squareHook(), 3));
}

void S_Undo_2::draw(IconPen& pen) const {
    pen.rimmed(roundHook());
}

void S_Redo_2::draw(IconPen& pen) const {
    pen.rimmed(mirrored(roundHook(), 4));
}

void S_CursorArrow::draw(IconPen& pen) const {
    static const ByDirection arrows{
        .left = {{3, 1.5, 1, 3, 3, 4.5}, {1, 3, 5, 3}},
        .right = {{3, 1.5, 5, 3, 3, 4.5}, {1, 3, 5, 3}},
        .up = {{1.5, 3, 3, 1, 4.5, 3}, {3, 1, 3, 5}},
        .down = {{1.5, 3, 3, 5, 4.5, 3}, {3, 1, 3, 5}},
    };
    static const ByDirection triangles{
        .left = {{4, 1.5, 2, 3, 4, 4.5, 4, 1.5}},
        .right = {{2, 1.5, 4, 3, 2, 4.5, 2, 1.5}},
        .up = {{1.5, 4, 3, 2, 4.5, 4, 1.5, 4}},
        .down = {{1.5, 2, 3, 4, 4.5, 2, 1.5, 2}},
    };
    if (simple_) {
        // The simple type sets a fixed pair of colours, while the arrow exchanges the pair that
        // the pen already holds.
        pen.setColors(0xF48FB1, 0xFFFFFA);
        pen.rimmedSolid(triangles[direction_], 2.0 / 9, 1.0 / 9);
    } else {
        pen.swapColors();
        pen.rimmed(arrows[direction_], 2.0 / 9, 1.0 / 9);
    }
}

void S_Triangle::draw(IconPen& pen) const {
    // Bases of 4 with heights of about 3.5, so nearly equilateral. Each path repeats its first
    // point to close itself.
    static const ByDirection triangles{
        .left = {{1.464, 3, 5, 5, 5, 1, 1.464, 3}},
        .right = {{1.5, 1, 1.5, 5, 4.96, 3, 1.5, 1}},
        .up = {{3, 0.964, 1, 4.5, 5, 4.5, 3, 0.964}},
        .down = {{1, 1, 3, 4.464, 5, 1, 1, 1}},
    };
    pen.swapColors();
    pen.rimmedSolid(triangles[direction_], 1.0 / 3, 1.0 / 9);
}

void S_MoveCursor::draw(IconPen& pen) const {
    // Four open chevrons, their tips 3 away from the centre (5, 5).
    pen.rimmed({{4, 3, 5, 2, 6, 3}, {3, 4, 2, 5, 3, 6}, {7, 4, 8, 5, 7, 6}, {4, 7, 5, 8, 6, 7}});
}

void S_Check::draw(IconPen& pen) const {
    pen.swapColors();
    pen.rimmed({{1.5, 3.5, 3, 5, 5, 1}}, 1.0 / 3, 1.0 / 6);
}

void S_Plus::draw(IconPen& pen) const {
    pen.rimmed({{3, 2, 3, 4}, {2, 3, 4, 3}});
}

void S_Trash::draw(IconPen& pen) const {
    const Path handle{8, 3, 8, 4};
    const Path lid{3, 4, 13, 4};
    // The can is open at y 6, two below the lid, and its ribs end two above the floor.
    const Path can{12, 6, 12, 13, 4, 13, 4, 6};
    pen.rimmed({handle, lid, can, {6, 6, 6, 11}, {8, 6, 8, 11}, {10, 6, 10, 11}});
}

void S_MagPlus::draw(IconPen& pen) const {
    pen.rimmed(magnifier({{4, 3, 4, 5}, {3, 4, 5, 4}}));
}

void S_MagMinus::draw(IconPen& pen) const {
    pen.rimmed(magnifier({{3, 4, 5, 4}}));
}

void S_SelectArrow::draw(IconPen& pen) const {
    // The tail starts at (7, 7), the middle of the head's lower edge. Its two points enclose no
    // area, so it shows only as a line.
    pen.rimmedSolid({{5, 3, 9, 6, 5, 8, 5, 3}, {7, 7, 9, 11}});
}

void S_Region::draw(IconPen& pen) const {
    Path dots;
    for (const double x : {2, 4, 6, 8, 10, 12})
        dots.insert(dots.end(), {x, 3, x, 11});
    // The rows above and below already hold the corners, so this adds just the sides between them:
    // 12 dots and 6 make 18.
    for (const double y : {5, 7, 9})
        dots.insert(dots.end(), {2, y, 12, y});

    // Must equal the side given in the constructor, because the radii below are in grid units.
    constexpr double Side = 14;
    pen.line(1.0 / 12, pen.outline());
    pen.circles(dots, Side * 3 / 128);
    pen.line(1.0 / 24, pen.body());
    pen.discs(dots, Side / 64, pen.body());
}

void S_Pencil::draw(IconPen& pen) const {
    // Shaft and tip share the edge from (3, 6) to (2, 5), so a change to one needs the same change
    // in the other.
    const Path shaft{5.5, 1.5, 6.5, 2.5, 3, 6, 2, 5};
    const Path tip{3, 6, 1.5, 6.5, 2, 5, 3, 6};
    pen.line(1.0 / 12, pen.outline());
    pen.fill({shaft}, pen.body());
    pen.fill({tip}, pen.outline());
    // Once more without a line, to cover the outline's inner half.
    pen.noLine();
    pen.fill({shaft}, pen.body());
    pen.fill({tip}, pen.outline());
}

void S_Pin::draw(IconPen& pen) const {
    const Path head{6, 1, 8, 3, 4, 7, 2, 5, 6, 1};
    const Path shade{7.5, 2.5, 3.5, 6.5};
    // Lies along the head's lower edge and reaches half a unit past it at both ends; the needle
    // starts from its middle, (3, 6).
    const Path crossbar{1.5, 4.5, 4.5, 7.5};
    const Path needle{3, 6, 1.5, 7.5};
    pen.rimmed({head, shade, crossbar, needle});
}

} // namespace MyShape
