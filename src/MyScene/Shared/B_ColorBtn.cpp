/*
 * Draws a colour button from a caption, a dot of its colour and a small on/off box. The dot and
 * the box are painted into bitmaps, which are made again only when the cell size changes or, for
 * the box, the state. `arrange` runs at every resize, because the stage can turn while the cell
 * keeps its size.
 */
#include "MyScene/Shared/B_ColorBtn.h"

#include "CONST/Colors.h"
#include "CONST/Const.h"
#include "MyClass/Shell/App.h"
#include "Platform/Core/Numbers.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::Shared {
namespace {

constexpr Rgb Cream = 0xFCF9EB;
constexpr Rgb Beige = 0xD7CCC8;
constexpr Rgb Frame = 0x333333;

int dotSize(int cell) {
    return roundToInt(cell / 3.0);
}

double shadowDistance(int cell) {
    return toInt(3.0 * cell / 96);
}

void fill(Graphics& graphics, const QRectF& area, Rgb color) {
    graphics.beginFill(color);
    graphics.drawRect(area);
    graphics.endFill();
}

void centreOn(DisplayObject& part, QPointF centre) {
    // Counts from the part's top left corner, so it suits parts that draw nothing left of or above
    // their origin.
    part.setPosition(centre - QPointF(part.width(), part.height()) / 2);
}

} // namespace

B_ColorBtn::B_ColorBtn(int id, Rgb color, ColorBtnStyle style) : id_(id), color_(color), style_(style) {
    addChild(caption_);
    addChild(dot_);
    addChild(switch_);
    // Draws the pictures only if `cell_` still differs from the app's cell size at this point.
    B_ColorBtn::Resize();
}

void B_ColorBtn::SetState(bool on) {
    if (std::exchange(on_, on) != on)
        drawState();
}

void B_ColorBtn::Resize() {
    // Stores the new size and compares the old one with it, so the costly drawing is skipped when
    // nothing has changed.
    if (std::exchange(cell_, App::CellSize()) != App::CellSize()) {
        caption_.setStyle({.family = isNaming() ? CONST::_text::FONT : QLatin1String("Arial"),
                           .size = 15.0 * cell_ / 96,
                           .color = 0x3E2723,
                           .bold = true,
                           .align = Align::Center});
        caption_.setSize(0.95 * cell_, cell_ / 4.0);
        drawDot();
        // Must follow `setStyle`, which sets a brown text colour; on a naming button the state's
        // own colour has to replace it.
        drawState();
    }
    arrange();
}

void B_ColorBtn::drawDot() {
    const double radius = dotSize(cell_) / 2.0;
    const double margin = shadowDistance(cell_);
    // For a cell of 96 the radius is 16 and the margin 3, so the picture is 38 wide. A naming
    // button has its disc in the middle, at 19; otherwise it touches the top left edges, at 16,
    // and leaves 6 pixels right and below for the shadow.
    const double centre = isNaming() ? radius + margin : radius;

    Shape disc;
    disc.graphics().beginFill(color_);
    disc.graphics().drawCircle(centre, centre, radius);
    disc.graphics().endFill();
    disc.setFilters({DropShadowFilter{.distance = margin, .alpha = 0.5, .blurX = 2, .blurY = 2}});

    BitmapData picture(2 * (radius + margin), 2 * (radius + margin), pictureGround());
    picture.draw(disc);
    dot_.setBitmapData(picture);
}

void B_ColorBtn::drawState() {
    const double side = dotSize(cell_);
    // The box takes the middle half of the picture: for a side of 32 it starts at 8 and is 16
    // wide. The inset of 2 pixels below leaves a frame that does not grow with the cell.
    const QRectF frame(side / 4, side / 4, side / 2, side / 2);

    Shape box;
    fill(box.graphics(), frame, Frame);
    fill(box.graphics(), frame.adjusted(2, 2, -2, -2), on_ ? 0x424242 : CONST::COLOR::OFFWHITE);
    box.setFilters({DropShadowFilter{.distance = shadowDistance(cell_), .alpha = 0.8, .inner = true}});

    BitmapData picture(side, side, pictureGround());
    picture.draw(box);
    switch_.setBitmapData(picture);

    // Only a naming button shows its state in the caption too; the others show it in the box
    // alone.
    if (isNaming()) {
        caption_.setBorder(on_ ? 0xFF0000 : Frame);
        caption_.setBackground(on_ ? 0x000000 : Cream);
        caption_.setTextColor(on_ ? 0xFFFFFF : 0x000000);
    }
}

// The naming scene's pictures are opaque, in the button's cream; the statistics' are clear.
Argb B_ColorBtn::pictureGround() const {
    // The top byte is the alpha: with FF the cream becomes 0xFFFCF9EB.
    return isNaming() ? 0xFF000000 | Cream : 0;
}

void B_ColorBtn::arrange() {
    const double c = cell_;
    // A lying button is two cells wide and one high. For a cell of 96 its caption is centred at
    // (96, 33.6), with the box at 64.8 and the dot at 120 side by side below it; upright, the
    // three stand at heights 48, 96 and 144 with the box last.
    const bool lying = !isNaming() && App::IsLandscape();
    graphics().clear();
    fill(graphics(), lying ? QRectF(0, 0, 2 * c, c) : QRectF(0, 0, c, 2 * c), isNaming() ? Cream : Beige);
    centreOn(caption_, c * (lying ? QPointF(1, 0.35) : QPointF(0.5, 0.5)));
    centreOn(dot_, c * (lying ? QPointF(1.25, 0.75) : QPointF(0.5, 1)));
    centreOn(switch_, c * (lying ? QPointF(0.675, 0.75) : QPointF(0.5, 1.5)));
}

} // namespace MyScene::Shared
