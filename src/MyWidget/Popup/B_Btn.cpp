/*
 * Paints a flat button in layers: background, icons, then a ripple cut to the button by a mask.
 * Pointer events change only the background's strength and start the ripple. `Resize` redraws
 * everything from `area_`, while `Reset` brings back the resting look without touching the icons.
 */
#include "MyWidget/Popup/B_Btn.h"

#include "CONST/Colors.h"
#include "MyClass/Shell/App.h"
#include "MyShape/D_Svgs.h"
#include "Platform/Core/Numbers.h"

using namespace Platform;
using MyClass::App;
using UTIL::Svg;

namespace MyWidget::Popup {

B_Btn::B_Btn(const QString& name, QStringList iconIds, const ButtonContext& context)
    : iconIds_(std::move(iconIds)), area_(context.x, context.y, context.w.value_or(3 * App::CellSize()),
                                          context.h.value_or(App::CellSize())),
      iconColor_(context.isDefault ? CONST::COLOR::OFFWHITE : context.fontColor),
      backColor_(context.isDefault ? 0x5894F8 : context.backColor) {
    Sprite::setName(name);
    // Makes the button itself the target of a press on its icons or ripple; the pop-up looks for a
    // `B_Btn` there.
    setChildrenInputEnabled(false);
    addChild(icons_);
    addChild(ripple_);
    addChild(rippleMask_);
    ripple_.setMask(&rippleMask_);
    B_Btn::Resize();

    on(Events::PointerOver, this, [this] { drawBackground(0.5); });
    on(Events::PointerOut, this, [this] { drawBackground(1); });
    on(Events::PointerUp, this, [this] { drawBackground(1); });
    on(Events::PointerDown, this, &B_Btn::spreadRipple);
}

void B_Btn::Reset() {
    drawBackground(1);
    // A tween left running would draw the disc again in its next step.
    spread_.stop();
    ripple_.graphics().clear();
}

void B_Btn::Resize() {
    Reset();
    drawIcons();
    Graphics& mask = rippleMask_.graphics();
    mask.clear();
    mask.beginFill(0);
    mask.drawRect(area_);
    mask.endFill();
}

void B_Btn::drawBackground(double alpha) {
    graphics().clear();
    graphics().beginFill(backColor_, alpha);
    graphics().drawRect(area_);
    graphics().endFill();
}

void B_Btn::drawIcons() {
    // For a button of 480 by 118 with two icons, `side` is 106.2, `top` lies 5.9 below the
    // button's edge and the row starts 133 from its left.
    const double side = 0.9 * area_.height();
    const double top = area_.y() + (area_.height() - side) / 2;
    double left = area_.x() + toInt((area_.width() - side * static_cast<double>(iconIds_.size())) / 2);

    Graphics& graphics = icons_.graphics();
    graphics.clear();
    for (const QString& id : iconIds_) {
        const UTIL::SvgEntry& entry = MyShape::D_Svgs::getInstance().Get(id);
        const double scale = side / Svg::parse_size(entry).height();
        UTIL::SvgDrawing drawing = Svg::parse_arr(entry);
        // Coordinates alternate between x and y, so even places shift by `left` and odd ones by
        // `top`.
        for (std::size_t i = 0; i < drawing.coordinates.size(); ++i)
            drawing.coordinates[i] = drawing.coordinates[i] * scale + (i % 2 == 0 ? left : top);
        graphics.beginFill(iconColor_);
        drawing.DrawOn(graphics);
        graphics.endFill();
        left += side;
    }
}

void B_Btn::spreadRipple(const PointerEvent& press) {
    ripple_.setPosition(globalToLocal(press.stage));
    // Width plus height is more than the diagonal, so the disc reaches the far corner from
    // wherever the button was pressed.
    spread_.start({1, area_.width() + area_.height(), 0.2, Easing::RegularOut}, [this](double radius) {
        Graphics& disc = ripple_.graphics();
        disc.clear();
        disc.beginFill(0xB5D4FF, 0.35);
        disc.drawCircle(0, 0, radius);
        disc.endFill();
    });
}

} // namespace MyWidget::Popup
