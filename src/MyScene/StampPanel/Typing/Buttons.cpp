/*
 * Draws the panel's text button and the disc that previews the typed stamp, and sends their
 * presses to the hub. Both take their size from the cell size. B_Btn shows the pointer's state by
 * its opacity, while B_StampBtn follows the model: a notice makes it read text and colour anew,
 * and a non-empty text sets the disc trembling and lets it be picked up.
 */
#include "MyScene/StampPanel/Typing/Buttons.h"

#include "MyClass/Shell/App.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::StampPanel {
namespace {

constexpr int JitterMilliseconds = 170;
constexpr Rgb DiscPink = 0xFF80C0;
// Keeps a symbol in the label's colour, where it would otherwise be drawn as an emoji.
constexpr QChar AsText(0xFE0E);

} // namespace

B_Btn::B_Btn(const QString& label, MyInterface::IHub& hub, const ButtonOptions& options)
    : hub_(hub), options_(options), label_({}, label + AsText) {
    // OnClick sends this name, so it stays free of the selector added for display.
    setName(label);
    addChild(label_);
    setFilters({DropShadowFilter{}});
    on(Events::PointerOver, this, [this] { draw(0.5); });
    on(Events::PointerDown, this, [this] { draw(0.3); });
    on(Events::PointerUp, this, &B_Btn::Redraw);
    on(Events::PointerOut, this, &B_Btn::Redraw);
    on(Events::Click, this, &B_Btn::OnClick);
    B_Btn::Resize();
}

void B_Btn::Resize() {
    const double s = App::CellSize();
    size_ = QSizeF(options_.w, options_.h) * s;
    // A font size of 28 becomes about 37 with cells of 96. The style is set before drawing, which
    // centres the label by its measured size.
    label_.setStyle({.family = "_typewriter",
                     .size = options_.fontSize * s / 72,
                     .color = options_.fontColor,
                     .bold = true});
    draw(1);
}

void B_Btn::draw(double opacity) {
    graphics().clear();
    graphics().lineStyle(5, 0xF06292);
    graphics().beginFill(options_.backColor, opacity);
    graphics().drawRoundRect(0, 0, size_.width(), size_.height(), 8);
    graphics().endFill();
    label_.setPosition((size_.width() - label_.width()) / 2, (size_.height() - label_.height()) / 2);
}

B_StampBtn::B_StampBtn(Model& model, MyInterface::IHub& hub) : model_(model) {
    addChild(picture_);
    model.AddListener(this, Changed::InputText);
    model.AddListener(this, Changed::LabelColor);
    on(Events::PointerDown, this, [this, &hub] {
        if (on_) {
            hub.Send(EVENT::CmdType::OnNewStampPressed,
                     MyInterface::StampPress{.rect = QRectF(0, 0, diameter_, diameter_), .panel = this});
        }
    });
    B_StampBtn::Resize();
}

void B_StampBtn::Resize() {
    diameter_ = toInt(1.4 * App::CellSize());
    drawState();
    drawPicture();
}

void B_StampBtn::OnNotified(const QString& /*name*/, const MyInterface::Notice& /*data*/) {
    SetState(!model_.inputText().isEmpty());
    drawPicture();
}

void B_StampBtn::SetState(bool on) {
    // Further typing ends here while there is text already, so the timer is not restarted at each
    // letter.
    if (std::exchange(on_, on) == on)
        return;
    drawState();
    if (on)
        jitter_.startRepeating(JitterMilliseconds,
                               [this] { drawDisc(DiscPink, 0xFCE4EC, Platform::random()); });
    else
        jitter_.stop();
}

void B_StampBtn::drawState() {
    drawDisc(on_ ? 0xEC407A : 0xF48FB1, DiscPink);
}

void B_StampBtn::drawDisc(Rgb outline, Rgb fill, double shrink) {
    const double radius = diameter_ / 2.0;
    graphics().clear();
    graphics().lineStyle(10.0 * App::CellSize() / 72, outline);
    graphics().beginFill(fill);
    // The centre stays put and just the radius changes: at a diameter of 134, a shrink of 1 takes
    // it from 67 to about 62.5.
    graphics().drawCircle(radius, radius, radius - shrink * diameter_ / 30);
    graphics().endFill();
}

void B_StampBtn::drawPicture() {
    // Without typed text the entry is a colour digit alone, and a picture is still made for it.
    picture_.setBitmapData(model_.PictureOf(model_.GetNewValue()));
    picture_.setPosition((diameter_ - picture_.width()) / 2, (diameter_ - picture_.height()) / 2);
}

} // namespace MyScene::StampPanel
