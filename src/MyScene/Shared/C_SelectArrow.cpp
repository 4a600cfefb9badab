/*
 * Draws an arrow as three layers over the same path: translucent black, then white, then solid
 * black. Each layer is thinner than the one below, which leaves the lower ones visible as rims.
 * The finished drawing is only scaled and moved afterwards, never redrawn.
 */
#include "MyScene/Shared/C_SelectArrow.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"

using namespace CONST::COLOR;
using Platform::Graphics;

namespace MyScene::Shared {
namespace {

void drawHead(Graphics& graphics) {
    graphics.moveTo(0, 0);
    graphics.lineTo(20, 15);
    graphics.lineTo(0, 25);
    graphics.lineTo(0, 0);
}

void drawTail(Graphics& graphics, double thickness, Platform::Rgb color, double alpha = 1) {
    graphics.lineStyle(thickness, color, alpha);
    graphics.moveTo(10, 20);
    graphics.lineTo(20, 40);
}

} // namespace

C_SelectArrow::C_SelectArrow() {
    graphics().lineStyle(9, BLACK, 0.5);
    drawHead(graphics());
    drawTail(graphics(), 11, BLACK, 0.5);

    graphics().lineStyle(4, WHITE);
    drawHead(graphics());
    drawTail(graphics(), 8, WHITE);

    graphics().noLine();
    graphics().beginFill(BLACK);
    drawHead(graphics());
    graphics().endFill();
    drawTail(graphics(), 4, BLACK);
}

void C_SelectArrow::Resize() {
    setScale(MyClass::App::CellSize() / 96.0);
}

bool C_SelectArrow::MoveXWithin(double dx, double limit) {
    // The result depends on the unclamped position. From 95 with a `dx` of 10 and a limit of 100
    // the arrow stops at 100 and the result is true; landing exactly on 100 gives false.
    const double wanted = x() + dx;
    setX(std::clamp(wanted, 0.0, limit));
    return wanted < 0 || wanted > limit;
}

bool C_SelectArrow::MoveYWithin(double dy, double limit) {
    const double wanted = y() + dy;
    setY(std::clamp(wanted, 0.0, limit));
    return wanted < 0 || wanted > limit;
}

} // namespace MyScene::Shared
