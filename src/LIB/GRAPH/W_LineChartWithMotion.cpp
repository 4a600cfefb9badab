/*
 * Draws a line chart whose series move towards their data, on stacked canvases: a tinted one that
 * also holds the grid lines, and above it the plot that carries the series. `Redraw` lays out the
 * axes and hands the style to the collection, and each `UpdateLines` wipes the plot before the
 * collection draws its next frame. `Resize` takes a new cell size and repeats these steps as far
 * as the chart has got.
 */
#include "LIB/GRAPH/W_LineChartWithMotion.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"

using namespace Platform;
using MyClass::App;

namespace LIB::GRAPH {

namespace {
constexpr QSizeF PlotCells(5.75, 4.25);
} // namespace

// `placeCanvases` runs while `style_` is being initialised and uses `cell_` and both canvases, so
// these members must stay declared before `style_`.
W_LineChartWithMotion::W_LineChartWithMotion(Sprite& panel)
    : cell_(App::CellSize()), style_(placeCanvases(panel), panel) {
    style_.Xmax = 30;
    style_.Ymax = 150;
    style_.YTick = 30;
    style_.GridlinePattern = GridlinePatternEnum::Dot;
    style_.GridlineColor = 0x6D4C41;
    style_.Title = style_.XLabel = style_.YLabel = " ";

    // The number of label colours fixes how many lists `SetDataLists` accepts. The mask drops the
    // alpha byte: 0xFF336699 becomes 0x336699.
    for (const Argb color : CONST::_colors::GetLabelColors()) {
        DataSeriesForMotion& series = collection_.DataList.emplace_back(canvasPlot_);
        series.LineColor = color & 0xFFFFFF;
        series.LineThickness = 2;
        series.LinePattern = LinePatternEnum::Solid;
    }
}

void W_LineChartWithMotion::SetDataLists(const Values& xList, std::vector<Values> yLists) {
    if (yLists.size() > collection_.DataList.size())
        return;
    for (std::size_t i = 0; i < yLists.size(); ++i) {
        PolylineForMotion& line = collection_.DataList[i].LineSeries;
        line.PointsXTarget = xList;
        line.PointsYTarget = std::move(yLists[i]);
    }
}

void W_LineChartWithMotion::Redraw() {
    prepared_ = true;
    style_.AddChartStyleWithLabels(labels_);
    // The opaque plot covers the grid, whose thousands of dashes would otherwise be painted on every frame.
    for (DisplayObject* line : canvas_.children())
        line->setVisible(false);
    paintCanvases();
    collection_.AddLines(style_);
}

bool W_LineChartWithMotion::UpdateLines(const std::vector<bool>& shown) {
    paintCanvases();
    style_.DrawOuterBox();
    return collection_.UpdateLines(shown);
}

void W_LineChartWithMotion::Resize() {
    cell_ = App::CellSize();
    for (Sprite* canvas : std::array<Sprite*, 3>{&canvas_, &canvasPlot_, &style_.TextCanvas()})
        canvas->setPosition(cell_, cell_);
    style_.ChartWidth = PlotCells.width() * cell_;
    style_.ChartHeight = PlotCells.height() * cell_;
    paintCanvases();
    // Before the first `Redraw` there are no axes to rebuild, and fresh canvases are enough.
    if (prepared_)
        Redraw();
    if (collection_.HasFrame()) {
        style_.DrawOuterBox();
        collection_.RepeatFrame();
    }
}

Sprite& W_LineChartWithMotion::placeCanvases(Sprite& panel) {
    for (Sprite* canvas : std::array<Sprite*, 2>{&canvas_, &canvasPlot_}) {
        canvas->setPosition(cell_, cell_);
        panel.addChild(*canvas);
    }
    paintCanvases();
    return canvas_;
}

void W_LineChartWithMotion::paintCanvases() {
    Graphics& tint = canvas_.graphics();
    tint.clear();
    tint.beginFill(0xB2EBF2, 0.8);
    // With a cell size of 40 the plot measures 230 × 170.
    tint.drawRect({{}, PlotCells * cell_});
    tint.endFill();
    canvasPlot_.Wipe(PlotCells * cell_);
}

} // namespace LIB::GRAPH
