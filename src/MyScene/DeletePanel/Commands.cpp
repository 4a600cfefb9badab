/*
 * Turns a deletion into a database transaction that can be undone and redone. All three directions
 * go through `store`, which silences the trash menu, runs the transaction, passes on its result
 * and redraws the labels; after that the scene takes input again. The old and new versions of the
 * neighbouring items are worked out by the first execution and reused from then on.
 */
#include "MyScene/DeletePanel/Commands.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"
#include "MyScene/DeletePanel/Logic.h"
#include "MyScene/Menu/W_Menu.h"

using MyClass::App;
using MyClass::MySqlite;

namespace MyScene::DeletePanel {

X_DeleteLabel::X_DeleteLabel(Context context) : Command(context.logic.get()), context_(std::move(context)) {}

void X_DeleteLabel::Execute() {
    neighbours_ = Shared::A_EvalPeriod2::Check(context_.myData);
    store(deletion(), [this](bool ok) {
        if (ok)
            PutSelf();
    });
}

void X_DeleteLabel::Undo() {
    // The lambda captures copies, so the work does not read the command's fields when the
    // transaction gets to it.
    const auto restoration = [item = context_.myData,
                              neighbours = neighbours_.listOld](MySqlite::Edit& edit) {
        edit.replace2(item);
        edit.updateList(neighbours);
    };
    store(restoration, [this](bool ok) {
        if (!ok)
            UndoFailed();
    });
}

void X_DeleteLabel::Redo() {
    store(deletion(), [this](bool ok) {
        if (!ok)
            RedoFailed();
    });
}

X_DeleteLabel::Work X_DeleteLabel::deletion() const {
    return [id = context_.myData.Id, neighbours = neighbours_.listNew](MySqlite::Edit& edit) {
        edit.updateList(neighbours);
        edit.deleteData(id);
    };
}

void X_DeleteLabel::store(Work work, std::function<void(bool)> answer) {
    if (context_.trash)
        context_.trash->RemoveEvent();
    // The captured pointer keeps the command alive until the answer and the redraw are through,
    // since both callbacks use `this`. The redraw follows a failure too; otherwise the trash would
    // stay silent.
    auto stored = [this, keep = shared_from_this(), answer = std::move(answer)](bool ok) {
        answer(ok);
        App::mainPage->RedrawLabels(this, [this, keep] { resetScene(); });
    };
    App::sqlite->transaction(std::move(work), this, std::move(stored));
}

// The scene can be gone before the redraw ends. Its weak pointers are then null and nothing is
// touched.
void X_DeleteLabel::resetScene() {
    if (!IsCurrent() || !context_.logic || !context_.trash)
        return;
    context_.logic->HideSelectMarker();
    context_.logic->CheckUndoRedo();
    context_.trash->RegisterEvent();
}

std::shared_ptr<EVENT::ICommand> F_Command::Create(const QString& type, const Context& context) {
    const auto* deletion = std::get_if<X_DeleteLabel::Context>(&context);
    if (type == EVENT::CmdType::DeleteLabel && deletion)
        return std::make_shared<X_DeleteLabel>(*deletion);
    const auto* change = std::get_if<MyInterface::SceneChange>(&context);
    if (type == EVENT::CmdType::ChangeScene && change)
        return std::make_shared<MyClass::X_ChangeScene>(*change);
    return nullptr;
}

} // namespace MyScene::DeletePanel
