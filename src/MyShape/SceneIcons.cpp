/*
 * Draws each icon from flat lists of x, y pairs on a small grid, whose side is the number its
 * constructor hands to `IconShape`; y grows downwards. Many icons are built in layers: a wide
 * stroke in the outline colour, then the same paths narrower in the body colour, so that the first
 * stays visible as a rim. The pen keeps its line setting between calls, so each `line` governs the
 * strokes after it and the order of calls decides what covers what. The star alone leaves the grid
 * and works in pixels.
 */
#include "MyShape/SceneIcons.h"

#include "MyShape/IconPen.h"
#include "Platform/Core/Numbers.h"
#include "UTIL/CircularPoints.h"
#include "UTIL/deg2rad.h"

namespace MyShape {
namespace {

using Platform::Caps;
using UTIL::CircularPoints;

// The first path runs from (0, 0) down to (0, 16) and across to (16, 16), which gives both axes in
// one stroke with a joined corner.
void drawOnAxes(IconPen& pen, const Path& curve) {
    pen.rimmed({{0, 0, 0, 16, 16, 16}, curve});
}

// Rimmed strokes beside a rimmed label disc.
void drawWithLabel(IconPen& pen, const Paths& paths, double bodyWidth, const Path& centre,
                   double bodyRadius) {
    // All outlines come before all bodies, or a later outline would paint over a finished body.
    // The circle's radius is 4, so `bodyRadius` has to stay below that for a ring to remain; the
    // callers pass 3 and 3.5.
    pen.line(1.0 / 8, pen.outline());
    pen.stroke(paths);
    pen.circles(centre, 4);
    pen.line(bodyWidth, pen.body());
    pen.stroke(paths);
    pen.discs(centre, bodyRadius, pen.body());
}

} // namespace

void S_Info::draw(IconPen& pen) const {
    const Path disc = CircularPoints::Create(0, 360, 15, 2, {4, 4});
    // The dot spans x 4.75 to 6.75 while the disc ends at 6, so it juts out on the right.
    const Path dot = CircularPoints::Create(0, 360, 15, 1, {5.75, 4});
    pen.rimmedSolid({disc});
    pen.line(1.0 / 12, pen.outline());
    pen.fill({dot}, pen.outline());
}

void S_Graph::draw(IconPen& pen) const {
    constexpr double Side = 16;
    // Each bar stands under the dot with the same x and starts 4 below it, as with 7 and 11, so
    // dots and bars have to be moved together.
    const Path dots{3, 7, 6, 5, 9, 6, 12, 3};
    const Paths bars{{3, 11, 3, 13}, {6, 9, 6, 13}, {9, 10, 9, 13}, {12, 7, 12, 13}};
    pen.line(1.0 / 8, pen.outline());
    pen.stroke({dots});
    // Radii are in grid units, hence the factor `Side`, which must equal the 16 in the
    // constructor: 16 * 3 / 64 is 0.75 here, and the discs get 16 / 32, or 0.5.
    pen.circles(dots, Side * 3 / 64);
    pen.line(3.0 / 16, pen.outline());
    pen.stroke(bars);
    pen.line(1.0 / 32, pen.body());
    pen.stroke({dots});
    pen.discs(dots, Side / 32, pen.body());
    pen.line(3.0 / 32, pen.body());
    pen.stroke(bars);
}

void S_Graph_AccOn::draw(IconPen& pen) const {
    // y only falls or stays level, from 12 to 1, because a running total cannot go down.
    drawOnAxes(pen, {3, 12, 6, 8, 9, 8, 12, 3, 15, 1});
}

void S_Graph_AccOff::draw(IconPen& pen) const {
    drawOnAxes(pen, {3, 9, 6, 7, 9, 11, 12, 6, 15, 9});
}

void S_Calendar::draw(IconPen& pen) const {
    const Paths rings{{7, 1, 7, 7}, {17, 1, 17, 7}};
    pen.line(3.0 / 32, pen.outline());
    pen.fill({{3, 5, 21, 5, 21, 23, 3, 23, 3, 5}}, pen.outline());
    pen.line(5.0 / 32, pen.outline());
    pen.stroke(rings);
    // Without caps the inner stroke stops exactly at the ring's end points instead of running on
    // over the outline.
    pen.line(3.0 / 32, pen.body(), Caps::None);
    pen.stroke(rings);
    pen.line(1.0 / 16, pen.body(), Caps::None);
    for (const double y : {10, 14, 18, 22})
        pen.stroke({{3, y, 21, y}});
    // The columns start at y 9, which keeps the strip from 5 to 9 free as the page's heading.
    for (const double x : {4, 8, 12, 16, 20})
        pen.stroke({{x, 9, x, 23}});
}

void S_DotMenu::draw(IconPen& pen) const {
    const Path dots{12, 6, 12, 12, 12, 18};
    pen.line(1.0 / 8, pen.outline());
    pen.circles(dots, 2);
    pen.line(1.0 / 16, pen.body());
    pen.discs(dots, 1, pen.body());
}

void S_DeleteLabel::draw(IconPen& pen) const {
    const Path handle{17, 5, 16, 6};
    // The lid slants from (13, 3) to (19, 10), clear of the bin's walls, which begin at y 12, so
    // the bin looks open.
    const Path lid{13, 3, 19, 10};
    const Path bin{6, 12, 6, 19, 16, 19, 16, 12};
    drawWithLabel(pen, {handle, lid, bin, {9, 12, 9, 17}, {11, 12, 11, 17}, {13, 12, 13, 17}}, 1.0 / 16,
                  {7, 6}, 3);
}

void S_LabelName::draw(IconPen& pen) const {
    // Both bowls are open paths that begin and end at the x of their stem, 8 for the first letter
    // and 10 for the second; the stem closes them.
    const Path aBowl{8, 7, 7, 6, 5, 6, 4, 7, 4, 9, 5, 10, 7, 10, 8, 9};
    const Path aStem{8, 6, 8, 9, 9, 10};
    const Path bStem{10, 4, 10, 10};
    const Path bBowl{10, 7, 11, 6, 13, 6, 14, 7, 14, 9, 13, 10, 11, 10, 10, 9};
    const Path c{20, 7, 19, 6, 17, 6, 16, 7, 16, 9, 17, 10, 19, 10, 20, 9};
    drawWithLabel(pen, {aBowl, aStem, bStem, bBowl, c}, 1.0 / 24, {12, 17}, 3.5);
}

void S_Memo::draw(IconPen& pen) const {
    pen.line(1.0 / 8, pen.color0());
    pen.fill({{1.5, 1, 6.5, 1, 6.5, 7, 1.5, 7}}, pen.color0());
    pen.line(1.0 / 24, pen.color1());
    pen.stroke({{2, 2.5, 6, 2.5}, {2, 3.5, 6, 3.5}, {2, 4.5, 6, 4.5}, {2, 5.5, 5.5, 5.5}});
}

void S_InkDraw::draw(IconPen& pen) const {
    // Angles run counter-clockwise, so the first arc passes above its centre and the second below.
    // Both touch (3.5, 7), which joins them into one wave.
    const Paths wave{CircularPoints::Create(0, 180, 15, 1, {2.5, 7}),
                     CircularPoints::Create(180, 360, 15, 1, {4.5, 7})};
    // Only the line changes between the passes; the fills keep their colours. The wide first pass
    // leaves a halo round everything, and the narrow second one draws the visible edges on top.
    const auto pass = [&](double width, Platform::Rgb color) {
        pen.line(width, color);
        pen.fill({{8, 1, 6, 4.5, 7, 5.25, 9, 1.75}}, pen.color0());
        pen.fill({{6, 4.5, 6, 5.5, 7, 5.25, 6, 4.5}}, pen.color1());
        pen.stroke(wave);
    };
    pass(3.0 / 20, pen.color0());
    pass(1.0 / 20, pen.color1());
}

void S_Smily::draw(IconPen& pen) const {
    // 270 degrees is the lowest point of a circle here, so 190 to 350 gives a smile, with its
    // bottom at y 4.2 + 1.7 = 5.9.
    const Path mouth = CircularPoints::Create(190, 350, 10, 1.7, {4, 4.2});
    const Path face = CircularPoints::Create(0, 360, 10, 3, {4, 4});
    pen.line(1.0 / 8, pen.color0());
    pen.discs({4, 4}, 3, pen.color0());
    pen.line(1.0 / 16, pen.color1());
    pen.stroke({{3.1, 3, 3.1, 3.7}, {4.9, 3, 4.9, 3.7}, mouth, face});
}

void S_TextLabel::draw(IconPen& pen) const {
    // Each bowl is a circle with a gap of 60 degrees. The first opens to the right, where its stem
    // stands at x 9, the second to the left, at x 12; the last letter keeps its gap.
    const Path aBowl = CircularPoints::Create(30, 330, 15, 2, {7, 14.5});
    const Path aStem{9, 12.5, 9, 15.5, 10, 16.5};
    const Path bStem{12, 10.5, 12, 16.5};
    const Path bBowl = CircularPoints::Create(-150, 150, 15, 2, {14, 14.5});
    const Path c = CircularPoints::Create(30, 330, 15, 2, {20, 14.5});
    pen.line(3.0 / 20, pen.color0());
    pen.fill({{2, 8, 25, 8, 25, 20, 2, 20}}, pen.color0());
    pen.line(1.0 / 20, pen.color1());
    pen.stroke({aBowl, aStem, bStem, bBowl, c});
}

void S_Color::draw(IconPen& pen) const {
    pen.noLine();
    pen.fillRoundSquare(0.75, 7.25, 0.875, 0x000000, 0.5);
    pen.fillRoundSquare(1.75, 6.25, 0.375, color_);
    pen.line(1.0 / 18, White);
    // At 1.25 from the edge the white line runs midway between the black plate's edge at 0.75 and
    // the swatch's at 1.75.
    pen.roundSquare(1.25, 6.75, 0.625);
}

void S_Star::draw(IconPen& pen) const {
    const double outer = Platform::toInt(pen.size() / 2 * 0.85);
    Path star;
    for (int k = 0; k <= 10; ++k) {
        const double radius = k % 2 == 0 ? outer : outer / 2;
        // Even steps are tips and odd ones notches at half the radius. Step 8 gives 270 degrees, a
        // tip pointing straight up. `k % 10` makes the eleventh point equal the first, which
        // closes the path.
        const double angle = UTIL::deg2rad(36.0 * (k % 10) - 18);
        star.insert(star.end(), {radius * std::cos(angle), radius * std::sin(angle)});
    }
    // Has to come before the lines and fills, since the star's points are already pixels round the
    // origin.
    pen.useRawPixels();
    pen.line(3, pen.outline());
    pen.fill({star}, 0xFF0000);
    pen.line(1, pen.body());
    pen.stroke({star});
}

} // namespace MyShape
