/*
 * Animates line series that rise to their values and paints them into one shared bitmap. AddLines
 * must come first: it stores the style and maps the x values, which later frames reuse.
 * UpdateLines then sets the fraction reached, recomputes the y pixels from the targets and paints
 * the shown series. Frames pile up in the bitmap until the caller wipes it.
 */
#include "LIB/GRAPH/Series.h"

using namespace Platform;

namespace LIB::GRAPH {

namespace {
constexpr double DotRadius = 5;
/// Dots on the plot's edges reach beyond it.
constexpr int Margin = 10;
} // namespace

PlotCanvas::PlotCanvas() {
    lines_.setPosition(-Margin, -Margin);
    addChild(lines_);
}

void PlotCanvas::Wipe(QSizeF size) {
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect({{}, size});
    graphics().endFill();

    // A plot of 300 by 200 gets a bitmap of 320 by 220, with plot point (0, 0) on pixel (10, 10).
    const QSize pixels = size.toSize() + QSize(2 * Margin, 2 * Margin);
    if (lines_.bitmapData().rect().size() == pixels)
        lines_.bitmapData().clear();
    else
        lines_.setBitmapData(BitmapData(pixels.width(), pixels.height()));
}

void PlotCanvas::DrawWithDots(std::span<const QPointF> points, Rgb color, double thickness) {
    std::vector<FineLine> parts{{.width = thickness, .color = color}};
    for (const QPointF point : points) {
        const QPointF pixel = point - lines_.position();
        // The front is looked up each time, because push_back may move the parts and leave a kept
        // reference dangling.
        parts.front().points.append(pixel);
        // The line also runs around each dot.
        parts.push_back({QPolygonF({pixel}), 2 * DotRadius + thickness, color});
    }
    lines_.bitmapData().drawFineLines(parts, lines_.bitmapData().rect());
}

void PlotCanvas::Draw(const Shape& drawing) {
    lines_.bitmapData().draw(drawing, QTransform::fromTranslate(Margin, Margin));
}

void PolylineForMotion::SetStrokeColor(Rgb color) {
    color_ = color;
    // The cycle holds the old colour; emptying it makes the next dashed Draw build a new one.
    strokes_.clear();
}

void PolylineForMotion::SetStrokeThickness(double thickness) {
    thickness_ = thickness;
    strokes_.clear();
}

void PolylineForMotion::SetStrokeDashArray(Dashes dashes) {
    dashes_ = std::move(dashes);
    strokes_.clear();
}

void PolylineForMotion::Draw() {
    if (PointsX.empty() || PointsX.size() != PointsY.size())
        return;
    std::vector<QPointF> points;
    points.reserve(PointsX.size());
    for (std::size_t i = 0; i < PointsX.size(); ++i)
        points.emplace_back(PointsX[i], PointsY[i]);

    if (!dashes_) {
        canvas_->DrawWithDots(points, color_, thickness_);
        return;
    }
    if (strokes_.empty())
        strokes_ = makeStrokeCycle(color_, thickness_);
    Shape dashed;
    GraphicUtils::drawDashedPolyLine(dashed.graphics(), strokes_, dashes_->DataList, points);
    canvas_->Draw(dashed);
}

void DataSeriesForMotion::AddLinePattern() {
    LineSeries.SetStrokeColor(LinePattern == LinePatternEnum::None ? 0xFFFFFF : LineColor);
    LineSeries.SetStrokeThickness(LineThickness);
    if (Dashes dashes = dashesOf(LinePattern))
        LineSeries.SetStrokeDashArray(std::move(dashes));
}

void DataCollectionForMotion::AddLines(const ChartStyle& style) {
    style_ = &style;
    for (DataSeriesForMotion& series : DataList) {
        series.AddLinePattern();
        PolylineForMotion& line = series.LineSeries;
        line.PointsX = line.PointsXTarget;
        line.PointsY = line.PointsYTarget;
        for (double& x : line.PointsX)
            x = style.NormalizeX(x);
        for (double& y : line.PointsY)
            y = style.NormalizeY(y);
    }
}

bool DataCollectionForMotion::UpdateLines(const std::vector<bool>& shown) {
    if (!style_)
        return false;
    shown_ = shown;
    // Frame 45 gives 0.5 and frame 90 gives 1. The counter wraps only after drawing, so the last
    // frame shows the full values.
    fraction_ = static_cast<double>(++iterator_) / Duration;
    RepeatFrame();
    iterator_ %= Duration;
    return iterator_ != 0;
}

void DataCollectionForMotion::RepeatFrame() {
    // Before the first UpdateLines there are no flags, so the loop ends before the style is used.
    // A series beyond the flags is not drawn.
    for (std::size_t i = 0; i < std::min(DataList.size(), shown_.size()); ++i) {
        if (!shown_[i])
            continue;
        PolylineForMotion& line = DataList[i].LineSeries;
        line.PointsY = line.PointsYTarget;
        // The value is scaled before it is mapped. For a target of 8 on an axis from 0 to 10 and a
        // height of 200, frame 45 maps 4 to pixel 120, and frame 90 maps 8 to pixel 40.
        for (double& y : line.PointsY)
            y = style_->NormalizeY(fraction_ * y);
        line.Draw();
    }
}

} // namespace LIB::GRAPH
