/*
 * Keeps a pool of handles and lets one be dragged at a time. A press adds listeners to the stage,
 * each move reports the position to the owner, and the drop snaps the handle and reports once
 * more.
 */
#include "MyScene/InkPanel/Extras/A_Anchors.h"

#include "CONST/Colors.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Display/Stage.h"

using namespace Platform;

namespace MyScene::InkPanel {

void A_Anchors::AddAnchor(double x, double y) {
    const int index = shown_++;
    // A handle is built once, and its listener keeps its index. Reuse is in the same order, so
    // that index still names the right point.
    if (index == std::ssize(handles_)) {
        Sprite& dot = *handles_.emplace_back(std::make_unique<Sprite>());
        dot.graphics().lineStyle(10, CONST::COLOR::RED);
        dot.graphics().lineTo(1, 0);
        dot.on(Events::PointerDown, this, [this, index](PointerEvent& press) { pickUp(index, press); });
    }
    handle(index).setPosition(x, y);
    container_.addChild(handle(index));
}

void A_Anchors::ClearAnchors() {
    // An unfinished drag ends first, which calls `moved_` once more: the owner's point must still
    // exist.
    drop();
    while (shown_ > 0)
        handle(--shown_).removeFromParent();
}

void A_Anchors::pickUp(int index, PointerEvent& press) {
    // Only a press on the first point also reaches the pad.
    if (index > 0)
        press.stopPropagation();
    dragged_ = index;
    handle(index).startDrag();
    stage().on(Events::PointerMove, this, [this] { moved_(dragged_, handle(dragged_).position()); });
    stage().on(Events::PointerUp, this, &A_Anchors::drop);
    stage().on(Events::PointerOut, this, &A_Anchors::drop);
    stage().on(Events::PointerCancel, this, &A_Anchors::drop);
}

void A_Anchors::drop() {
    // Clearing `dragged_` first makes a second call do nothing.
    const int index = std::exchange(dragged_, -1);
    if (index < 0)
        return;
    stage().off(this);
    Sprite& dot = handle(index);
    dot.stopDrag();
    // With a snap size of 20, (47, 51) becomes (40, 60).
    dot.setPosition(roundToInt(dot.x() / snapSize_) * snapSize_, roundToInt(dot.y() / snapSize_) * snapSize_);
    moved_(index, dot.position());
}

} // namespace MyScene::InkPanel
