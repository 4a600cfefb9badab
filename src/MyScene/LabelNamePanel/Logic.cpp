/*
 * Carries the naming scene's commands from the controls to the stored settings. `Hub::Send` sorts
 * messages by type, `Logic` acts on them, and `Model` stores the result and notifies its
 * listeners. The model itself holds just the selected index and pointers to the view's parts.
 */
#include "MyScene/LabelNamePanel/Logic.h"

#include "EVENT/CmdType.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Storage/SettingsDictionary.h"
#include "MyScene/Header/W_Header.h"
#include "MyScene/LabelNamePanel/Controls.h"
#include "Platform/Core/Numbers.h"

using namespace EVENT;
using namespace MyClass;

namespace MyScene::LabelNamePanel {

void Model::SetSelectedLabel(int index) {
    if (index < 0 || index >= NUM_STAMPS)
        return;
    selected_ = index;
    // Sent even if the index is unchanged: `P_LabelName::Resume` selects label 0 again to fill a
    // fresh view. The index is set first because listeners read it back from the model.
    Notify(LabelSelected, {.index = index});
}

QString Model::GetLabelNameAt(int index) {
    return App::Db->get(Setting::labelName(index));
}

void Model::SetLabelName(const QString& text) {
    // Stored before the notice, since the buttons fetch the name from the dictionary when they
    // hear of it.
    App::Db->set(Setting::labelName(selected_), text);
    App::HasSaved1 = false;
    Notify(Changed, {.index = selected_});
}

void Model::Dispose() {
    // The parts belong to the view. Cleared pointers make `PointColorBtn` and `CheckUndoRedo` do
    // nothing once it is gone.
    Ctx = {};
    ModelBase::Dispose();
}

void Logic::SetProp(const MyInterface::PropChange& change) {
    if (change.prop != Prop::LabelSelected)
        return;
    model_.SetSelectedLabel(change.id);
    PointColorBtn();
}

void Logic::PointColorBtn() {
    const Model::Parts& parts = model_.Ctx;
    if (!parts.inputArea || !parts.stampPanel || !parts.pointer)
        return;
    // The base moves half as far as the tip, so the pointer leans outward for the outer labels.
    const int shift = Platform::toInt((model_.GetSelectedLabel() - 2.5) * App::CellSize() / 2);
    // At a cell of 96 the base shifts by -120 for label 0 and by 120 for label 5, 48 a label
    // against 96 for the tip.
    parts.pointer->Draw(parts.inputArea->GetCenter() + QPointF(shift, 0), parts.stampPanel->GetTarget());
}

void Logic::BackToMainPage() {
    X_ChangeScene({CONST::SCENE::MAIN, CONST::SCENE::LABEL_NAME}).Execute();
}

void Logic::CheckUndoRedo() {
    if (model_.Ctx.header)
        model_.Ctx.header->CheckUndoRedo();
}

void Hub::Send(const QString& type, const MyInterface::Message& data) {
    // Null if the message holds something else; a `SetProp` without a change is then ignored.
    const auto* change = std::get_if<MyInterface::PropChange>(&data);
    if (type == CmdType::SetProp && change)
        logic_.SetProp(*change);
    else if (type == CmdType::Changed)
        logic_.SetText(MyInterface::TextOf(data));
    else if (type == CmdType::Back || (type == CmdType::HeadrClick && MyInterface::IndexOf(data) == 0))
        Logic::BackToMainPage();
}

} // namespace MyScene::LabelNamePanel
