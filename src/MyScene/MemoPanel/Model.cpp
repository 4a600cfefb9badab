/*
 * Stores the memo editor's text through the list widget, which it looks up by name, and disposes
 * of itself only after that. Without a list, `Save` does nothing.
 */
#include "MyScene/MemoPanel/Model.h"

#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/X_UpdateMyMemo.h"
#include "MyClass/Shell/App.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"

using namespace MyInterface;
using MyWidget::TouchScrollSwipe::W_TouchScrollSwipe;

namespace MyScene::MemoPanel {

void Model::Save() {
    if (W_TouchScrollSwipe* list = ItemList())
        MyClass::X_UpdateMyMemo::SaveEditedMemo(*this, Get<ILogic*>(Entry::Logic), list->Detail().GetText());
}

void Model::Dispose() {
    Save();
    ModelBase::Dispose();
}

MyDataClass::MyDataList Model::GetDataList() {
    return MyClass::App::plots->GetDataList();
}

void Model::SetInputText(const QString& text) {
    // `exchange` stores the new text and returns the old one, so setting an equal text tells the
    // listeners nothing.
    if (std::exchange(inputText_, text) != text)
        Notify(Changed::InputText, {.text = text});
}

W_TouchScrollSwipe* Model::ItemList() const {
    return Get<Platform::Weak<W_TouchScrollSwipe>>(Entry::ItemList).get();
}

} // namespace MyScene::MemoPanel
