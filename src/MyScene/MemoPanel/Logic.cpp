/*
 * Passes the scene's commands on to the model's day cursor and answers what the cursor reports
 * back. `Placed` refreshes only the date bar, while `Selected` refreshes the bar and scrolls the
 * list too. Both widgets are looked up through the model at each call, so a report that comes
 * before the view has made them has no effect.
 */
#include "MyScene/MemoPanel/Logic.h"

#include "MyClass/MainPage/A_MemoMgr.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyScene/MemoPanel/Model.h"
#include "MyScene/Shared/InputScene.h"
#include "MyWidget/DateBar/W_DateBar.h"
#include "MyWidget/TouchScrollSwipe/W_TouchScrollSwipe.h"

using namespace CONST;
using namespace MyClass;
using MyScene::Shared::DayCursor;

namespace MyScene::MemoPanel {

Logic::Logic(Model& model) : model_(model) {
    model.Cursor().on(DayCursor::Placed, this, &Logic::showDate);
    model.Cursor().on(DayCursor::Selected, this, &Logic::showDate);
    model.Cursor().on(DayCursor::Selected, this, &Logic::ScrollList);
}

void Logic::Dispose() {
    // Cancels the three subscriptions by their owner, so that the cursor makes no more calls to
    // this object.
    model_.Cursor().off(this);
}

void Logic::BackToMainPage() {
    X_ChangeScene({SCENE::MAIN, SCENE::MEMO}).Execute();
}

void Logic::GoInputPanel(int footerCell) {
    Shared::switchInputScene(footerCell, SCENE::MEMO);
}

void Logic::SetCalendarPosition() {
    model_.Cursor().SetCalendarPosition();
}

void Logic::SelectPanelAt(int gridIndex) {
    model_.Cursor().SelectPanelAt(gridIndex);
}

void Logic::MoveCursor(const QString& direction) {
    model_.Cursor().MoveCursor(direction);
}

bool Logic::IsEditing() const {
    const auto* list = model_.ItemList();
    return list && list->IsDetailShown();
}

void Logic::showDate() {
    const auto bar = model_.Get<Platform::Weak<MyWidget::DateBar::W_DateBar>>(MyInterface::Entry::DateBar);
    // The bar is held weakly and the date may be unset, so both are tested before use.
    if (bar && App::SelectedDate)
        bar->UpdateDate(*App::SelectedDate);
}

void Logic::ScrollList() {
    if (auto* list = model_.ItemList())
        list->ScrollAt(A_MemoMgr::getInstance().LatestIdx());
}

} // namespace MyScene::MemoPanel
