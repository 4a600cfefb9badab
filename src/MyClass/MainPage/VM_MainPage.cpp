/*
 * Runs the main page: it makes the model, then the parts that need it, and steers input, layout
 * and drawing between them. A size change hides the page and asks for a refit, and the drawing's
 * events then bring the page back step by step. Moving or resizing takes input off, and onDrawn()
 * gives it back. A drawing can go on while another scene is shown, so isCurrentScene_ decides what
 * its events may touch, and sizeChanged_ keeps a missed layout for Resume().
 */
#include "MyClass/MainPage/VM_MainPage.h"

#include "Ads/AdBridge.h"
#include "C_LoadingBar.h"
#include "DEBUG/Debug.h"
#include "EVENT/CmdType.h"
#include "EVENT/CommandStack.h"
#include "MyClass/Calendar/A_TextLabelRender.h"
#include "MyClass/Calendar/MyPlot.h"
#include "MyClass/MainPage/C_Logo.h"
#include "MyClass/MainPage/CalendarSurface.h"
#include "MyClass/MainPage/Commands.h"
#include "MyClass/MainPage/Extras.h"
#include "MyClass/MainPage/Hub.h"
#include "MyClass/MainPage/Layouts.h"
#include "MyClass/MainPage/Logic.h"
#include "MyClass/MainPage/Model.h"
#include "MyClass/MainPage/MonthDrawing.h"
#include "MyClass/MainPage/Overlays.h"
#include "MyClass/MainPage/View.h"
#include "MyClass/Shell/App.h"
#include "MyClass/Shell/Layout.h"
#include "MyClass/Shell/MySettings.h"
#include "MyClass/Storage/aUtil.h"
#include "Platform/Display/Stage.h"

using namespace CONST;
using namespace Platform;

namespace MyClass {
namespace {

// The menu cell that a tap on the year and month stands for.
constexpr int YearOverviewCell = 4;

// Wraps an action so that it is dropped once its owner is gone. A null owner means that nobody
// owns it and it may run at any time; this is noted now, since later an empty weak reference would
// look the same in both cases.
std::function<void()> whileAlive(const Object* owner, std::function<void()> action) {
    return [owned = owner != nullptr, weak = Weak<const Object>(owner), action = std::move(action)] {
        if (action && (weak || !owned))
            action();
    };
}

bool hasRoomForLogo() {
    // Landscape needs either cells above 64 or enough height; portrait goes by height alone.
    const int height = stage().stageHeight();
    if (App::IsLandscape())
        return App::CellSize() > 64 || height >= _const::LandscapeHeightLimit;
    return height >= _const::PhoneHeightLimit;
}

} // namespace

/// All that a restart makes anew, after the model.
struct VM_MainPage::Parts {
    // Members are built in the order they are declared below, whatever stands here: the view needs
    // the surface, and the drawing takes its ink bitmap from the finished view. Moving a member
    // can hand out a reference to something not yet built.
    Parts(VM_MainPage& page, Model& model)
        : logic(page, model), view(page, surface, model, hub), drawing(model, surface, view.GetInkBitmap()),
          overlays(page, model, hub) {}

    A_TextLabelRender textLabelRender;
    CalendarSurface surface;
    Logic logic;
    Hub hub{logic};
    Key key{hub};
    View view;
    MonthDrawing drawing;
    Overlays overlays;
    C_Logo logo;
    std::optional<MemoListSlide> memoList;
};

VM_MainPage::VM_MainPage() : watcher_([this] { onStageSizeChanged(); }) {
    if (_text::IsDebugInDevice)
        log_ = std::make_unique<DeviceLog>();
    if (MySettings::IsAdEnabled && App::adBridge && !App::adBridge->showBanner())
        App::adBridge->hideBanner();
    once(Events::AddedToStage, this, &VM_MainPage::load);
    // Remembers where the press began, so that onThisClick() can tell a tap from a drag.
    // RemoveEvents() leaves this listener on.
    on(Events::PointerDown, this, [this](const PointerEvent& press) { pressedAt_ = press.stage; });
}

VM_MainPage::~VM_MainPage() = default;

// This and the accessors below need the parts, so they must not be called before build() or
// between dropParts() and the next build().
View& VM_MainPage::view() {
    return parts_->view;
}

CalendarSurface& VM_MainPage::surface() {
    return parts_->surface;
}

MonthDrawing& VM_MainPage::drawing() {
    return parts_->drawing;
}

Overlays& VM_MainPage::overlays() {
    return parts_->overlays;
}

C_Logo& VM_MainPage::Logo() {
    return parts_->logo;
}

void VM_MainPage::load() {
    // The month's label pictures are made on threads that first load fonts of their own. They may begin
    // with that now.
    A_TextLabelRender::WarmUp(Layout::CalcScale(stage().stageWidth(), stage().stageHeight()).toInt());
    model_ = std::make_unique<Model>();
    App::AddModel(*model_);
    // Once only, because the model sends the same event after each later Resize(), which must not
    // build the parts again.
    model_->once(Model::LOADED, this, &VM_MainPage::build);
    model_->Init();
}

void VM_MainPage::build() {
    parts_ = std::make_unique<Parts>(*this, *model_);
    App::mainPage = this;
    App::plots = &MyPlot::getInstance();
    App::MainCalendarPanel = &surface().panel;
    // The drawing reaches the renderer through App when it rescales, so this has to be set before
    // the first refit below.
    App::TextLabelRender = &parts_->textLabelRender;
    model_->SetByName(MyInterface::Entry::Logic, static_cast<MyInterface::ILogic*>(&parts_->logic));
    Logic::SetAccessCounter();

    drawing().on(MonthDrawing::Rescaled, this, &VM_MainPage::onRescaled);
    drawing().on(MonthDrawing::Begun, this, &VM_MainPage::onBegun);
    drawing().on(MonthDrawing::Composed, this, &VM_MainPage::onComposed);
    drawing().on(MonthDrawing::Drawn, this, &VM_MainPage::onDrawn);
    surface().btnPrevArrow.on(Events::Click, this, &VM_MainPage::OnClick_BtnPrev);
    surface().btnNextArrow.on(Events::Click, this, &VM_MainPage::OnClick_BtnNext);

    surface().Mount(*this);
    // Also starts the first drawing; the page stays hidden until that is done.
    onStageSizeChanged();
}

void VM_MainPage::Restart(int locale) {
    // Cleared first, so that a value left from an earlier save cannot pass for this one. If the
    // flag is not set again when the stores report, or the save failed, the restart is given up
    // and the page stays as it is.
    App::HasSaved2 = false;
    App::SaveModels();
    // Listens before saving, so that the answer is not missed.
    App::DM->once(A_DataManager::Saved, this, [this, locale](const Outcome& saved) {
        if (!saved.ok || !App::HasSaved2)
            return;
        // Not from inside the old settings manager's event.
        post(this, [this, locale] {
            Logic::Restart(locale);
            EVENT::CommandStack::GetInstance().Clear();
            dropParts();
            load();
        });
    });
    App::DM->Save();
}

// A drawing may be under way, since the restart tool leaves through the main page. Its answers and the
// registry's entries that lead into the parts go with them, and nothing of the page listens until they are
// made again.
void VM_MainPage::dropParts() {
    // Has to come while the parts still exist, since it goes through the view and the surface.
    RemoveEvents();
    watcher_.stop();
    MyPlot::getInstance().Forget();
    App::mainPage = nullptr;
    App::MainCalendarPanel = nullptr;
    App::TextLabelRender = nullptr;
    // The parts hold references to the model, so they go first and the model last.
    parts_.reset();
    App::RemoveModel(*model_);
    model_.reset();
}

// Leaves the scene but keeps the model and the parts, so that Resume() can mount them again
// without loading. A drawing under way carries on.
void VM_MainPage::Dispose() {
    // Set first, so that a drawing that ends later does not register the events again.
    isCurrentScene_ = false;
    view().GetDrag().Cancel();
    RemoveEvents();
    watcher_.stop();
    Logic::HideCreditURL();
    Logo().RemoveFromParent();
    removeChildren();
}

void VM_MainPage::Resume() {
    isCurrentScene_ = true;
    EVENT::CommandStack::GetInstance().Clear();
    parts_->logic.CheckUndoRedo();
    if (std::exchange(App::NeedRefreshLabelText, false))
        view().GetColorStamps().RefreshText();

    view().Show();
    surface().Mount(*this);
    Layout::Measure();
    // The size may have changed while the page was away: noted but not laid out, not yet noticed
    // by the stopped watcher, or already measured by someone else. Each of these needs the full
    // path, which registers the events at its end.
    if (sizeChanged_ || watcher_.isOutOfDate() || !drawing().Fits()) {
        onStageSizeChanged();
        return;
    }
    resetUiPosition();
    watcher_.listen();
    // A drawing under way does both at its end.
    if (!drawing().IsBusy()) {
        ShowToday();
        RegisterEvents();
    }
}

void VM_MainPage::onStageSizeChanged() {
    // A dragged label has the old cell size and would be dropped by the old geometry.
    view().GetDrag().Cancel();
    RemoveEvents();
    setVisible(false);
    Logic::HideCreditURL();
    view().Hide();

    Layout::Measure();
    // Marked as laid out before listening, so that the size just measured does not count as a new
    // change.
    watcher_.markLaidOut();
    watcher_.listen();
    // Stays set until a drawing ends with this page as the current scene.
    sizeChanged_ = true;
    drawing().Refit();
}

void VM_MainPage::MoveCalendar(int year, int month) {
    // Input stays off until onDrawn(), so no tap meets a half-drawn month.
    RemoveEvents();
    // Saves before the calendars move on to the other month.
    App::SaveModels();
    drawing().MoveTo(QDate(year, month, 1));
}

void VM_MainPage::stepMonth(int months) {
    const QDate shown = drawing().Month();
    if (drawing().CanStep(months))
        EVENT::Execute<X_MoveMonth>(&parts_->logic, shown, shown.addMonths(months));
}

void VM_MainPage::FitCalendar(const Object* owner, std::function<void()> fitted) {
    // Runs the action at once when nothing is left to wait for; otherwise it waits for the next
    // Drawn.
    if (drawing().Fits() && !drawing().IsBusy()) {
        fitted();
        return;
    }
    fitWaiters_.push_back(whileAlive(owner, std::move(fitted)));
    // A drawing that already runs at the right size is enough to wait for. One begun at an old
    // size is made to run again, and Drawn comes only after that repeat.
    if (!drawing().Fits())
        drawing().Refit();
}

void VM_MainPage::onRescaled() {
    // Done for other scenes too, unlike the rest, because the early return below skips only what
    // belongs to this page.
    view().GetDrag().Resize();
    if (!isCurrentScene_)
        return;
    view().Resize();
    if (App::LoadingBar) {
        App::LoadingBar->Resize();
        // Adding the bar puts it above the page, and an open overlay is then raised above the bar.
        // The drawing reports progress only while the bar has a parent.
        stage().addChild(*App::LoadingBar);
        overlays().Raise();
    }
}

// No label is dragged from the bar of a month that is being drawn; it comes back with the drawing.
void VM_MainPage::onBegun() {
    if (isCurrentScene_)
        view().Hide();
}

void VM_MainPage::onComposed() {
    if (!isCurrentScene_)
        return;
    view().Show();
    // The panel goes up first and the information page after it, or the panel would cover that
    // page.
    surface().panel.raise();
    Logic::RaiseCreditURL();
    parts_->logic.CheckUndoRedo();
}

void VM_MainPage::onDrawn() {
    // The scene is tested first, so that under another scene the flag stays set and Resume() does
    // the layout.
    if (isCurrentScene_ && std::exchange(sizeChanged_, false))
        resetUiPosition();
    removeStartUpPictures();
    setVisible(true);
    RegisterEvents();

    // The list is emptied before it is walked, so a waiter that asks for another fit joins a new
    // list instead of changing this one.
    for (const auto& fitted : std::exchange(fitWaiters_, {}))
        fitted();
    // Used up by the first drawing even when another scene is shown; the rating is then not asked
    // for later in this run.
    if (std::exchange(isFirstRun_, false) && isCurrentScene_)
        parts_->logic.CheckRateMe();
}

void VM_MainPage::resetUiPosition() {
    surface().Place();
    Logo().Resize();
    placeOnPage(PagePart::Logo, Logo());
    // Drawing the band makes it visible, and the scene just left may have hidden it.
    ShowAdAndLogo();
    // Standing up, the dot menu reaches over the band's left end.
    if (App::IsLandscape())
        addChildAt(Logo(), 0);
}

void VM_MainPage::removeStartUpPictures() {
    // The pointer is cleared along with the removal, so later drawings find nothing to remove.
    if (Bitmap* screenShot = std::exchange(App::ScreenShot, nullptr))
        screenShot->removeFromParent();
    if (App::LoadingBar)
        App::LoadingBar->RemoveFrom();
    if (App::CreditPanel)
        App::CreditPanel->removeFromParent();
}

void VM_MainPage::RedrawLabels(const Object* owner, std::function<void()> done) {
    drawing().RedrawLabels(whileAlive(owner, std::move(done)));
}

void VM_MainPage::SetLabelBitmapData(const BitmapData& labels) {
    surface().mainCalLabels.setBitmapData(labels);
}

void VM_MainPage::ClearStamps() {
    model_->ClearColorStampBitmap();
}

void VM_MainPage::ShowToday() {
    surface().ShowToday();
}

void VM_MainPage::HideToday() {
    surface().HideToday();
}

void VM_MainPage::ShowPopup(QPointF point, const MyDataClass::MyData& item) {
    overlays().ShowPopup(point, item);
}

bool VM_MainPage::IsOverlayOpen() const {
    return parts_->overlays.IsOpen();
}

void VM_MainPage::ShowAdAndLogo() {
    if (!hasRoomForLogo()) {
        // Hides both rather than just returning, since an earlier size may have had room for them.
        HideAdAndLogo();
        return;
    }
    Logo().Show();
    overlays().Raise();
    if (App::adBridge)
        App::adBridge->showBanner();
}

void VM_MainPage::HideAdAndLogo() {
    if (App::adBridge)
        App::adBridge->hideBanner();
    Logo().Hide();
}

void VM_MainPage::Log(const QString& line) {
    DEBUG_::Debug::WriteLine(line);
    if (log_)
        log_->Append(line);
}

void VM_MainPage::LogOne(const QString& text) {
    DEBUG_::Debug::WriteLine(text);
    if (log_)
        log_->Set(text);
}

void VM_MainPage::PageUp() {
    // Made at the first PageUp(); until then PageDown() has nothing to close and does nothing.
    if (!parts_->memoList)
        parts_->memoList.emplace(*this, *model_);
    parts_->memoList->PageUp();
}

void VM_MainPage::PageDown() {
    if (parts_->memoList)
        parts_->memoList->PageDown();
}

void VM_MainPage::RegisterEvents() {
    // A drawing can end under another scene, which must not lose its keys and taps to this page.
    // Resume() registers the events later.
    if (!isCurrentScene_)
        return;
    on(Events::Click, this, &VM_MainPage::onThisClick);
    on(Events::Swipe, this, &VM_MainPage::onThisGestureSwipe);
    stage().on(Events::KeyDown, this, &VM_MainPage::onKeyDown);
    view().GetColorStamps().RegisterEvents();
    surface().btnPrevArrow.setInputEnabled(true);
    surface().btnNextArrow.setInputEnabled(true);
}

void VM_MainPage::RemoveEvents() {
    off(Events::Click, this);
    off(Events::Swipe, this);
    stage().off(Events::KeyDown, this);
    view().GetColorStamps().RemoveEvents();
    surface().btnPrevArrow.setInputEnabled(false);
    surface().btnNextArrow.setInputEnabled(false);
}

void VM_MainPage::onThisClick(PointerEvent& click) {
    click.stopPropagation();
    const QPointF moved = click.stage - pressedAt_;
    // A move of more than half a cell either way is no tap: with cells of 72, 36 still counts and
    // 37 does not.
    if (std::max(std::abs(moved.x()), std::abs(moved.y())) > App::CellSize() / 2.0)
        return;

    if (surface().mainCalBg.hitTestPoint(click.stage)) {
        // The date is looked up in the panel's own coordinates, so the panel's place on the stage
        // does not matter.
        const QPointF point = surface().panel.globalToLocal(click.stage);
        parts_->logic.GoInputPage(aUtil::GetDateFromXY(point.x(), point.y()));
    } else if (surface().PrevMonth.hitTestPoint(click.stage)) {
        OnClick_BtnPrev();
    } else if (surface().NextMonth.hitTestPoint(click.stage)) {
        OnClick_BtnNext();
    } else if (surface().YearMonth.hitTestPoint(click.stage)) {
        parts_->hub.Send(EVENT::CmdType::MenuClick, YearOverviewCell);
    }
}

// Unlike the arrows, a swipe is not undoable.
void VM_MainPage::onThisGestureSwipe(SwipeEvent& swipe) {
    swipe.stopPropagation();
    // The sign is turned: an offsetX of -1 goes one month forward. A swipe with no sideways part
    // gives 0 and is ignored.
    const int months = -swipe.offsetX;
    if (months == 0 || !drawing().CanStep(months))
        return;
    const QDate target = drawing().Month().addMonths(months);
    MoveCalendar(target.year(), target.month());
}

void VM_MainPage::onKeyDown(KeyEvent& key) {
    const bool isBack = key.keyCode == KeyCode::Backspace || key.keyCode == KeyCode::Back;
    // Comes before the overlay test, so that the platform does not act on the back key even when
    // the page ignores it.
    if (isBack)
        key.preventDefault();
    // An open overlay keeps keys from the page underneath; only Ctrl+Q still gets through.
    if (IsOverlayOpen() && !(key.keyCode == 'Q' && key.ctrl))
        return;
    parts_->key.Exec(key);
}

} // namespace MyClass
