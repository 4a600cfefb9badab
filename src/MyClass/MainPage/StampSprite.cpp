/*
 * Draws the pin that carries a dragged label and the frame of the days it can be dropped on. The
 * pin's shape is computed from the cell size and the orientation, and PickUp() relies on the size
 * that Resize() stored. Angles run from the x axis towards the y axis, so (1, 0) turned by 90
 * degrees becomes (0, 1).
 */
#include "MyClass/MainPage/StampSprite.h"

#include "MyClass/Shell/App.h"
#include "Platform/Core/Numbers.h"
#include "UTIL/deg2rad.h"

using namespace Platform;
using UTIL::deg2rad;

namespace MyClass {

QPointF Vector2::rotateP(QPointF point, double angle) {
    const double cos = std::cos(deg2rad(angle));
    const double sin = std::sin(deg2rad(angle));
    return {point.x() * cos - point.y() * sin, point.x() * sin + point.y() * cos};
}

double Vector2::radianBetween(QPointF first, QPointF second) {
    return std::atan2(second.y(), second.x()) - std::atan2(first.y(), first.x());
}

double Vector2::angleBetween(QPointF first, QPointF second) {
    return radianBetween(first, second) / deg2rad(1);
}

namespace {

constexpr double Outline = 6;

QPointF onCircle(QPointF centre, double radius, double angle) {
    return centre + Vector2::rotateP({radius, 0}, angle);
}

} // namespace

StampSprite::StampSprite() {
    setInputEnabled(false);
    addChild(carried_);
    StampSprite::Resize();
}

// The hull of a big circle and a small one: two arcs, joined by the outer tangents.
void StampSprite::Resize() {
    const double big = App::CellSize() / 2.0;
    const double small = 0.3 * App::CellSize();
    const double k = big + Outline / 2;
    const QPointF head(k, k);
    const QPointF tip = head + (App::IsLandscape() ? QPointF(k, 0) : QPointF(0, k));
    const double axis = Vector2::angleBetween({1, 0}, tip - head);
    // Angle from the axis to the tangent points, the same on both circles. With cells of 72, big
    // is 36, small 21.6 and k 39, so the cosine is 14.4 / 39 and the angle about 68.3 degrees.
    const double halfTip = std::acos((big - small) / k) / deg2rad(1);

    graphics().clear();
    graphics().lineStyle(Outline, 0xFFFFFF);
    graphics().beginFill(0xFF8888, 0.5);
    const QPointF start = onCircle(tip, small, axis - halfTip);
    const QPointF shoulder = onCircle(head, big, axis + halfTip);
    graphics().moveTo(start.x(), start.y());
    drawArc(tip, small, axis - halfTip, 2 * halfTip);
    graphics().lineTo(shoulder.x(), shoulder.y());
    drawArc(head, big, axis + halfTip, 360 - 2 * halfTip);
    graphics().lineTo(start.x(), start.y());
    graphics().endFill();

    // Lengthwise the tip's centre lies at 2k, and its radius and half the outline come on top: 78
    // by 102.6 for cells of 72.
    const QSizeF upright(2 * k, 2 * k + small + Outline / 2);
    size_ = App::IsLandscape() ? upright.transposed() : upright;
}

void StampSprite::drawArc(QPointF centre, double radius, double from, double sweep) {
    // Pieces of at most 45 degrees keep the curves close to the circle; a sweep of 223 gives 5.
    const int steps = toInt(std::ceil(sweep / 45));
    const double step = sweep / steps;
    for (int i = 0; i < steps; ++i) {
        // The control point lies where the tangents at the piece's two ends meet, which is outside
        // the circle.
        const QPointF control =
            onCircle(centre, radius / std::cos(deg2rad(step / 2)), from + (i + 0.5) * step);
        const QPointF end = onCircle(centre, radius, from + (i + 1) * step);
        graphics().curveTo(control.x(), control.y(), end.x(), end.y());
    }
}

void StampSprite::PickUp(const BitmapData& picture, QPointF pictureOnPage) {
    const double side = picture.width();
    // Centres the picture in the round head, whose width is the pin's shorter side: 60 in 78
    // leaves 9.
    const double inset = (std::min(size_.width(), size_.height()) - side) / 2;
    carried_.setBitmapData(picture);
    carried_.setPosition(inset, inset);
    // In portrait the pin goes three picture heights up and the picture keeps its x. In landscape
    // the pin's right edge meets the picture's old right edge and the picture keeps its y.
    setPosition(pictureOnPage +
                (App::IsLandscape() ? QPointF(side - size_.width(), -inset) : QPointF(-inset, -3 * side)));
}

C_DropZone::C_DropZone(Sprite& panel) : panel_(panel) {
    setVisible(false);
    C_DropZone::Resize();
}

void C_DropZone::Resize() {
    const double s = App::CellSize();
    graphics().clear();
    graphics().lineStyle(8 * s / 72, 0x4DD0E1);
    // Seven columns by six rows, one cell down from the panel's top.
    graphics().drawRect(0, s, 7 * s, 6 * s);
    panel_.addChild(*this);
}

} // namespace MyClass
