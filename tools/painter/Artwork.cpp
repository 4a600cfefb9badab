/*
 * Five pictures of fixed pixel size are queued in the catalogue as functions that paint when
 * called. artwork() gives such a function a transparent canvas with the painter already set up and
 * returns the finished image. The logo, icon and splash share drawMark(), which works in a space
 * of 100 by 100 units, so the mark scales to whatever square the caller hands it.
 */
#include "Palette.h"
#include "Picture.h"
#include "Typesetter.h"

#include "MyRes/SheetGeometry.h"

#include <QPainter>

// The pictures that have no cell size: the logo, the splash, the icon and the month arrows.
namespace Painter {
namespace {

// With the pen switched off, filled shapes get no outline. A drawing that wants a stroke brings
// its own pen, as the arrows and the bell's gleam do.
QImage artwork(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    draw(painter);
    return image;
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Hangs from the origin, 46 units high.
void drawBell(QPainter& painter) {
    const QColor gold(Palette::LogoGold);
    const QColor shade(0xD9821A);
    painter.setBrush(shade);
    // Clapper and ring go down first, because the body then covers their inner parts. The clapper
    // reaches to 45.7 and the body ends at 39.5, so about 6 units of it show.
    painter.drawEllipse(QPointF(0, 40.5), 5.2, 5.2);
    painter.drawEllipse(QPointF(0, 3.2), 3.2, 3.2);

    // The outline runs down the right side and back up the left with the same numbers mirrored in
    // x. Change a point on one side and its twin must follow, or the bell turns lopsided.
    QPainterPath body(QPointF(0, 4.5));
    body.cubicTo(9.5, 4.5, 14, 11.5, 14, 20);
    body.cubicTo(14, 28, 15.5, 31, 19.6, 35);
    body.cubicTo(21.4, 36.8, 20.6, 39.5, 18, 39.5);
    body.lineTo(-18, 39.5);
    body.cubicTo(-20.6, 39.5, -21.4, 36.8, -19.6, 35);
    body.cubicTo(-15.5, 31, -14, 28, -14, 20);
    body.cubicTo(-14, 11.5, -9.5, 4.5, 0, 4.5);
    painter.fillPath(body, gold);

    QPainterPath gleam(QPointF(-8.8, 21));
    gleam.cubicTo(-8.8, 15.5, -7.2, 12, -3.6, 10.4);
    painter.strokePath(gleam, QPen(QColor(0xFFE2A8), 2.4, Qt::SolidLine, Qt::RoundCap));
}

// The mark: a calendar leaf with a bell swinging on it.
void drawMark(QPainter& painter, const QRectF& square, QRgb paper) {
    painter.save();
    painter.translate(square.topLeft());
    painter.scale(square.width() / 100, square.height() / 100);

    const QRectF leaf(7, 9, 86, 86);
    painter.fillPath(roundedRect(leaf.translated(0, 2), 13), QColor(70, 30, 40, 44));
    painter.fillPath(roundedRect(leaf, 13), QColor(paper));
    // The 26-unit arcs match the leaf's corner radius of 13, so the head fits its top corners
    // exactly. Filling closes the path along y = 31.
    QPainterPath head(QPointF(7, 31));
    head.arcTo(7, 9, 26, 26, 180, -90);
    head.arcTo(67, 9, 26, 26, 90, -90);
    head.lineTo(93, 31);
    painter.fillPath(head, QColor(Palette::Olive));
    for (double x : {30.0, 70.0}) {
        painter.setBrush(QColor(Palette::DarkOlive));
        painter.drawEllipse(QPointF(x, 18.5), 5.4, 5.4);
        painter.fillPath(roundedRect({x - 3, 2, 6, 19.5}, 3), QColor(paper));
    }

    // Turning clockwise by 11 degrees carries the bell's low end about 9 units left (46 * 1.06 *
    // sin 11), from 54.5 to about 45, so the bell as a whole stays centred near 50.
    painter.translate(54.5, 38.5);
    painter.rotate(11);
    painter.scale(1.06, 1.06);
    drawBell(painter);
    painter.restore();
}

void drawLogo(QPainter& painter) {
    drawMark(painter, painter.window(), Palette::Paper);
}

void drawIcon(QPainter& painter) {
    const QRectF square = painter.window();
    // The icon is measured in 32nds of its width. At 256 pixels a unit is 8, so the mark's inset
    // of 4.5 is 36 pixels and leaves it a square of 184.
    const double unit = square.width() / 32;
    const auto inset = [&](double units) {
        return square.adjusted(units * unit, units * unit, -units * unit, -units * unit);
    };
    painter.fillPath(roundedRect(inset(1), 7 * unit), QColor(Palette::LogoPink));
    drawMark(painter, inset(4.5), Palette::Paper);
}

void drawSplash(QPainter& painter) {
    drawMark(painter, {20, 20, 280, 280}, Palette::HeaderPaper);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    painter.fillPath(
        typeset("Bellwick", {340, 40, 700, 180}, {.size = 160, .face = Face::SerifBold, .align = left}),
        QColor(Palette::Black));
    painter.fillPath(typeset("Calendar", {344, 204, 700, 100},
                             {.size = 76, .face = Face::Serif, .align = left, .tracking = 0.16}),
                     QColor(Palette::DarkOlive));
}

void drawArrow(QPainter& painter, bool next) {
    const double direction = next ? 1 : -1;
    // The centre is taken from a QRectF, as the integer QRect would round it to half a pixel off
    // on an even size.
    painter.translate(QRectF(painter.window()).center());
    painter.setPen(QPen(QColor(Palette::Olive), 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{-13 * direction, -32}, {13 * direction, 0}, {-13 * direction, 32}}));
}

} // namespace

void addArtwork(Catalogue& pictures) {
    namespace Paths = MyRes::Pictures;
    // The closure outlives this call, so it copies path, size and function instead of referring to
    // them.
    const auto add = [&](const QString& path, QSize size, const std::function<void(QPainter&)>& draw) {
        pictures.push_back({path, [=] { return artwork(size, draw); }});
    };
    add(Paths::Logo, {576, 576}, drawLogo);
    add(Paths::AppIcon, {256, 256}, drawIcon);
    add(Paths::Splash, {1060, 320}, drawSplash);
    add(Paths::PrevArrow, {64, 128}, [](QPainter& painter) { drawArrow(painter, false); });
    add(Paths::NextArrow, {64, 128}, [](QPainter& painter) { drawArrow(painter, true); });
}

} // namespace Painter
