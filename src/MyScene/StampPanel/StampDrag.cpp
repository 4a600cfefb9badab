/*
 * Follows one stamp from press to release and turns the drop into a command. Begin fixes the
 * source, index and entry, shows the picture and listens on the stage; moves mark the target under
 * the picture, and a release tries trash, favourite slot and day in that order. Cancel takes down
 * what Begin put up but leaves source, index, entry and hasMoved_ alone, because onRelease calls
 * it before the drop methods read them.
 */
#include "MyScene/StampPanel/StampDrag.h"

#include "MyClass/Shell/App.h"
#include "MyClass/Storage/aUtil.h"
#include "MyScene/StampPanel/View.h"
#include "MyScene/StampPanel/X_InsertMyData.h"
#include "Platform/Display/Stage.h"

using namespace Platform;
using MyClass::App;
using MyDataClass::CalPosMN;

namespace MyScene::StampPanel {
namespace {

// In cells: a finger that only taps still slips this far.
constexpr double TapSlip = 0.1;

} // namespace

void StampDrag::Begin(StampSource source, const MyInterface::StampPress& press) {
    Cancel();
    const Model& model = context_.model;
    source_ = source;
    index_ = press.index;
    switch (source) {
    case StampSource::List: entry_ = model.GetLabelAt(index_); break;
    case StampSource::Favourite: entry_ = model.GetFavLabelAt(index_); break;
    case StampSource::Typed: entry_ = model.GetNewValue(); break;
    }

    view_.holder.Hold(model.PictureOf(entry_), press.panel->localToGlobal(press.rect.center()));
    view_.addChild(view_.holder);
    view_.addChild(view_.overRect);
    view_.overRect.setVisible(false);
    view_.holder.startDrag();
    // Read after Hold has placed the picture, as the slip is measured from here.
    start_ = view_.holder.DropPoint();
    hasMoved_ = false;
    showTargets(true);

    // These go on the stage, because showTargets has just closed the view's children to input.
    stage().on(Events::PointerMove, this, &StampDrag::onMove);
    stage().on(Events::PointerUp, this, &StampDrag::onRelease);
    stage().on(Events::PointerLeftStage, this, &StampDrag::onRelease);
    stage().on(Events::PointerCancel, this, &StampDrag::Cancel);
}

void StampDrag::Cancel() {
    if (!active_)
        return;
    stage().off(this);
    view_.holder.stopDrag();
    view_.holder.removeFromParent();
    view_.overRect.removeFromParent();
    showTargets(false);
}

void StampDrag::showTargets(bool dragging) {
    active_ = dragging;
    view_.addBtn.setVisible(!dragging);
    view_.delBtn.setVisible(dragging);
    view_.dropZone.setVisible(dragging);
    // The bars would light up under the stamp, and keep the pointer's moves to themselves.
    view_.setChildrenInputEnabled(!dragging);
}

void StampDrag::onMove() {
    const QPointF point = view_.holder.DropPoint();
    // Once set it stays set, even if the stamp returns. With cells of 96 the limit is 9.6, so 6
    // across and 4 down add up to 10 and count as a move.
    hasMoved_ = hasMoved_ || (point - start_).manhattanLength() > TapSlip * App::CellSize();
    const std::optional<QPointF> corner = targetCornerAt(point);
    view_.overRect.setVisible(corner.has_value());
    if (corner)
        view_.overRect.setPosition(*corner);
}

void StampDrag::onRelease() {
    // Taken before Cancel removes the picture that it is read from.
    const QPointF point = view_.holder.DropPoint();
    Cancel();
    if (contains(view_.delBtn.area(), point)) {
        // On some stages a favourite is over the trash as soon as it is picked up.
        if (hasMoved_)
            dropOnTrash();
    } else if (const int slot = view_.favourites.GetBtnIndex(point); slot >= 0) {
        dropOnSlot(slot);
    } else if (const std::optional<CalPosMN> day = dayAt(point)) {
        dropOnDay(*day, point);
    }
}

std::optional<CalPosMN> StampDrag::dayAt(QPointF point) const {
    const QPointF onPanel = App::MainCalendarPanel->globalToLocal(point);
    const auto day = MyClass::aUtil::GetMNfromXY({onPanel.x(), onPanel.y()}, App::CellSize());
    // A day outside the calendar's shown window is no target.
    return day && view_.cursor.window().Shows(*day) ? day : std::nullopt;
}

std::optional<QPointF> StampDrag::targetCornerAt(QPointF point) const {
    // Slots come before days, as in onRelease. A typed stamp gets no mark here, since dropOnSlot
    // does nothing with it.
    if (const std::optional<QRectF> slot = view_.favourites.GetBtnRect(point)) {
        if (source_ == StampSource::Typed)
            return std::nullopt;
        return view_.favourites.localToGlobal(slot->topLeft());
    }
    // Day cells are placed one cell further down than n says: m 2 and n 3 with cells of 96 give
    // the corner 192, 384.
    if (const std::optional<CalPosMN> day = dayAt(point))
        return App::MainCalendarPanel->localToGlobal(QPointF(day->m, day->n + 1) * App::CellSize());
    return std::nullopt;
}

void StampDrag::dropOnTrash() {
    if (source_ == StampSource::List)
        EVENT::Execute<X_RemoveStamp>(context_, index_);
    else if (source_ == StampSource::Favourite)
        EVENT::Execute<X_RemoveFavStamp>(context_, index_);
}

void StampDrag::dropOnSlot(int slot) {
    // A favourite dropped on its own slot ends here as well, since that slot is not empty.
    if (!context_.model.GetFavLabelAt(slot).isEmpty())
        return;
    if (source_ == StampSource::List)
        EVENT::Execute<X_RegistFavStamp>(context_, slot, index_);
    else if (source_ == StampSource::Favourite)
        EVENT::Execute<X_MoveFavStamp>(context_, slot, index_);
}

void StampDrag::dropOnDay(CalPosMN day, QPointF point) {
    if (textOf(entry_).isEmpty())
        return;
    // The new list entry is no part of the command, and stays when that is undone.
    if (source_ == StampSource::Typed)
        context_.model.TryToAddTextStamp(entry_);
    // The day gets the stamp even if the list refused the typed entry as repeated or for lack of
    // room.
    EVENT::Execute<X_InsertMyData>(context_.logic, StampDrop{entry_, context_.model.kind().isLabel, day,
                                                             App::MainCalendarPanel->globalToLocal(point)});
}

} // namespace MyScene::StampPanel
