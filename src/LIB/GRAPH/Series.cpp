#include "LIB/GRAPH/Series.h"

using namespace Platform;

namespace LIB::GRAPH {

namespace {
constexpr double DotRadius = 5;
}

void PolylineForMotion::SetStrokeColor(Rgb color) {
    color_ = color;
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
    if (strokes_.empty())
        strokes_ = makeStrokeCycle(color_, thickness_);
    std::vector<QPointF> points;
    points.reserve(PointsX.size());
    for (std::size_t i = 0; i < PointsX.size(); ++i)
        points.emplace_back(PointsX[i], PointsY[i]);

    Graphics& graphics = canvas_->graphics();
    if (dashes_) {
        GraphicUtils::drawDashedPolyLine(graphics, strokes_, dashes_->DataList, points);
        return;
    }
    GraphicUtils::drawPolyLine(graphics, strokes_, points);
    // A dot has the line for its outline. One larger disc looks the same, for a fraction of the work.
    graphics.noLine();
    for (const QPointF point : points) {
        graphics.beginFill(color_);
        graphics.drawCircle(point.x(), point.y(), DotRadius + thickness_ / 2);
        graphics.endFill();
    }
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
    fraction_ = static_cast<double>(++iterator_) / Duration;
    RepeatFrame();
    iterator_ %= Duration;
    return iterator_ != 0;
}

void DataCollectionForMotion::RepeatFrame() {
    for (std::size_t i = 0; i < std::min(DataList.size(), shown_.size()); ++i) {
        if (!shown_[i])
            continue;
        PolylineForMotion& line = DataList[i].LineSeries;
        line.PointsY = line.PointsYTarget;
        for (double& y : line.PointsY)
            y = style_->NormalizeY(fraction_ * y);
        line.Draw();
    }
}

} // namespace LIB::GRAPH
