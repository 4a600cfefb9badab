/*
 * Carries out what the hub asks for, mostly by passing it on to the page, its view and overlays,
 * or to a command. It also runs the label drag, during which the page's own events are off, and
 * keeps the visit counter that decides on the rating scene. A change of locale ends here too, by
 * emptying the caches that were filled under the old one.
 */
#include "MyClass/MainPage/Logic.h"

#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "Managers/Almanac/AlmanacLoaders.h"
#include "Managers/aRsrcMgr.h"
#include "MyClass/Calendar/MyKoyomi.h"
#include "MyClass/Calendar/MyYearMonth.h"
#include "MyClass/MainPage/Commands.h"
#include "MyClass/MainPage/Model.h"
#include "MyClass/MainPage/MonthDrawing.h"
#include "MyClass/MainPage/Overlays.h"
#include "MyClass/MainPage/VM_MainPage.h"
#include "MyClass/MainPage/View.h"
#include "MyClass/Shell/A_Scene.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/MySettings.h"
#include "MyScene/Credit/P_CreditURL.h"

using namespace CONST;
using namespace EVENT;
using MyScene::Credit::P_CreditURL;

namespace MyClass {
namespace {

constexpr qint64 millisecondsPerDay = 86'400'000;
constexpr int DaysBeforeRating = 11;

// An unknown or empty mode falls through to the emoji scene.
QString inputScene(const QString& mode) {
    if (mode == u"memo")
        return SCENE::MEMO;
    if (mode == u"ink")
        return SCENE::INK;
    return mode == u"text" ? SCENE::TEXT : SCENE::EMOJI;
}

} // namespace

void Logic::CheckUndoRedo() {
    page_.view().GetHeader().CheckUndoRedo();
}

void Logic::Undo() {
    RunUndoRedo(CmdType::Undo, this);
}

void Logic::Redo() {
    RunUndoRedo(CmdType::Redo, this);
}

void Logic::GoInputPage(const std::optional<QDateTime>& date) {
    // The default has to be in place before the mode is read below, or an empty setting would open
    // the emoji scene instead of the memo.
    App::Db->setDefault(Setting::InputMode, "memo");
    App::SelectedDate = date;
    ChangeScene({inputScene(App::Db->get(Setting::InputMode)), SCENE::MAIN});
}

void Logic::ChangeScene(const MyInterface::SceneChange& change) {
    F_Command::Create(CmdType::ChangeScene, change)->Execute();
    // The command may have changed the stack, so the header's undo and redo buttons are brought up
    // to date.
    CheckUndoRedo();
}

void Logic::MovePrevMonth() {
    page_.OnClick_BtnPrev();
}

void Logic::MoveNextMonth() {
    page_.OnClick_BtnNext();
}

// Counts a visit only when more than 24 hours have passed since the last one counted, whatever the
// calendar day. After 8:00 on Monday, 7:00 on Tuesday does not count and 9:00 does. A gap of
// several days still adds one, and without a stored day and counter nothing happens.
void Logic::SetAccessCounter() {
    SettingsDictionary& settings = *App::Db;
    const auto lastDay = settings.getDate(Setting::LastDay);
    if (!lastDay || settings.get(Setting::Counter).isEmpty() ||
        lastDay->msecsTo(Platform::now()) <= millisecondsPerDay)
        return;
    settings.setDate(Setting::LastDay, Platform::now());
    // Widened before the addition, so the sum cannot overflow an int.
    settings.setInt(Setting::Counter, qint64{settings.getInt(Setting::Counter)} + 1);
}

void Logic::CheckRateMe() {
    // A count of 10 is too early and 11 is enough, but only while the answer on record is "later".
    if (App::Db->get(Setting::RateMe) != u"later" || App::Db->getInt(Setting::Counter) < DaysBeforeRating)
        return;
    App::HasSaved1 = false;
    ChangeScene({SCENE::RATEME, SCENE::MAIN});
}

void Logic::ShowCreditURL() {
    page_.addChild(P_CreditURL::getInstance());
    P_CreditURL::getInstance().Show();
}

// The first Back shows the credit page; a second one, while it is still up, hides it and quits.
void Logic::ShowCreditURLorQuit() {
    if (!P_CreditURL::IsShown()) {
        ShowCreditURL();
        return;
    }
    HideCreditURL();
    Quit();
}

void Logic::HideCreditURL() {
    // Never made, it has nothing to hide.
    if (auto* page = Platform::PerRun::find<P_CreditURL>())
        page->Hide();
}

void Logic::RaiseCreditURL() {
    // Tested first, so that the page is not created merely to be raised.
    if (P_CreditURL::IsShown())
        P_CreditURL::getInstance().raise();
}

void Logic::Quit() {
    A_Scene::Quit(SCENE::MAIN);
}

void Logic::HidePopup() {
    page_.overlays().HidePopup();
}

void Logic::ShowMemoEditor() {
    page_.overlays().ShowMemoEditor();
}

void Logic::HideMemoEditor() {
    page_.overlays().HideMemoEditor();
    // Of the hiding methods here, only this one saves the model, once the editor has been told to
    // close.
    model_.Save();
}

void Logic::ShowMenu() {
    page_.view().ShowMenu();
}

void Logic::HideMenu() {
    page_.view().HideMenu();
}

void Logic::PageUp() {
    page_.PageUp();
}

void Logic::PageDown() {
    page_.PageDown();
}

void Logic::CreateStampHolder(int index) {
    // Checked before the events are removed: with no drag to follow, nothing would turn them on
    // again. It also guards the list access below.
    if (index < 0 || index >= _const::NumOfLabels)
        return;
    View& view = page_.view();
    page_.RemoveEvents();
    view.GetDrag().once(LabelDrag::Dropped, this, &Logic::onDropped);
    view.GetDrag().Start(index, view.GetColorStamps().ColorStampBmpList()[index]);
}

// The store answers before the next input, so the page need not stay locked for it.
void Logic::onDropped(const LabelDrop& drop) {
    // Done before the cell is tested, so a cancelled drag gives the page its events back as well.
    page_.RegisterEvents();
    if (drop.calPosMN)
        F_Command::Create(CmdType::InsertMyData, X_InsertMyData::Context{&model_, this, drop})->Execute();
}

void Logic::Restart(int locale) {
    using namespace Managers;
    // The locale comes first, so that whatever refills the caches below already uses it. A new
    // cache that depends on the locale has to be cleared here too.
    MySettings::SetLocale(static_cast<unsigned>(locale));
    MyYearMonth::ClearCache();
    MyKoyomi::ClearCache();
    DataSpriteMap::Clear();
    DataKoyomi::Clear();
    DataHijri::Clear();
    DataLuna::Clear();
    DataPasar::Clear();
    DataRokuyou::Clear();
    aRsrcMgr::GetInstance().Clear();
    App::Cal->ClearMemorialdayDict();
}

} // namespace MyClass
