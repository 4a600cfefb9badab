/*
 * Draws a progress bar as thick horizontal strokes: drawBase takes its measurements from the cell
 * size, clears the drawing and lays two pink strokes, and SetValue paints a cyan one over them.
 * The measurements must be set before a stroke is drawn, so the constructor and Resize begin with
 * drawBase.
 */
#include "C_LoadingBar.h"

#include "CONST/MaterialColors.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"
#include "UTLX/Helpers.h"

using namespace CONST;
using namespace Platform;

C_LoadingBar::C_LoadingBar() {
    setFilters({DropShadowFilter()});
    setAlpha(0.8);
    drawBase();
}

void C_LoadingBar::SetValue(double value) {
    value_ = UTLX::clamp(value, 0, 1);
    const double inset = 8 * ratio_;
    // With a cell of 96 the bar is 288 by 48 and the inset 8, so 0.5 draws a stroke 40 thick from
    // x 4 to 144.
    drawStroke(inset, barHeight_ - inset, COLOR::cyan500, value_);
}

void C_LoadingBar::Resize() {
    drawBase();
    SetValue(0);
}

void C_LoadingBar::drawBase() {
    const int cell = MyClass::App::CellSize();
    barWidth_ = 3 * cell;
    barHeight_ = cell / 2;
    ratio_ = cell / 96.0;

    const double inset = 10 * ratio_;
    graphics().clear();
    drawStroke(inset, barHeight_, COLOR::pink400);
    drawStroke(inset, barHeight_ - inset, COLOR::pink100);
    setPosition((stage().stageWidth() - barWidth_) / 2.0, (stage().stageHeight() - barHeight_) / 2.0);
}

void C_LoadingBar::drawStroke(double inset, double thickness, Rgb color, double share) {
    graphics().lineStyle(thickness, color);
    graphics().moveTo(inset / 2, barHeight_ / 2.0);
    graphics().lineTo(inset / 2 + (barWidth_ - inset) * share, barHeight_ / 2.0);
}
