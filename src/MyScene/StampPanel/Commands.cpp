/*
 * Changes the stamp list, the typed text and the favourite slots in ways that can be undone. Each
 * Execute makes its change first and calls PutSelf last, so a refused new stamp returns before
 * that call. The list commands look their stamp up again on each change, since its index may have
 * shifted.
 */
#include "MyScene/StampPanel/Commands.h"

namespace MyScene::StampPanel {

void StampListCommand::adopt(int index) {
    index_ = index;
    stamp_ = model_.GetStampAt(index);
}

void StampListCommand::takeOut() {
    const int index = model_.IndexOf(stamp_);
    if (index < 0)
        return;
    index_ = index;
    model_.RemoveTextStampAt(index);
}

void StampListCommand::putBack() {
    if (model_.IndexOf(stamp_) < 0)
        model_.AddTextStampAt(index_, stamp_);
}

void X_RegistNewStamp::Execute() {
    const int index = model().TryToAddTextStamp(model().GetNewValue());
    if (index < 0)
        return;
    adopt(index);
    PutSelf();
}

void X_RemoveStamp::Execute() {
    takeOut();
    PutSelf();
}

void X_ClearTextInput::Execute() {
    Redo();
    PutSelf();
}

void FavouritesCommand::change(int slot, const QString& entry) {
    changes_.push_back({slot, model_.GetFavLabelAt(slot), entry});
}

void FavouritesCommand::Execute() {
    Redo();
    PutSelf();
}

void FavouritesCommand::Undo() {
    for (const Change& each : changes_)
        model_.SetFavLabelAt(each.slot, each.before);
}

void FavouritesCommand::Redo() {
    // Order matters: a move empties its source first, so an entry moved onto its own slot
    // survives.
    for (const Change& each : changes_)
        model_.SetFavLabelAt(each.slot, each.after);
}

} // namespace MyScene::StampPanel
