/*
 * Sets a moving line chart on a white panel, passing data, axes and frames on to it; the model's
 * label flags choose the lines, and the model is told when there are no more frames to draw.
 */
#include "MyScene/StatPanel/C_LineChart.h"

#include "MyClass/Shell/App.h"
#include "MyScene/StatPanel/Model.h"

using MyClass::App;

namespace MyScene::StatPanel {

C_LineChart::C_LineChart(Model& model) : model_(model), cell_(App::CellSize()) {
    // A press and its release count as one tap, wherever the lines have moved in between.
    setChildrenInputEnabled(false);
    drawBackground();
}

void C_LineChart::SetYMaxNTick(int maximum, int tick) {
    chart_.SetYMax(maximum);
    chart_.SetYTick(tick);
}

void C_LineChart::SetXMaxNTick(int maximum, int tick) {
    chart_.SetXMax(maximum);
    chart_.SetXTick(tick);
}

void C_LineChart::UpdateLines() {
    if (!chart_.UpdateLines(model_.GetLabelBoolList()))
        model_.SetShouldUpdate(false);
}

void C_LineChart::Resize() {
    // `exchange` stores the new size and returns the old one, so an unchanged cell size costs no
    // redraw.
    if (std::exchange(cell_, App::CellSize()) == App::CellSize())
        return;
    drawBackground();
    chart_.Resize();
}

void C_LineChart::drawBackground() {
    graphics().clear();
    graphics().beginFill(0xFFFFFF);
    graphics().drawRect(0, 0, 7.5 * cell_, 6.0 * cell_);
    graphics().endFill();
}

} // namespace MyScene::StatPanel
