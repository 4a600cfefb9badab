/*
 * Lets the user slide along a strip of colour swatches and choose one. A touch is mapped to an
 * index, FocusAt raises that swatch and sinks the one before, and the model learns of the colour
 * when the touch ends. Resize lays all swatches flat again, so it also stops both movements and
 * forgets the raised one.
 */
#include "MyScene/StampPanel/Typing/C_ColorMenu.h"

#include "MyClass/Shell/App.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::App;

namespace MyScene::StampPanel {
namespace {

constexpr double MoveSeconds = 0.4;

} // namespace

C_ColorMenu::C_ColorMenu(Model& model, const Shared::CalendarWindow& window)
    : model_(model), window_(window), swatches_(model.colorList().size()) {
    for (Shape& swatch : swatches_)
        addChild(swatch);
    on(Events::PointerDown, this, [this](const PointerEvent& press) {
        touching_ = true;
        touchAt(press);
    });
    on(Events::PointerMove, this, &C_ColorMenu::touchAt);
    on(Events::PointerUp, this, &C_ColorMenu::endTouch);
    on(Events::PointerLeave, this, &C_ColorMenu::endTouch);
    stage().on(Events::PointerCancel, this, &C_ColorMenu::endTouch);
    C_ColorMenu::Resize();
}

void C_ColorMenu::Resize() {
    const int s = App::CellSize();
    const int cellsBeside = App::IsLandscape() ? window_.NumColShown() + 4 : 1;
    // In landscape with 7 columns shown, cells of 96 and a stage of 1920, 11 cells are left out
    // and 864 pixels remain. The minimum of 1 keeps touchAt from dividing by zero.
    stripWidth_ = std::max(1, stage().stageWidth() - cellsBeside * s);
    rising_.stop();
    sinking_.stop();
    sinkFrom_.reset();
    raised_ = nullptr;

    // The gaps between the swatches take the pointer too.
    graphics().clear();
    graphics().beginFill(0xF8BBD0);
    graphics().drawRect(0, 0, stripWidth_, s);
    graphics().endFill();

    // Swatches are placed by the exact step, so the whole-number widths they are drawn with do not
    // add up to a drift.
    const double step = stripWidth_ / static_cast<double>(swatches_.size());
    const double outline = 5.0 * s / 96;
    for (std::size_t index = 0; index < swatches_.size(); ++index) {
        Graphics& drawing = swatches_[index].graphics();
        drawing.clear();
        drawing.lineStyle(outline, 0xFFFFFA);
        drawing.beginFill(model_.colorList()[index]);
        drawing.drawRoundRect(0, 0, toInt(step), s, 10 * outline);
        drawing.endFill();
        swatches_[index].setPosition(static_cast<double>(index) * step, 0);
    }
}

void C_ColorMenu::FocusAt(int index) {
    if (index < 0 || index >= std::ssize(swatches_))
        return;
    selected_ = index;
    Shape* swatch = &swatches_[static_cast<std::size_t>(index)];
    Shape* former = std::exchange(raised_, swatch);
    if (former == swatch)
        return;
    // One movement serves all sinking swatches, so the last one is brought to its end before the
    // next begins.
    sinking_.finish();
    if (former) {
        // Every sink starts where the first one did: normally a swatch that had risen all the way.
        if (!sinkFrom_)
            sinkFrom_ = former->y();
        sinking_.start({*sinkFrom_, 0, MoveSeconds, Easing::StrongOut},
                       [former](double y) { former->setY(y); });
    }
    rising_.start({0, -App::CellSize() / 5.0, MoveSeconds, Easing::StrongOut},
                  [swatch](double y) { swatch->setY(y); });
}

void C_ColorMenu::touchAt(const PointerEvent& event) {
    if (!touching_)
        return;
    const double along = globalToLocal(event.stage).x() / stripWidth_;
    // With six colours on 864 pixels, x 500 gives 3.47 and so swatch 3. Well past the right end
    // the index is too high, and FocusAt ignores it.
    const int index = toInt(along * static_cast<double>(swatches_.size()));
    if (std::exchange(touched_, index) != index)
        FocusAt(index);
}

void C_ColorMenu::endTouch() {
    // A release can be followed by a leave; the cleared flag lets just the first of them report
    // the colour.
    if (std::exchange(touching_, false))
        model_.setLabelColorIdx(selected_);
}

void C_ColorMenu::Dispose() {
    // The movements hold pointers into swatches_, so they stop before it is cleared.
    rising_.stop();
    sinking_.stop();
    raised_ = nullptr;
    swatches_.clear();
}

} // namespace MyScene::StampPanel
