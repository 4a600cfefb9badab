/*
 * Lays the swatches along the strip and follows a pointer over them. A press starts listening for
 * moves, a move to another place shifts the focus, and lifting or leaving sends the choice to the
 * hub. `focused_` and positions count places along the strip, and `Order` turns a place into a
 * palette index. `Resize` must come first, as it sets the length and direction that the other
 * steps use.
 */
#include "MyScene/InkPanel/Tools/C_ColorMenu.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/App.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"
#include "UI/F_ColorPalette.h"

using namespace CONST;
using namespace Platform;
using MyClass::App;

namespace MyScene::InkPanel {
namespace {

/// The palette's indices in the order of the rainbow. Stored ink fixes the palette's own order.
constexpr std::array<std::size_t, C_ColorMenu::SwatchCount> Order{
    0, 1, 2, 3, 5, 6, 7, 4, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 15, 16, 21, 22, 23, 24, 25, 26};

} // namespace

C_ColorMenu::C_ColorMenu(MyInterface::IHub& hub) : hub_(hub) {
    for (Shape& swatch : swatches_)
        addChild(swatch);
    on(Events::PointerDown, this, &C_ColorMenu::onPress);
}

void C_ColorMenu::Resize() {
    // This has to precede the new `upright_`, since a raised swatch is put back along the old
    // direction.
    Stop();
    upright_ = App::IsLandscape();
    length_ = upright_ ? stage().stageHeight() : stage().stageWidth();
    const double s = App::CellSize();
    // The step keeps its fraction: a strip 800 long has steps of about 29.63, so the swatch at
    // place 2 starts near 59.26.
    const double step = length_ / SwatchCount;
    graphics().clear();
    graphics().beginFill(COLOR::BLACK);
    graphics().drawRect(0, 0, upright_ ? s : length_, upright_ ? length_ : s);
    graphics().endFill();

    const std::vector<Rgb> palette = UI::F_ColorPalette::Create(PALETTE::BASIC27);
    for (std::size_t k = 0; k < swatches_.size(); ++k) {
        Graphics& swatch = swatches_[k].graphics();
        swatch.clear();
        swatch.lineStyle(2, COLOR::OFFWHITE);
        // Place 4 shows palette index 5, the same index that `onLift` sends for it.
        swatch.beginFill(palette[Order[k]]);
        swatch.drawRoundRect(0, 0, upright_ ? s : toInt(step), upright_ ? toInt(step) : s, 2);
        swatch.endFill();
        const double along = static_cast<double>(k) * step;
        swatches_[k].setPosition(upright_ ? 0 : along, upright_ ? along : 0);
    }
}

void C_ColorMenu::Stop() {
    endSlide();
    rise_.stop();
    // The falling swatch is no longer in `raised_`, so its tween must be finished, while the
    // raised one is put back by hand below.
    fall_.finish();
    if (Shape* swatch = std::exchange(raised_, nullptr))
        swatch->setPosition(upright_ ? 0 : swatch->x(), upright_ ? swatch->y() : 0);
}

void C_ColorMenu::SetIndex(int position) {
    if (position >= 0 && position < SwatchCount)
        focused_ = position;
}

void C_ColorMenu::Dispose() {
    Stop();
    off(Events::PointerDown, this);
    removeChildren();
    graphics().clear();
}

void C_ColorMenu::FocusAt(int position) {
    if (position < 0 || position >= SwatchCount)
        return;
    focused_ = position;
    // One tween serves all falls, so the previous one is finished before it is reused; otherwise
    // that swatch would stay partway. The next starts from wherever its swatch has risen to.
    fall_.finish();
    if (raised_)
        animate(fall_, *raised_, upright_ ? raised_->x() : raised_->y(), 0);
    raised_ = &swatches_.at(static_cast<std::size_t>(position));
    animate(rise_, *raised_, 0, -App::CellSize() / 5.0);
}

void C_ColorMenu::animate(Tween& tween, Shape& swatch, double from, double to) {
    // The direction is copied, and the swatch is a member of the menu, so both outlast this call.
    tween.start({from, to, 0.4, Easing::StrongOut}, [&swatch, upright = upright_](double offset) {
        if (upright)
            swatch.setX(offset);
        else
            swatch.setY(offset);
    });
}

void C_ColorMenu::onPress(const PointerEvent& press) {
    on(Events::PointerMove, this, &C_ColorMenu::onSlide);
    on(Events::PointerUp, this, &C_ColorMenu::onLift);
    on(Events::PointerOut, this, &C_ColorMenu::onLift);
    stage().on(Events::PointerCancel, this, &C_ColorMenu::endSlide);
    // Treating the press as a first move lets a mere tap choose a colour.
    onSlide(press);
}

void C_ColorMenu::onSlide(const PointerEvent& event) {
    const QPointF point = globalToLocal(event.stage);
    // Halfway along, 400 of 800 gives 13.5 before `toInt`. `FocusAt` ignores a place outside the
    // strip, so the last valid one remains focused.
    const int position = toInt((upright_ ? point.y() : point.x()) / length_ * SwatchCount);
    if (position != focused_)
        FocusAt(position);
}

void C_ColorMenu::onLift() {
    // The listeners go first, so an up followed by an out sends one message.
    endSlide();
    hub_.Send(EVENT::CmdType::UpdateLineColor,
              static_cast<int>(Order.at(static_cast<std::size_t>(focused_))));
}

void C_ColorMenu::endSlide() {
    for (const auto type : {Events::PointerMove, Events::PointerUp, Events::PointerOut})
        off(type, this);
    stage().off(this);
}

} // namespace MyScene::InkPanel
