/*
 * Stores memos through `MySqlite` and goes on in the callback that brings the result. Success puts
 * the command on the undo stack; failure parks it in a map by item id. `SaveEditedMemo` starts a
 * command for the edited text and then runs the parked ones again through the same `Execute`.
 */
#include "MyClass/MainPage/X_UpdateMyMemo.h"

#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/MySqlite.h"
#include "MyInterface/IMainPage.h"
#include "MyInterface/ModelBase.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"

using namespace MyDataClass;
using namespace MyInterface;
using MyWidget::TouchScrollSwipe::W_TouchScrollSwipe;

namespace MyClass {
namespace {

/// The commands whose first write failed, by item.
struct Unsaved {
    std::map<int, std::shared_ptr<X_UpdateMyMemo>> commands;
};

auto& unsaved() {
    return Platform::perRun<Unsaved>().commands;
}

} // namespace

X_UpdateMyMemo::X_UpdateMyMemo(Context context) : Command(context.logic), context_(std::move(context)) {}

void X_UpdateMyMemo::SaveEditedMemo(IModel& model, Platform::Weak<ILogic> logic, const QString& text) {
    const auto item = model.Get<MyDataPtr>(Entry::SelectedData);
    if (item && model.Get<bool>(Entry::IsChanged)) {
        Context context{&model, std::move(logic), item->Id, text, item->Memo, item};
        // A parked command for this item is taken out, or its older text could be written over the
        // new one. Its own old memo is carried over, because its text never reached the store:
        // with "a" stored, "b" failed and "c" typed now, undo returns to "a", not "b".
        if (const auto overtaken = unsaved().extract(item->Id))
            context.oldMemo = overtaken.mapped()->context_.oldMemo;
        model.SetByName(Entry::IsChanged, false);
        EVENT::Execute<X_UpdateMyMemo>(std::move(context));
    }
    RetryUnsaved();
}

void X_UpdateMyMemo::RetryUnsaved() {
    // The map is emptied before the loop, since a command that fails again puts itself back while
    // the loop runs.
    for (const auto& entry : std::exchange(unsaved(), {}))
        entry.second->Execute();
}

void X_UpdateMyMemo::Execute() {
    store(context_.newMemo, [this](bool ok) {
        // Shown even when it is not stored yet, so that the next edit goes on from the typed text.
        redraw(context_.newMemo);
        if (ok) {
            // A pop-up's "CANCEL" undoes the last step, which must remain the placement.
            if (!isRetry_ || !App::mainPage || !App::mainPage->IsOverlayOpen())
                PutSelf();
        } else {
            isRetry_ = true;
            unsaved()[context_.id] = std::static_pointer_cast<X_UpdateMyMemo>(shared_from_this());
            ModelBase::MarkUnsaved();
        }
    });
}

void X_UpdateMyMemo::Undo() {
    store(context_.oldMemo, [this](bool ok) { ok ? redraw(context_.oldMemo) : UndoFailed(); });
}

void X_UpdateMyMemo::Redo() {
    store(context_.newMemo, [this](bool ok) { ok ? redraw(context_.newMemo) : RedoFailed(); });
}

void X_UpdateMyMemo::store(const std::optional<QString>& memo, std::function<void(bool)> answer) {
    MySqlite::getInstance().updateMemo(
        context_.id, memo, this,
        [keep = shared_from_this(), answer = std::move(answer)](bool ok) { answer(ok); });
}

void X_UpdateMyMemo::redraw(const std::optional<QString>& memo) {
    // The editor's record and the listed one may be separate objects, so each gets the memo.
    if (context_.edited)
        context_.edited->Memo = memo;
    const MyPlot::Item* listed = MyPlot::getInstance().itemWithId(context_.id);
    if (!listed)
        return;
    listed->data->Memo = memo;

    // The listed record is already up to date here; only the visible list depends on these
    // conditions.
    if (!IsCurrent() || !context_.model)
        return;
    if (const auto list = context_.model->Get<Platform::Weak<W_TouchScrollSwipe>>(Entry::ItemList))
        list->Update(listed->data);
}

} // namespace MyClass
