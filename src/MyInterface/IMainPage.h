#pragma once

#include "MyInterface/IPage.h"
#include "Platform/Display/Sprite.h"

namespace MyClass {
class C_Logo;
}
namespace MyDataClass {
struct MyData;
}

namespace MyInterface {

/// The month page as the rest of the app sees it. It lives for the whole run and stays on the stage, empty,
/// while another scene is open. That scene may borrow the calendar panel (`App::MainCalendarPanel`) and the
/// logo band, and need not give them back: `Resume` fetches both and takes any mask off the panel.
class IMainPage : public Platform::Sprite, public IPage {
public:
    /// `IsOverlayOpen` has changed. Going from the pop-up to the memo editor is no change.
    static constexpr Platform::EventType<> OverlayChanged{"overlayChanged"};

    /// Saves the registered models and draws that month (1 to 12). Not undoable. While another scene is open
    /// the drawing takes back neither the panel nor the keys.
    virtual void MoveCalendar(int year, int month) = 0;

    /// For a scene that borrows the calendar panel, after it has measured the stage: `fitted` runs when the
    /// panel, the label sheet and the item renderers have the present cell size. That is before this call
    /// returns if they already have it, and otherwise after a month drawing, which also makes a new ink
    /// bitmap from the day files. The panel keeps its parent, position and mask. `fitted` is dropped when
    /// `owner` has gone.
    virtual void FitCalendar(const Platform::Object* owner, std::function<void()> fitted) = 0;

    /// Selects the month's items again, draws and shows the item layer, and removes the pinned labels.
    /// `done` may be empty, and is dropped when `owner` (which may be null) has gone.
    virtual void RedrawLabels(const Platform::Object* owner = nullptr, std::function<void()> done = {}) = 0;
    /// The item layer shows these pixels from now on.
    virtual void SetLabelBitmapData(const Platform::BitmapData& labels) = 0;
    /// Removes the colour labels pinned on the panel since the item layer was last drawn.
    virtual void ClearStamps() = 0;

    virtual void ShowToday() = 0;
    virtual void HideToday() = 0;

    /// Opens the placement pop-up from a stage point, for an item that has just been stored (so it has its
    /// `Id`). The page serves its buttons; "CANCEL" undoes the last command of the undo stack.
    virtual void ShowPopup(QPointF point, const MyDataClass::MyData& item) = 0;
    /// Whether the pop-up or the page's memo editor covers the stage. A scene then lets no key act but
    /// Ctrl+Q, and hides its edit fields, which would float above them. Both follow resizes by themselves.
    virtual bool IsOverlayOpen() const = 0;

    /// The one logo band: "MyClass/MainPage/C_Logo.h".
    virtual MyClass::C_Logo& Logo() = 0;
    /// Puts the band on the stage, above every page, and shows the banner; hides both on too low a stage.
    virtual void ShowAdAndLogo() = 0;
    virtual void HideAdAndLogo() = 0;

    /// Builds the page anew, for the developer's restart tool.
    virtual void Restart(int locale) = 0;

    /// Append to, or replace, the log laid over the stage; they do nothing unless it is switched on.
    virtual void Log(const QString& line) = 0;
    virtual void LogOne(const QString& text) = 0;
};

} // namespace MyInterface
