/*
 * Routes what happens on the pad according to the model's mode: a press starts a stroke, hands
 * over to the trackpad or opens a rectangle. Presses are heard on the pad, while moves, releases
 * and cancels are heard on the stage, and only while a stroke or rectangle is followed. A second
 * finger makes `twoFingers_` call `PauseEvents`, and its decision comes back through `onGesture`,
 * which listens for presses again before it steers the navigation.
 */
#include "MyScene/InkPanel/Pad/A_Interaction.h"

#include "EVENT/CmdType.h"
#include "MyScene/InkPanel/Logic.h"
#include "MyScene/InkPanel/Pad/C_DrawingPad.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyScene::InkPanel {

A_Interaction::A_Interaction(C_DrawingPad& pad, Model& model, Logic& logic)
    : pad_(pad), model_(model), logic_(logic), trackpad_(logic.selection()),
      twoFingers_(
          pad, [this] { PauseEvents(); },
          [this](const TwoFingers::Decision& decision) { onGesture(decision); }) {}

void A_Interaction::RegisterEvents() {
    twoFingers_.RegisterEvent();
    ResumeEvents();
}

void A_Interaction::RemoveEvents() {
    // Must precede `PauseEvents`, which would discard the stroke instead of keeping it.
    if (IsDrawing())
        finishStroke();
    // With a gesture under way this ends in `onGesture`, which listens for presses again, so
    // `PauseEvents` has to follow.
    twoFingers_.RemoveEvent();
    PauseEvents();
}

void A_Interaction::StopSelecting() {
    trackpad_.Stop();
    // Its outline shows where the finger was, not what was picked.
    if (following_ == Following::Rectangle)
        onCancel();
}

void A_Interaction::PauseEvents() {
    pad_.off(Events::PointerDown, this);
    // The stroke is dropped without `AddDataEnd`, and no command is run for it.
    if (IsDrawing())
        model_.CurrLayer().ClearTempGraphics();
    else
        onCancel();
    follow(Following::Nothing);
    trackpad_.Stop();
}

void A_Interaction::ResumeEvents() {
    pad_.on(Events::PointerDown, this, &A_Interaction::onPress);
}

void A_Interaction::onGesture(const TwoFingers::Decision& decision) {
    ResumeEvents();
    if (!decision.zoom.isEmpty())
        logic_.navigation().SetEditMode(decision.zoom);
    else if (!decision.direction.isEmpty())
        logic_.navigation().MoveCursor(decision.direction);
}

QPointF A_Interaction::padPointOf(const PointerEvent& event) const {
    return pad_.globalToLocal(event.stage);
}

void A_Interaction::follow(Following what) {
    following_ = what;
    // Drops the former listeners first, so following again never registers them twice.
    stage().off(this);
    if (what == Following::Nothing)
        return;
    stage().on(Events::PointerMove, this, &A_Interaction::onMove);
    stage().on(Events::PointerUp, this, &A_Interaction::onRelease);
    stage().on(Events::PointerOut, this, &A_Interaction::onRelease);
    stage().on(Events::PointerCancel, this, &A_Interaction::onCancel);
}

void A_Interaction::onPress(const PointerEvent& press) {
    // A switch of days may still be waiting; without this the press would act on the layer of the
    // day being left.
    logic_.navigation().FinishDaySwitch();
    pressPoint_ = padPointOf(press);
    moved_ = false;
    switch (model_.PadMode()) {
    case Mode::Draw:
        model_.CurrLayer().AddDataBegin(pressPoint_);
        follow(Following::Stroke);
        break;
    // The trackpad takes stage coordinates, and `following_` stays `Nothing`, so `onMove` and
    // `onRelease` play no part here.
    case Mode::ArrowSelect: trackpad_.Begin(press.stage); break;
    case Mode::RegionSelect: follow(Following::Rectangle); break;
    }
}

void A_Interaction::onMove(const PointerEvent& move) {
    moved_ = true;
    if (IsDrawing())
        model_.CurrLayer().AddDataMove(padPointOf(move));
    else
        logic_.selection().MoveSelectRect(pressPoint_, padPointOf(move));
}

void A_Interaction::onRelease(const PointerEvent& release) {
    if (IsDrawing()) {
        model_.CurrLayer().AddDataMove(padPointOf(release));
        finishStroke();
        return;
    }
    follow(Following::Nothing);
    // A tap without a move leaves the former selection as it was.
    if (moved_)
        logic_.selection().TryToSelectRect(pressPoint_, padPointOf(release));
}

void A_Interaction::onCancel() {
    if (IsDrawing())
        finishStroke();
    else if (following_ == Following::Rectangle && moved_)
        logic_.selection().Clear();
    follow(Following::Nothing);
}

void A_Interaction::finishStroke() {
    // First, so that `IsDrawing()` is already false when the command runs.
    follow(Following::Nothing);
    model_.CurrLayer().AddDataEnd();
    pad_.PrintVirtualCanvas(model_.Zoom());
    logic_.ThumbnailsUpdate();
    logic_.Run(EVENT::CmdType::AddStroke);
}

} // namespace MyScene::InkPanel
