/*
 * Draws the year row's plates, with text made of pixel-font bitmaps. Plate::Resize redraws the
 * background at the present cell size, rebuilds the letters and centres them; UpdateLabel on its
 * own changes the letters without moving them. A button lays a second plate, its face, under the
 * letters and redraws it in another colour while held. From press to release it listens on the
 * stage, so letting go outside the button ends the press too.
 */
#include "MyScene/YearPanel/Controls.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "Platform/Display/Stage.h"
#include "UTIL/CharMap.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;
using UTIL::CharMap;

namespace MyScene::YearPanel {
namespace {

constexpr Rgb Olive = 0x928559;

/// `thickness` is that of the outline on a cell of 192 pixels.
void drawPlate(Graphics& graphics, Rgb fill, Rgb outline, double thickness) {
    // On a cell of 96 pixels the plate is 96 by 36, and a thickness of 11 gives a line of 5.5.
    const double s = App::CellSize();
    graphics.clear();
    graphics.lineStyle(thickness * s / 192, outline);
    graphics.beginFill(fill);
    graphics.drawRoundRect(0, 0, s, 0.375 * s, s / 12);
    graphics.endFill();
}

BitmapData pixelText(const QString& text) {
    const double dot = App::CellSize() / 32.0;
    BitmapData picture((CharMap::fontWidth + 1) * static_cast<double>(text.size()) * dot,
                       CharMap::fontHeight * dot);
    double pen = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        picture.draw(CharMap::getInstance().GetCharBmpOf(text[i]), scaleThenMove(dot, dot, pen),
                     {.smooth = false, .colorTransform = ColorTransform::tint(0xB260E8)});
        // The first gap is one dot wider, which uses up the spare dot after the last character.
        // With a font width of w, four characters start at 0, w + 2, 2w + 3 and 3w + 4 dots, and
        // the last ends at 4w + 4, the picture's full width.
        pen += (CharMap::fontWidth + (i == 0 ? 2 : 1)) * dot;
    }
    return picture;
}

GlowFilter rim(Rgb color, double alpha) {
    const double s = App::CellSize();
    return {.color = color, .alpha = alpha, .blurX = s / 24, .blurY = s / 24, .strength = s / 12};
}

DropShadowFilter faceShadow(bool knockout) {
    return {.distance = 1,
            .color = COLOR::DROPSHADOW,
            .blurX = 1,
            .blurY = 1,
            .strength = 0.3,
            .knockout = knockout};
}

} // namespace

Plate::Plate(const QString& name, QString text, const Look& look) : look_(look), text_(std::move(text)) {
    Sprite::setName(name);
    addChild(letters_);
    // The derived part does not exist yet, so C_Btn's Resize cannot run from here; C_Btn draws its
    // face in its own constructor.
    Plate::Resize();
}

void Plate::UpdateLabel(const QString& text) {
    text_ = text;
    letters_.setBitmapData(pixelText(text_));
    Filters filters{rim(COLOR::OFFWHITE, 1), rim(0x000000, 0.8)};
    if (look_.textHasShadow)
        filters.emplace_back(DropShadowFilter());
    letters_.setFilters(std::move(filters));
}

void Plate::Resize() {
    drawPlate(graphics(), look_.fill, look_.outline, 11);
    UpdateLabel(text_);
    // Needs both the plate and the letters in their new sizes, hence after the two calls above.
    const QSizeF spare = graphics().bounds().size() - letters_.localBounds().size();
    letters_.setPosition(spare.width() / 2, spare.height() / 2);
}

C_Label::C_Label(const QString& name, const QString& text)
    : Plate(name, text, {.fill = COLOR::WHITE, .outline = COLOR::WHITE, .textHasShadow = true}) {}

C_Btn::C_Btn(const QString& name, const QString& text)
    : Plate(name, text, {.fill = Olive, .outline = 0x333333, .textHasShadow = false}) {
    // Index 0 puts the face beneath the letters, which the base constructor has already added.
    addChildAt(face_, 0);
    drawFace();
    setFilters({DropShadowFilter()});
    setHandCursor(true);

    on(Events::PointerDown, this, &C_Btn::press);
    on(Events::PointerLeave, this, [this] {
        // While the button is held, leaving it keeps the filter set by press.
        if (!pressed_)
            face_.setFilters({faceShadow(false)});
    });
}

void C_Btn::Resize() {
    Plate::Resize();
    drawFace();
}

void C_Btn::press() {
    pressed_ = true;
    drawFace();
    face_.setFilters({faceShadow(true)});
    stage().on(Events::PointerUp, this, &C_Btn::release);
    stage().on(Events::PointerCancel, this, &C_Btn::release);
}

void C_Btn::release() {
    pressed_ = false;
    drawFace();
    // Takes off both stage listeners, whichever of them ended the press.
    stage().off(this);
}

void C_Btn::drawFace() {
    drawPlate(face_.graphics(), pressed_ ? COLOR::BUTTON_DOWN : Olive, 0xFEFEF4, 5);
}

} // namespace MyScene::YearPanel
