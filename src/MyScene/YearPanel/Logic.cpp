/*
 * Turns the year page's messages into a change of year or a way out of the page. Hub::Send picks
 * the Logic method by the message's type; a step in years changes the Model, which then notifies
 * its listeners, and a chosen month goes to the main page before the scene is left.
 */
#include "MyScene/YearPanel/Logic.h"

#include "CONST/Const.h"
#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyInterface/IMainPage.h"

using namespace CONST;
using namespace EVENT;
using MyClass::App;

namespace MyScene::YearPanel {

void Model::UpdateYear(int year) {
    year_ = year;
    // Comes after the assignment, because listeners read the new year through Year().
    Notify(YearUpdated);
}

void Logic::GoNextYear() {
    if (model_.Year() < _const::YearLimit)
        model_.UpdateYear(model_.Year() + 1);
}

void Logic::GoPrevYear() {
    if (model_.Year() > _const::FirstYear)
        model_.UpdateYear(model_.Year() - 1);
}

void Logic::MoveCalendar(int year, int month) {
    if (App::mainPage)
        App::mainPage->MoveCalendar(year, month);
    // Stays last, since goBack_ may drop the page that owns this object.
    BackToMainPage();
}

void Logic::BackToMainPage() {
    if (goBack_)
        goBack_();
    else
        MyClass::X_ChangeScene({SCENE::MAIN, SCENE::YEAR}).Execute();
}

void Logic::Undo() {
    RunUndoRedo(CmdType::Undo, this);
}

void Logic::Redo() {
    RunUndoRedo(CmdType::Redo, this);
}

void Hub::Send(const QString& type, const MyInterface::Message& data) {
    if (!logic_)
        return;
    const auto* chosen = std::get_if<MyInterface::YearMonth>(&data);
    // A header click goes back only for index 0; a btnClick without a YearMonth is ignored.
    if (type == CmdType::Back || (type == CmdType::HeadrClick && MyInterface::IndexOf(data) == 0))
        logic_->BackToMainPage();
    else if (type == CmdType::btnClick && chosen)
        logic_->MoveCalendar(chosen->year, chosen->month);
    else if (type == CmdType::Next)
        logic_->GoNextYear();
    else if (type == CmdType::Prev)
        logic_->GoPrevYear();
    else if (type == CmdType::Undo)
        logic_->Undo();
    else if (type == CmdType::Redo)
        logic_->Redo();
}

} // namespace MyScene::YearPanel
