#pragma once

#include "MyInterface/IMainPage.h"
#include "Platform/Display/ResizeWatcher.h"

namespace MyClass {

struct CalendarSurface;
class DeviceLog;
class Model;
class MonthDrawing;
class Overlays;
class View;

/// The scene "Main": the month calendar that the app opens on. It builds its parts once it is on the stage,
/// and decides when they show and take input.
class VM_MainPage : public MyInterface::IMainPage {
public:
    VM_MainPage();
    ~VM_MainPage() override;

    void Dispose() override;
    void Resume() override;
    /// Does nothing when what is unsaved cannot be saved first.
    void Restart(int locale) override;

    void MoveCalendar(int year, int month) override;
    void FitCalendar(const Platform::Object* owner, std::function<void()> fitted) override;
    void RedrawLabels(const Platform::Object* owner, std::function<void()> done) override;
    void SetLabelBitmapData(const Platform::BitmapData& labels) override;
    void ClearStamps() override;
    void ShowToday() override;
    void HideToday() override;

    void ShowPopup(QPointF point, const MyDataClass::MyData& item) override;
    bool IsOverlayOpen() const override;

    C_Logo& Logo() override;
    void ShowAdAndLogo() override;
    void HideAdAndLogo() override;

    void Log(const QString& line) override;
    void LogOne(const QString& text) override;
    bool isDebugInDevice() const { return log_ != nullptr; }

    /// One undoable step, which is refused at the ends of the calendar.
    void OnClick_BtnPrev() { stepMonth(-1); }
    void OnClick_BtnNext() { stepMonth(1); }

    /// Taps, swipes, keys and the label bar. They stay off while another scene is open.
    void RegisterEvents();
    void RemoveEvents();
    /// Show and hide the month's memo cards under the page.
    void PageUp();
    void PageDown();

    View& view();
    CalendarSurface& surface();
    MonthDrawing& drawing();
    Overlays& overlays();

private:
    struct Parts;

    void load();
    void build();
    /// Frees all that a restart makes anew.
    void dropParts();

    void onStageSizeChanged();
    void onRescaled();
    void onBegun();
    void onComposed();
    void onDrawn();
    void resetUiPosition();
    void removeStartUpPictures();

    void stepMonth(int months);
    void onThisClick(Platform::PointerEvent& click);
    void onThisGestureSwipe(Platform::SwipeEvent& swipe);
    void onKeyDown(Platform::KeyEvent& key);

    std::unique_ptr<Model> model_;
    std::unique_ptr<Parts> parts_;
    std::unique_ptr<DeviceLog> log_;
    Platform::ResizeWatcher watcher_;
    /// Those who wait in `FitCalendar`.
    std::vector<std::function<void()>> fitWaiters_;

    QPointF pressedAt_;
    bool isCurrentScene_ = true;
    /// The parts wait to be placed, at the end of the drawing under way.
    bool sizeChanged_ = false;
    bool isFirstRun_ = true;
};

} // namespace MyClass
