/*
 * Carries out the scene's actions on the model, the view and the drag. Attach must come before
 * nearly everything else, even IsDragging and Dispose, since view_ and drag_ are empty until then.
 * Edits to the typed text and new stamps run as commands, while stamp presses go to the drag with
 * their source.
 */
#include "MyScene/StampPanel/Logic.h"

#include "MyClass/Shell/A_Scene.h"
#include "MyScene/StampPanel/View.h"

using MyInterface::StampPress;

namespace MyScene::StampPanel {

void Logic::Attach(View& view) {
    view_ = &view;
    drag_.emplace(context(), view);
    view.cursor.on(Shared::DayCursor::Selected, this, &Logic::announceGridIndex);
}

void Logic::announceGridIndex() {
    model_.Notify(Changed::GridIndex, {.index = view_->cursor.grid().GetIndex()});
}

void Logic::Dispose() {
    CancelDrag();
    retire();
}

void Logic::CheckUndoRedo() {
    view_->header.CheckUndoRedo();
}

void Logic::ShowStampHolder(const StampPress& press) {
    drag_->Begin(press.isFav ? StampSource::Favourite : StampSource::List, press);
}

void Logic::ShowStampNew(const StampPress& press) {
    drag_->Begin(StampSource::Typed, press);
}

void Logic::MoveCursor(const QString& direction) {
    if (view_->cursor.MoveCursor(direction))
        CheckUndoRedo();
}

void Logic::ShowInputPanel() {
    view_->inputPanel.Show();
}

void Logic::HideInputPanel() {
    view_->inputPanel.Hide();
}

void Logic::AddNewStamp() {
    EVENT::Execute<X_RegistNewStamp>(context());
}

void Logic::ClearTextInput() {
    // An empty text makes no command, so the undo stack gets no step that changes nothing.
    if (!model_.inputText().isEmpty())
        EVENT::Execute<X_ClearTextInput>(context());
}

void Logic::GoInputPanel(int footerCell) {
    Shared::switchInputScene(footerCell, model_.kind().scene);
}

void Logic::GoDeletePanel() {
    leaveFor(CONST::SCENE::DELETE);
}

void Logic::BackToMainPage() {
    // With the typing panel open, leaving takes two Back commands: the first only hides the panel.
    if (view_->inputPanel.isVisible())
        HideInputPanel();
    else
        leaveFor(CONST::SCENE::MAIN);
}

void Logic::leaveFor(const QString& scene) {
    MyClass::X_ChangeScene({scene, model_.kind().scene}).Execute();
}

} // namespace MyScene::StampPanel
