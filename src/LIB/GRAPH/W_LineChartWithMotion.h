#pragma once

#include "LIB/GRAPH/Series.h"

namespace LIB::GRAPH {

/// Six lines in the label colours that rise from the x axis to their values. The plot measures 5.75 × 4.25
/// cells, one cell from its panel's corner, and has its labels around it.
///
/// Set data, axes and labels, `Redraw`, and then call `UpdateLines` once a frame until it answers false.
class W_LineChartWithMotion {
public:
    explicit W_LineChartWithMotion(Platform::Sprite& panel);

    /// Series without a y list keep their data. More lists than series are ignored altogether.
    void SetDataLists(const Values& xList, std::vector<Values> yLists);
    void SetYMax(int maximum) { style_.Ymax = maximum; }
    void SetYTick(int step) { style_.YTick = step; }
    void SetXMax(int maximum) { style_.Xmax = maximum; }
    void SetXTick(int step) { style_.XTick = step; }
    /// One for each x tick, with "\n" between its lines.
    void SetLabels(QStringList labels) { labels_ = std::move(labels); }

    /// Builds the axes, and leaves the plot blank for the next frame.
    void Redraw();
    /// One frame of the series whose flag is set. False on a rise's last frame and before the first `Redraw`.
    bool UpdateLines(const std::vector<bool>& shown);
    /// Shows the same frame at the present cell size.
    void Resize();

    const ChartStyle& style() const { return style_; }
    const DataCollectionForMotion& collection() const { return collection_; }
    const QStringList& labels() const { return labels_; }

private:
    Platform::Sprite& placeCanvases(Platform::Sprite& panel);
    void paintCanvases();

    int cell_;
    Platform::Sprite canvas_;
    PlotCanvas canvasPlot_;
    ChartStyleGridlines style_;
    DataCollectionForMotion collection_;
    QStringList labels_;
    bool prepared_ = false;
};

} // namespace LIB::GRAPH
