/*
 * Builds the point markers of a chart and the shapes behind them, which redraw on demand. A setter
 * only flags a shape as changed and asks the stage for a render; the outline is then drawn once,
 * in the current stroke and fill. A shape changed off the stage waits until it is added to one.
 * Crosses are plain shapes, drawn at once outside this cycle.
 */
#include "LIB/GRAPH/Shapes.h"

#include "Platform/Display/Stage.h"

#include <numbers>
#include <stdexcept>

using namespace Platform;

namespace LIB::GRAPH {

namespace {

/// A filled marker in the square from (0, 0); null for the kinds without an outline.
std::shared_ptr<BasicShape> outlineOf(SymbolTypeEnum kind, double size) {
    const double half = size / 2;
    const auto polygon = [](const std::vector<double>& xs, const std::vector<double>& ys) {
        return std::make_shared<Polygon>(xs, ys);
    };
    switch (kind) {
    case SymbolTypeEnum::Square:
    case SymbolTypeEnum::Box: return polygon({0, size, size, 0}, {0, 0, size, size});
    case SymbolTypeEnum::OpenDiamond:
    case SymbolTypeEnum::Diamond: return polygon({0, half, size, half}, {half, 0, half, size});
    case SymbolTypeEnum::OpenTriangle:
    case SymbolTypeEnum::Triangle: return polygon({0, half, size}, {size, 0, size});
    case SymbolTypeEnum::OpenInvertedTriangle:
    case SymbolTypeEnum::InvertedTriangle: return polygon({0, half, size}, {0, size, 0});
    case SymbolTypeEnum::Circle:
    case SymbolTypeEnum::Dot: return std::make_shared<Ellipse>(size, size);
    // For size 8 the radii are 2 and 4, and 90 degrees turns the first tip upwards.
    case SymbolTypeEnum::Star: return std::make_shared<Star>(5, half / 2, half, 90);
    default: return nullptr;
    }
}

/// Two lines through the middle of the same square.
std::shared_ptr<Shape> crossOf(bool upright, double size, double thickness, Rgb color) {
    auto cross = std::make_shared<Shape>();
    Graphics& graphics = cross->graphics();
    // Upright, size 8 gives a shift of 4: lines from (4, 0) to (4, 8) and from (0, 4) to (8, 4). A
    // shift of 0 gives both diagonals.
    const double shift = upright ? size / 2 : 0;
    graphics.lineStyle(thickness, color);
    graphics.moveTo(shift, 0);
    graphics.lineTo(size - shift, size);
    graphics.moveTo(0, size - shift);
    graphics.lineTo(size, shift);
    return cross;
}

} // namespace

StageDetector::StageDetector(DisplayObject& watched) {
    watched.on(Events::AddedToStage, this, [this] { dispatch(ADDED_TO_STAGE); });
    watched.on(Events::RemovedFromStage, this, [this] { dispatch(REMOVED_FROM_STAGE); });
}

BasicShape::BasicShape() {
    // Changes made off the stage have requested nothing, so the request here gets them drawn.
    detector_.on(StageDetector::ADDED_TO_STAGE, this, [this] {
        stage().on(Events::Render, this, &BasicShape::render);
        stage().requestRender();
    });
    detector_.on(StageDetector::REMOVED_FROM_STAGE, this, [this] { stage().off(Events::Render, this); });
}

void BasicShape::SetStrokeStyle(double thickness, Rgb color, double alpha, bool pixelHinting,
                                const QString& scaleMode, const QString& caps, const QString& joints,
                                double miterLimit) {
    // LineStyle begins with the colour, the parameters with the thickness. The whole style is
    // replaced, so an argument left out resets its value to the default.
    line_ = {color, thickness, alpha, pixelHinting, scaleMode, caps, joints, miterLimit};
    markChanged();
}

void BasicShape::SetFillStyle(Rgb color, double alpha) {
    fillColor_ = color;
    fillAlpha_ = alpha;
    markChanged();
}

void BasicShape::DrawShape() {
    // A subclass without its own outline gets this at its first render on a stage, not at
    // construction.
    throw std::logic_error("drawShape() method は BasicShape subclassでのみ呼び出せます。");
}

void BasicShape::markChanged() {
    stale_ = true;
    if (isOnStage())
        stage().requestRender();
}

void BasicShape::render() {
    // The stage's event also reaches shapes that have not changed; the flag spares them the
    // redraw.
    if (!std::exchange(stale_, false))
        return;
    graphics().clear();
    line_.apply(graphics());
    graphics().beginFill(fillColor_, fillAlpha_);
    DrawShape();
    graphics().endFill();
}

void Polygon::SetPoints(const Coordinates& xs, const Coordinates& ys) {
    if (!xs || !ys)
        return;
    // Checked before the old points are cleared, so a failed call leaves the polygon as it was.
    if (xs->size() != ys->size())
        throw std::invalid_argument("x,yの点の数が一致しません。");
    points_.clear();
    for (std::size_t i = 0; i < xs->size(); ++i)
        points_.append({(*xs)[i], (*ys)[i]});
    markChanged();
}

void Polygon::DrawShape() {
    QPainterPath outline;
    outline.addPolygon(points_);
    // addPolygon leaves the path open; closing it gives the border its last edge.
    outline.closeSubpath();
    graphics().drawPath(outline);
}

void Ellipse::setWidth(double width) {
    // Redrawing at the new size, instead of scaling, keeps the border's thickness.
    size_.setWidth(width);
    markChanged();
}

void Ellipse::setHeight(double height) {
    size_.setHeight(height);
    markChanged();
}

void Ellipse::DrawShape() {
    graphics().drawEllipse(0, 0, size_.width(), size_.height());
}

Star::Star(int tips, double innerRadius, double outerRadius, double angle) {
    if (tips <= 2)
        return;
    std::vector<double> xs;
    std::vector<double> ys;
    // Outer and inner points alternate, and the last repeats the first. Five tips give 11 points,
    // 36 degrees apart.
    for (int i = 0; i <= 2 * tips; ++i) {
        const double turn = (angle / 180 + static_cast<double>(i) / tips) * std::numbers::pi;
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        xs.push_back(outerRadius + radius * std::cos(turn));
        ys.push_back(outerRadius - radius * std::sin(turn));
    }
    SetPoints(xs, ys);
}

void Symbols::AddSymbol(Sprite& canvas, QPointF point) {
    if (const auto outline = outlineOf(SymbolType, SymbolSize)) {
        outline->SetStrokeStyle(BorderThickness, BorderColor);
        // This relies on the order of the enum: kinds from Dot onwards are filled, and earlier
        // ones are white inside.
        outline->SetFillStyle(SymbolType >= SymbolTypeEnum::Dot ? FillColor : 0xFFFFFF);
        markers_.push_back(outline);
    } else if (SymbolType == SymbolTypeEnum::Cross || SymbolType == SymbolTypeEnum::Plus) {
        markers_.push_back(
            crossOf(SymbolType == SymbolTypeEnum::Plus, SymbolSize, BorderThickness, BorderColor));
    } else {
        return;
    }
    // Outlines start at (0, 0), so half the size is taken off to centre them: size 8 at point (50,
    // 30) goes to (46, 26).
    markers_.back()->setPosition(point - QPointF(SymbolSize, SymbolSize) / 2);
    canvas.addChild(*markers_.back());
}

} // namespace LIB::GRAPH
