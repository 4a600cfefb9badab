/*
 * Follows one pointer stroke from press to release. A press on the pad opens a stroke in the
 * current layer and only then listens on the stage, and moves feed it points. `RemoveEvents` is
 * where it ends: it closes the stroke, records it for undo and adds it to the pixels.
 */
#include "MyScene/Inking/A_CanvasInteraction.h"

#include "EVENT/CmdType.h"
#include "MyScene/Inking/C_DrawingPad.h"
#include "MyScene/Inking/Commands.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyScene::Inking {

A_CanvasInteraction::A_CanvasInteraction(Sprite& container, BitmapData pixels, InkPad_Model& model,
                                         InkPad_Logic& logic)
    : container_(container), pixels_(std::move(pixels)), model_(model), logic_(logic),
      trackpad_(logic, Shared::Trackpad::Glide::None) {
    container_.on(Events::PointerDown, this, &A_CanvasInteraction::onPress);
}

void A_CanvasInteraction::RedrawBitmap() {
    // Without this, a stroke that was undone or deleted would stay in the pixels.
    pixels_.clear();
    model_.CurrLayer().DrawAll();
    pixels_.draw(model_.DrawingPad->VirtualCanvas());
}

void A_CanvasInteraction::onPress(const PointerEvent& press) {
    if (model_.SelectMode) {
        trackpad_.Begin(press.stage);
        return;
    }
    // The arrow bars lie in the container too.
    const QPointF point = container_.globalToLocal(press.stage);
    if (!contains(pixels_.rect(), point))
        return;
    layer_ = &model_.CurrLayer();
    layer_->AddDataBegin(point.x(), point.y());
    stage().on(Events::PointerMove, this, &A_CanvasInteraction::onMove);
    stage().on(Events::PointerUp, this, &A_CanvasInteraction::onRelease);
    stage().on(Events::PointerOut, this, &A_CanvasInteraction::onRelease);
    // A cancelled pointer adds no last point; the stroke ends with what it has.
    stage().on(Events::PointerCancel, this, &A_CanvasInteraction::RemoveEvents);
}

void A_CanvasInteraction::onMove(const PointerEvent& move) {
    const QPointF point = container_.globalToLocal(move.stage);
    // The save file wraps -1 to 4095, which would come back as a line across the whole pad.
    layer_->AddDataMove(std::max(point.x(), 0.0), std::max(point.y(), 0.0));
}

void A_CanvasInteraction::onRelease(const PointerEvent& release) {
    onMove(release);
    RemoveEvents();
}

void A_CanvasInteraction::RemoveEvents() {
    if (!layer_)
        return;
    stage().off(this);
    // The member is emptied before the layer closes the stroke, so a further call returns at the
    // top and records nothing twice.
    std::exchange(layer_, nullptr)->AddDataEnd();
    F_Command::Create(EVENT::CmdType::AddStroke, {logic_})->Execute();
    // The virtual canvas now holds the new stroke alone, which goes on top of the older pixels.
    pixels_.draw(model_.DrawingPad->VirtualCanvas());
    logic_.ThumbnailsUpdate();
}

} // namespace MyScene::Inking
