/*
 * Records drawing calls as groups, each with one fill, the area it covers and the lines stroked
 * over it, and later paints or hit-tests them in that order. Segments go through `addSegment` and
 * whole figures through `addFigure`; both feed the fill's area and the current line, then `grow`
 * widens the bounds and tells the owner what to repaint. Three flags say whether a group, a line
 * and a figure are still open, and `position_` is where the next segment starts.
 */
#include "Platform/Display/Graphics.h"

#include "Platform/Core/Parallel.h"
#include "Platform/Display/DenseFill.h"
#include "Platform/Display/DisplayObject.h"

#include <QPainter>

namespace Platform {

namespace {

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

QRectF grown(const QRectF& rect, double by) {
    return rect.adjusted(-by, -by, by, by);
}

// Touching counts, and so do rectangles without width or height, such as the bounds of a level
// line, which QRectF::intersects would refuse.
bool overlap(const QRectF& a, const QRectF& b) {
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool isDense(const QPainterPath& path) {
    return path.fillRule() == Qt::WindingFill && path.elementCount() > 200;
}

QBrush brushOf(const Gradient& gradient) {
    // The ramp is laid out in a unit square about the origin, which the brush transform scales to
    // the box, turns and then moves to its centre. For a box 100 wide at x = 0, the linear ramp
    // runs from 0 to 100.
    QGradient ramp =
        gradient.radial ? QGradient(QRadialGradient(0, 0, 0.5)) : QGradient(QLinearGradient(-0.5, 0, 0.5, 0));
    for (const GradientStop& stop : gradient.stops)
        ramp.setColorAt(std::clamp(stop.ratio / 255, 0.0, 1.0), toQColor(stop.color, stop.alpha));
    ramp.setSpread(gradient.repeat ? QGradient::RepeatSpread : QGradient::PadSpread);
    QBrush brush(ramp);
    const QRectF& box = gradient.box;
    brush.setTransform(QTransform::fromTranslate(box.center().x(), box.center().y())
                           .rotate(gradient.angle)
                           .scale(box.width(), box.height()));
    return brush;
}

/// A long polyline cut down to the segments near `visible`, so that a growing stroke costs only its tip.
QPainterPath visiblePart(const QPainterPath& path, const QRectF& visible) {
    // Short paths and those wholly in view are not worth cutting, and the first curve met below
    // gives the path back whole.
    if (path.elementCount() < 64 || visible.contains(path.controlPointRect()))
        return path;
    QPainterPath part;
    bool connected = false;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF from = path.elementAt(i - 1);
        const auto to = path.elementAt(i);
        if (to.isCurveTo())
            return path;
        // This tests the segment's bounding box, so a slanting segment may be kept though it
        // misses the view. A move is never wanted and so breaks the connection.
        const bool wanted = to.isLineTo() && overlap(QRectF(from, to).normalized(), visible);
        if (wanted && !connected)
            part.moveTo(from);
        if (wanted)
            part.lineTo(to);
        connected = wanted;
    }
    return part;
}

} // namespace

void Graphics::clear() {
    groups_.clear();
    pen_.reset();
    position_ = {};
    bounds_ = {};
    groupOpen_ = lineOpen_ = figureOpen_ = false;
    if (owner_)
        owner_->contentChanged();
}

void Graphics::lineStyle(double thickness, Rgb color, double alpha, Caps caps, Joins joins,
                         double miterLimit) {
    // Indexed by the enum values, so the order here must match that of Caps and Joins.
    constexpr Qt::PenCapStyle CapStyles[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap};
    constexpr Qt::PenJoinStyle JoinStyles[] = {Qt::RoundJoin, Qt::MiterJoin, Qt::BevelJoin};
    // Ends the present line, so the next segment starts a new one with the new pen. A thickness
    // that is no number leaves no pen at all, while 0 or less gives Qt's hairline.
    noLine();
    if (!std::isfinite(thickness))
        return;
    pen_ = QPen(toQColor(color, alpha), std::max(thickness, 0.0), Qt::SolidLine,
                CapStyles[static_cast<int>(caps)], JoinStyles[static_cast<int>(joins)]);
    pen_->setMiterLimit(miterLimit);
}

void Graphics::lineGradientStyle(const Gradient& gradient) {
    // A recorded line holds its own copy of the pen, so the gradient needs a new line to show.
    // Width, caps and joins carry over; without a pen this does nothing.
    lineOpen_ = false;
    if (pen_)
        pen_->setBrush(brushOf(gradient));
}

void Graphics::noLine() {
    pen_.reset();
    lineOpen_ = false;
}

void Graphics::beginFill(Rgb color, double alpha) {
    begin(toQColor(color, alpha));
}

void Graphics::beginGradientFill(const Gradient& gradient) {
    begin(brushOf(gradient));
}

void Graphics::beginBitmapFill(const BitmapData& bitmap, const QTransform& transform, bool smooth) {
    // Without a bitmap the fill is transparent: nothing is painted, but its figures still count
    // for `hitTest` and `filledArea`.
    QBrush brush = bitmap ? QBrush(bitmap.image()) : QBrush(Qt::transparent);
    brush.setTransform(transform);
    begin(brush, smooth);
}

void Graphics::begin(const QBrush& fill, bool smooth) {
    // Closes the group before, so that the first `group()` call below starts a new one and the
    // second returns the same.
    endFill();
    group().fill = fill;
    group().smooth = smooth;
}

void Graphics::endFill() {
    // Must come before the flags are cleared: the closing line belongs to the old group and would
    // otherwise open a new one.
    closeFigure();
    groupOpen_ = lineOpen_ = false;
}

void Graphics::closeFigure() {
    // The closing edge goes through `lineTo`, so a current pen strokes it as well. `figureOpen_`
    // stays set until it is added, or the edge would begin a figure of its own.
    if (figureOpen_ && position_ != figureStart_)
        lineTo(figureStart_.x(), figureStart_.y());
    figureOpen_ = false;
}

// Groups are made on first use, so a line drawn without a fill before it gets one too.
Graphics::Group& Graphics::group() {
    if (!std::exchange(groupOpen_, true))
        groups_.emplace_back();
    return groups_.back();
}

QPainterPath* Graphics::line() {
    if (!pen_)
        return nullptr;
    auto& lines = group().lines;
    // Starts at the present position, so a change of pen in the middle of a figure carries on from
    // there.
    if (!std::exchange(lineOpen_, true))
        lines.push_back({*pen_, QPainterPath(position_)});
    return &lines.back().path;
}

void Graphics::grow(const QRectF& extent) {
    // With neither fill nor pen there is nothing to see, and the bounds stay as they are.
    const bool filled = group().fill.style() != Qt::NoBrush;
    if (!filled && !pen_)
        return;
    // Half the pen's width lies outside the path: a pen of 6 adds 3 on every side.
    const QRectF area = grown(extent, pen_ ? pen_->widthF() / 2 : 0);
    group().bounds |= area;
    bounds_ |= area;
    // A new edge can change a fill anywhere.
    if (owner_)
        owner_->contentChanged(filled ? group().bounds : area);
}

template <class Add>
void Graphics::addSegment(const QRectF& extent, QPointF end, Add add) {
    // The area's figure begins here, at its first segment, so moves with nothing drawn after them
    // leave no trace in it.
    if (Group& current = group(); current.fill.style() != Qt::NoBrush) {
        if (!std::exchange(figureOpen_, true)) {
            figureStart_ = position_;
            current.area.moveTo(position_);
        }
        add(current.area);
    }
    if (QPainterPath* path = line())
        add(*path);
    // Set after both `add` calls, since `lineTo`'s callback compares the end with the old
    // position.
    position_ = end;
    grow(extent);
}

void Graphics::moveTo(double x, double y) {
    if (!allFinite({x, y}))
        return;
    // A fill closes its figure before the pen moves on. If no line is open, the move is not
    // recorded, as `line()` will start at `position_` anyway.
    closeFigure();
    position_ = {x, y};
    if (lineOpen_)
        line()->moveTo(position_);
}

void Graphics::lineTo(double x, double y) {
    if (!allFinite({x, y}))
        return;
    const QPointF end(x, y);
    addSegment(QRectF(position_, end).normalized(), end, [&](QPainterPath& path) {
        // Qt drops a line without length, but its caps make a dot.
        const bool dot = end == position_ && path.elementAt(path.elementCount() - 1).isMoveTo();
        // Only the stored path gets the nudge; `position_` becomes the exact end.
        path.lineTo(dot ? end + QPointF(0.01, 0) : end);
    });
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
    const QPointF control(controlX, controlY);
    // A quadratic curve is exactly a cubic whose controls lie two thirds of the way to its control
    // point: from 0 by 3 to 6, they are 2 and 4. A value that is not finite is caught by
    // `cubicCurveTo`.
    const QPointF first = (position_ + 2 * control) / 3;
    const QPointF second = (QPointF(x, y) + 2 * control) / 3;
    cubicCurveTo(first.x(), first.y(), second.x(), second.y(), x, y);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (!allFinite({c1x, c1y, c2x, c2y, x, y}))
        return;
    const auto add = [&](QPainterPath& path) { path.cubicTo(c1x, c1y, c2x, c2y, x, y); };
    // A path of its own gives the curve's true bounds, which are tighter than those of its control
    // points.
    QPainterPath curve(position_);
    add(curve);
    addSegment(curve.boundingRect(), {x, y}, add);
}

void Graphics::addFigure(const QPainterPath& figure) {
    if (figure.isEmpty())
        return;
    // An unfinished figure is closed first, so the new one stands apart from it.
    closeFigure();
    if (Group& current = group(); current.fill.style() != Qt::NoBrush) {
        // A lone figure is shared, not copied: an ink outline is large, and drawn again and again.
        if (current.area.isEmpty() && current.area.fillRule() == figure.fillRule())
            current.area = figure;
        else
            current.area.addPath(figure);
    }
    if (QPainterPath* path = line())
        path->addPath(figure);
    // A following `lineTo` goes on from the figure's last point.
    position_ = figure.currentPosition();
    grow(figure.boundingRect());
}

void Graphics::drawRect(double x, double y, double width, double height) {
    drawRoundRect(x, y, width, height, 0);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             std::optional<double> ellipseHeight) {
    // The sizes given are full diameters, hence the halves; a missing height takes the width,
    // which makes round corners.
    const double radiusX = ellipseWidth / 2;
    const double radiusY = ellipseHeight.value_or(ellipseWidth) / 2;
    if (!allFinite({x, y, width, height, radiusX, radiusY}))
        return;
    QPainterPath figure;
    figure.addRoundedRect(QRectF(x, y, width, height), radiusX, radiusY);
    addFigure(figure);
}

void Graphics::drawRoundRectComplex(double x, double y, double width, double height, double topLeftRadius,
                                    double topRightRadius, double bottomLeftRadius,
                                    double bottomRightRadius) {
    if (!allFinite({x, y, width, height, topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius}))
        return;
    const QRectF box = QRectF(x, y, width, height).normalized();
    // Starts in the middle of the top edge and goes clockwise; `arcTo` draws the straight edges by
    // joining each arc to the point before.
    QPainterPath figure(QPointF(box.center().x(), box.top()));
    const auto corner = [&](QPointF point, double radius, double startAngle) {
        // No corner is larger than the shorter side: in a box of 100 by 40, radius 30 asks for 60,
        // gets 40 and so ends up as 20. A negative radius gives a sharp corner.
        const double size = std::clamp(2 * radius, 0.0, std::min(box.width(), box.height()));
        // Pushes the arc's square inside the box: right and bottom corners move in by `size`, left
        // and top ones stay.
        const QPointF topLeft(std::min(point.x(), box.right() - size),
                              std::min(point.y(), box.bottom() - size));
        if (size > 0)
            figure.arcTo(QRectF(topLeft, QSizeF(size, size)), startAngle, -90);
        else
            figure.lineTo(point);
    };
    corner(box.topRight(), topRightRadius, 90);
    corner(box.bottomRight(), bottomRightRadius, 0);
    corner(box.bottomLeft(), bottomLeftRadius, 270);
    corner(box.topLeft(), topLeftRadius, 180);
    figure.closeSubpath();
    addFigure(figure);
}

void Graphics::drawCircle(double x, double y, double radius) {
    // A radius that is not finite spoils the sizes too and is turned away by `drawEllipse`.
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
    if (!allFinite({x, y, width, height}))
        return;
    QPainterPath figure;
    figure.addEllipse(x, y, width, height);
    addFigure(figure);
}

void Graphics::drawPath(std::span<const int> commands, std::span<const double> coordinates, Winding winding) {
    // As with a path given whole: one point that is no number spoils the outline, so none of it is drawn.
    if (!std::all_of(coordinates.begin(), coordinates.end(),
                     [](double value) { return std::isfinite(value); }))
        return;
    for (const int command : commands) {
        const size_t count = command == PathCommand::CubicCurveTo ? 6
                             : command == PathCommand::CurveTo    ? 4
                                                                  : 2;
        // Too few coordinates for a command end the outline there; what came before stays.
        if (coordinates.size() < count)
            break;
        const double* c = coordinates.data();
        switch (command) {
        case PathCommand::MoveTo: moveTo(c[0], c[1]); break;
        case PathCommand::LineTo: lineTo(c[0], c[1]); break;
        case PathCommand::CurveTo: curveTo(c[0], c[1], c[2], c[3]); break;
        case PathCommand::CubicCurveTo: cubicCurveTo(c[0], c[1], c[2], c[3], c[4], c[5]); break;
        // An unknown command is skipped and uses up no coordinates.
        default: continue;
        }
        coordinates = coordinates.subspan(count);
    }
    // The empty path adds nothing but sets the fill rule for the segments just drawn, leaving the
    // last figure open.
    drawPath(QPainterPath(), winding);
}

void Graphics::drawPath(const QPainterPath& path, Winding winding) {
    const QRectF extent = path.controlPointRect();
    if (!allFinite({extent.x(), extent.y(), extent.width(), extent.height()}))
        return;
    // The rule holds for the group's whole area, earlier figures included. It is set first so that
    // `addFigure` can share a path whose own rule is the same.
    group().area.setFillRule(winding == Winding::NonZero ? Qt::WindingFill : Qt::OddEvenFill);
    addFigure(path);
}

bool Graphics::hitTest(QPointF point) const {
    // A hair to the right and down makes every edge half-open.
    point += QPointF(1e-6, 1e-6);
    const auto onLine = [&](const Line& line) {
        QPainterPathStroker stroker(line.pen);
        // Only segments near the point are stroked, since outlining a long line for each test
        // would be costly.
        const QRectF near = grown(QRectF(point, point), line.pen.widthF() + 1);
        return stroker.createStroke(visiblePart(line.path, near)).contains(point);
    };
    return std::any_of(groups_.begin(), groups_.end(), [&](const Group& group) {
        // The bounds rule out most groups cheaply. The fill's alpha plays no part, so a
        // transparent fill is hit as well.
        return group.bounds.contains(point) &&
               (group.area.contains(point) || std::any_of(group.lines.begin(), group.lines.end(), onLine));
    });
}

QPainterPath Graphics::filledArea() const {
    QPainterPath area;
    // Lines are left out, and areas that overlap are merged.
    for (const Group& group : groups_)
        area = area.united(group.area);
    return area;
}

namespace {

bool fillsItsArea(const QPainterPath& area, const QBrush& fill) {
    // Gradients and pictures always count as painting; just a solid colour with alpha 0 is
    // skipped.
    return !area.isEmpty() && (fill.style() != Qt::SolidPattern || fill.color().alpha() > 0);
}

} // namespace

std::vector<std::optional<DenseImage>> Graphics::denseImages(std::size_t begin, std::size_t end,
                                                             const QTransform& toDevice,
                                                             const QRectF& visible) const {
    // One entry for each group from `begin` on. An empty one tells `paint` to fill that group
    // itself.
    std::vector<std::optional<DenseImage>> images(end - begin);
    std::vector<std::size_t> dense;
    for (std::size_t index = begin; index < end; ++index) {
        const Group& group = groups_[index];
        if (overlap(group.bounds, visible) && fillsItsArea(group.area, group.fill) && isDense(group.area) &&
            !group.smooth && canFillDense(group.fill, toDevice)) {
            // A path keeps its bounds once it has worked them out: here, so that the threads only read.
            group.area.controlPointRect();
            dense.push_back(index);
        }
    }
    // A day of handwriting has hundreds; a stroke being drawn is not worth the threads.
    constexpr std::size_t FewestShared = 8;
    // Returns with every entry empty, so these few are filled directly.
    if (dense.size() < FewestShared)
        return images;
    // Each path is read by one thread only, and nothing is written but its own picture.
    inParallel(dense.size(), [&](std::size_t k) {
        const Group& group = groups_[dense[k]];
        images[dense[k] - begin] = denseImage(group.area, group.fill, toDevice, visible);
    });
    return images;
}

void Graphics::paint(QPainter& painter, const QRectF& visible) const {
    // The mean scale of the transform: doubling both ways has determinant 4 and gives 2.
    const double scale = std::sqrt(std::abs(painter.transform().determinant()));
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // A batch at a time, so that the pictures waiting to be drawn stay few, however large the strokes.
    constexpr std::size_t Batch = 64;
    for (std::size_t begin = 0; begin < groups_.size(); begin += Batch) {
        const std::size_t end = std::min(begin + Batch, groups_.size());
        // Worked out ahead but drawn in the loop below, which keeps the groups in order and the
        // painter out of the parallel part.
        const auto worked = denseImages(begin, end, painter.transform(), visible);
        for (std::size_t index = begin; index < end; ++index) {
            const Group& group = groups_[index];
            if (!overlap(group.bounds, visible))
                continue;
            if (fillsItsArea(group.area, group.fill)) {
                // Set for each group, as the painter keeps the hint; the caller's setting is put
                // back at the end.
                painter.setRenderHint(QPainter::SmoothPixmapTransform, group.smooth);
                if (const auto& picture = worked[index - begin])
                    drawDense(painter, *picture);
                else if (isDense(group.area) && !group.smooth)
                    fillDense(painter, group.area, group.fill, visible);
                else
                    painter.fillPath(group.area, group.fill);
            }
            for (const Line& line : group.lines) {
                QPen pen = line.pen;
                // A line thinner than one device pixel gets width 0, which Qt draws one pixel wide
                // at any scale. Width 0.4 at scale 2 is 0.8, so it becomes such a hairline.
                if (pen.widthF() * scale < 1)
                    pen.setWidth(0);
                // The view is widened by the pen so that a thick line running just outside still
                // shows its edge.
                painter.strokePath(visiblePart(line.path, grown(visible, 2 * pen.widthF())), pen);
            }
        }
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

} // namespace Platform
