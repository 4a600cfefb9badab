#pragma once

#include "LIB/GRAPH/GraphicUtils.h"
#include "Platform/Text/TextField.h"

#include <deque>

namespace LIB::GRAPH {

/// Maps values to the pixels of a canvas: the minima lie on its left and bottom edges.
class ChartStyle {
public:
    /// Takes the size that the canvas has now.
    explicit ChartStyle(Platform::Sprite& canvas)
        : ChartWidth(canvas.width()), ChartHeight(canvas.height()), canvas_(canvas) {}

    double NormalizeX(double x) const { return (x - Xmin) * ChartWidth / (Xmax - Xmin); }
    double NormalizeY(double y) const { return ChartHeight - (y - Ymin) * ChartHeight / (Ymax - Ymin); }
    QPointF NormalizePoint(QPointF point) const { return {NormalizeX(point.x()), NormalizeY(point.y())}; }
    Platform::Sprite& ChartCanvas() const { return canvas_; }

    double Xmin = 0;
    double Xmax = 10;
    double Ymin = 0;
    double Ymax = 10;
    double ChartWidth;
    double ChartHeight;

private:
    Platform::Sprite& canvas_;
};

/// Adds gridlines and tick marks on the canvas, and labels on a text canvas of its own above it.
/// An axis with an empty range or without a positive tick step gets none of them.
class ChartStyleGridlines : public ChartStyle {
public:
    ChartStyleGridlines(Platform::Sprite& canvas, Platform::Sprite& panel);

    /// Text k stands under the k-th x tick; its lines after the first are bold.
    void AddChartStyleWithLabels(const QStringList& labels);
    /// With the tick values along both axes, the title and the axis names.
    void AddChartStyle();
    void DrawOuterBox();
    Platform::Sprite& TextCanvas() { return textCanvas_; }

    QString Title = "Title";
    QString XLabel = "X Axis";
    QString YLabel = "Y Axis";
    /// The horizontal and the vertical gridlines.
    bool IsXGrid = true;
    bool IsYGrid = true;
    Platform::Rgb GridlineColor = 0;
    GridlinePatternEnum GridlinePattern = GridlinePatternEnum::Solid;
    double XTick = 1;
    double YTick = 0.5;

private:
    void addXLabels(const QStringList& labels, double scale);
    void addYLabels(double scale);
    void addGridlines();
    void addTickMarks();
    Platform::TextField& addText(const Platform::TextStyle& style, const QString& text);
    void narrowCrowded(const std::vector<Platform::TextField*>& firstLines, double scale) const;
    void addLine(QPointF from, QPointF to, Platform::Rgb color = 0, const Dashes& dashes = {});

    Platform::Sprite textCanvas_;
    std::deque<Platform::TextField> texts_;
    std::deque<Line> lines_;
};

} // namespace LIB::GRAPH
