/*
 * Turns commands from the editor's header bar into calls on the list and the bar, which are looked
 * up in the model by name at each call. Hub::Send offers a command to undo and redo first, and
 * what they leave can only lead back to the list.
 */
#include "MyWidget/TouchScrollSwipe/Logic.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyScene/Header/W_Header.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"

namespace CmdType = EVENT::CmdType;
namespace Entry = MyInterface::Entry;

namespace MyWidget::TouchScrollSwipe {

template <class T>
T* Logic::find(const QString& entry) const {
    // Null once Dispose has cleared model_, so callers test the result and then do nothing.
    return model_ ? model_->Get<Platform::Weak<T>>(entry).get() : nullptr;
}

void Logic::CheckUndoRedo() {
    if (auto* header = find<MyScene::Header::W_Header>(Entry::HeaderDetail))
        header->CheckUndoRedo();
}

void Logic::BackToListPage() {
    if (auto* list = find<W_TouchScrollSwipe>(Entry::ItemList))
        list->HideDetail();
}

void Logic::BackToMainPage() {
    EVENT::Execute<MyClass::X_ChangeScene>(
        MyInterface::SceneChange{.sceneTo = CONST::SCENE::MAIN, .sceneFrom = CONST::SCENE::MEMO});
}

void Logic::Update(const MyDataClass::MyDataPtr& item) {
    if (auto* list = find<W_TouchScrollSwipe>(Entry::ItemList))
        list->Update(item);
}

void Hub::Send(const QString& type, const MyInterface::Message& data) {
    if (EVENT::RunUndoRedo(type, &logic_))
        return;
    // The index is read for header clicks alone; 0 is the back arrow, and other indexes are
    // ignored here.
    const bool backArrow = type == CmdType::HeadrClick && MyInterface::IndexOf(data) == 0;
    if (backArrow || type == CmdType::Back)
        logic_.BackToListPage();
}

} // namespace MyWidget::TouchScrollSwipe
