/*
 * Defines the state that the whole app shares during one run, and the list of models to be saved.
 * Each field is given its starting value through `firstValue`. `AddModel` and `RemoveModel` keep
 * the list, and `SaveModels` walks it while `HasSaved2` carries the result.
 */
#include "MyClass/Shell/App.h"

#include "CONST/Identifiers.h"
#include "LIB/TWEEN/Input.h"
#include "MyInterface/IModel.h"
#include "Platform/Core/Numbers.h"
#include "Platform/Core/Run.h"

namespace MyClass {

using MyInterface::IModel;
using Platform::firstValue;

Platform::Sprite* App::main = firstValue(&main);
Ads::AdBridge* App::adBridge = firstValue(&adBridge);
Platform::Sprite* App::CreditPanel = firstValue(&CreditPanel);
Platform::Bitmap* App::ScreenShot = firstValue(&ScreenShot);
C_LoadingBar* App::LoadingBar = firstValue(&LoadingBar);
A_DataManager* App::DM = firstValue(&DM);
SettingsDictionary* App::Db = firstValue(&Db);
MyClass::R* App::R = firstValue(&R);
MyInterface::IMainPage* App::mainPage = firstValue(&mainPage);
MySqlite* App::sqlite = firstValue(&sqlite);
MyPlot* App::plots = firstValue(&plots);
Platform::Sprite* App::MainCalendarPanel = firstValue(&MainCalendarPanel);
A_TextLabelRender* App::TextLabelRender = firstValue(&TextLabelRender);
ShownCalendar App::Cal = firstValue(&Cal);
CalendarMini* App::prevCal = firstValue(&prevCal);
CalendarMini* App::nextCal = firstValue(&nextCal);
Platform::BitmapData App::InkBitmapData = firstValue(&InkBitmapData);
Platform::Bitmap* App::InkBmp = firstValue(&InkBmp);
QString App::Scale = firstValue(&Scale, "064");
QString App::Orientaion = firstValue(&Orientaion);
QString App::Scene = firstValue(&Scene, CONST::SCENE::MAIN);
QString App::SceneFrom = firstValue(&SceneFrom, CONST::SCENE::MAIN);
std::optional<QDateTime> App::SelectedDate = firstValue(&SelectedDate);
std::shared_ptr<MyDataClass::MyData> App::TmpData = firstValue(&TmpData);
bool App::HasSaved1 = firstValue(&HasSaved1);
bool App::HasSaved2 = firstValue(&HasSaved2);
bool App::NeedRefreshLabelText = firstValue(&NeedRefreshLabelText);
std::vector<Platform::Weak<IModel>> App::Models = firstValue(&Models);

LIB::TWEEN::Input& App::input() {
    return Platform::perRun<LIB::TWEEN::Input>();
}

void App::AddModel(IModel& model) {
    // Removing first keeps each model to one entry and moves a model added again to the end of the
    // saving order: A, B becomes B, A when A is added again.
    RemoveModel(model);
    Models.emplace_back(&model);
}

void App::RemoveModel(const IModel& model) {
    // Entries whose model has gone are swept out along with the given one.
    std::erase_if(Models, [&model](const auto& entry) { return !entry || entry.get() == &model; });
}

void App::SaveModels() {
    // Set before the loop, since a failing save clears it; setting it afterwards would hide the
    // failure.
    HasSaved2 = true;
    // A save may change the list.
    for (const auto& model : std::vector(Models)) {
        // The copy holds weak references, so a model destroyed by an earlier save is skipped. One
        // added during the loop is not saved in this pass.
        if (model)
            model->Save();
    }
}

int App::CellSize() {
    return Platform::toInt(Scale);
}

bool App::IsLandscape() {
    // False until the stage has been measured, as the text is still empty.
    return Orientaion == CONST::LAYOUT::LANDSCAPE;
}

void App::Clear() {
    // Only the calendars are reset; the other shared objects stay in place.
    Cal = ShownCalendar();
    prevCal = nullptr;
    nextCal = nullptr;
}

} // namespace MyClass
