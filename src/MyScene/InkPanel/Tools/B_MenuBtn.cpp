/*
 * Paints a pen button from its colour and its on state, clearing and redrawing the whole of it
 * each time.
 */
#include "MyScene/InkPanel/Tools/B_MenuBtn.h"

#include "MyClass/Shell/App.h"
#include "MyScene/Bar/IconLook.h"

using namespace CONST::COLOR;
using MyClass::App;

namespace MyScene::InkPanel {

void B_MenuBtn::SetState(bool on) {
    on_ = on;
    draw();
}

void B_MenuBtn::draw() {
    const int s = App::CellSize();
    // The shadow strip comes off the width in landscape and off the height otherwise.
    const double w = App::IsLandscape() ? s - Bar::shadowStrip(s) : s;
    const double h = App::IsLandscape() ? s : s - Bar::shadowStrip(s);
    Platform::Graphics& g = graphics();
    g.clear();
    g.beginFill(WHITE);
    g.drawRect(0, 0, w, h);
    g.endFill();

    g.lineStyle(2, BLACK);
    g.beginFill(color_);
    g.drawCircle(w / 2, h / 2, w / 3);
    g.endFill();
    if (on_) {
        g.lineStyle(3, WHITE);
        g.drawCircle(w / 2, h / 2, w / 3 - 4);
    }

    // With a height of 50, `t` is 5: the corner mark sits 5 from the right and bottom edges and
    // its legs are 10 long.
    const double t = h / 10;
    g.noLine();
    g.beginFill(on_ ? RED : DARKGREY);
    g.moveTo(w - t, h - t);
    g.lineTo(w - 3 * t, h - t);
    g.lineTo(w - t, h - 3 * t);
    g.endFill();
}

} // namespace MyScene::InkPanel
