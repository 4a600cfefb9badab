/*
 * Draws two kinds of outline, whose rings share one helper. The first is still and is replaced at
 * each selection; the second listens to the stage's frames while it is shown and changes colour as
 * it counts them.
 */
#include "MyScene/DeletePanel/Markers.h"

#include "CONST/Colors.h"
#include "MyDataClass/MyData.h"
#include "Platform/Display/Stage.h"

using namespace CONST::COLOR;
using namespace Platform;
namespace ItemLayer = MyDataClass::ItemLayer;

namespace MyScene::DeletePanel {
namespace {

constexpr int FramesPerBlink = 10;

void drawRing(Graphics& graphics, const QRectF& around) {
    graphics.drawCircle(around.center().x(), around.center().y(), around.width() / 2);
}

} // namespace

void SelectionMarker::Surround(const QRectF& item, int layer) {
    const auto stroke = [&](double thickness, Rgb color) {
        graphics().lineStyle(thickness, color);
        if (layer == ItemLayer::Text)
            graphics().drawRect(item);
        else if (layer == ItemLayer::Color || layer == ItemLayer::Emoji)
            drawRing(graphics(), item);
    };
    graphics().clear();
    // The wide line goes first: the black one of 3 on top of it leaves 2 of white on either side.
    stroke(7, WHITE);
    stroke(3, BLACK);
    setVisible(true);
}

void C_SelectedCircle::DrawCircle(const QRectF& rect) {
    rect_ = rect;
    // The count starts again, but the colour carries on from the last showing.
    frames_ = 0;
    draw();
    setVisible(true);
    stage().on(Events::Frame, this, &C_SelectedCircle::onFrame);
}

void C_SelectedCircle::Hide() {
    stage().off(Events::Frame, this);
    setVisible(false);
}

void C_SelectedCircle::onFrame() {
    // The tenth frame resets the count and swaps the colour.
    if (++frames_ < FramesPerBlink)
        return;
    frames_ = 0;
    red_ = !red_;
    draw();
}

void C_SelectedCircle::draw() {
    graphics().clear();
    graphics().lineStyle(3, red_ ? RED : BLACK);
    drawRing(graphics(), rect_);
}

} // namespace MyScene::DeletePanel
