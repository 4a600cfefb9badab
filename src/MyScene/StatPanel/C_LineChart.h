#pragma once

#include "LIB/GRAPH/W_LineChartWithMotion.h"
#include "MyInterface/IView.h"

namespace MyScene::StatPanel {

class Model;

/// The chart on a white panel of 7.5 × 6 cells.
class C_LineChart : public MyInterface::SpriteView {
public:
    explicit C_LineChart(Model& model);

    void SetDataLists(const LIB::GRAPH::Values& xList, std::vector<LIB::GRAPH::Values> yLists) {
        chart_.SetDataLists(xList, std::move(yLists));
    }
    void SetLabels(QStringList labels) { chart_.SetLabels(std::move(labels)); }
    void SetYMaxNTick(int maximum, int tick);
    void SetXMaxNTick(int maximum, int tick);
    void Redraw() { chart_.Redraw(); }
    /// One frame of the labels that are on. The last one turns the model's `ShouldUpdate` off.
    void UpdateLines();
    /// Follows a new cell size, showing the same frame.
    void Resize() override;

    const LIB::GRAPH::W_LineChartWithMotion& chart() const { return chart_; }

private:
    void drawBackground();

    Model& model_;
    int cell_;
    LIB::GRAPH::W_LineChartWithMotion chart_{*this};
};

} // namespace MyScene::StatPanel
