#pragma once

#include "MyDataClass/MyData.h"
#include "MyInterface/IHub.h"
#include "MyInterface/IMainPage.h"
#include "MyInterface/IModel.h"
#include "Platform/Core/Tween.h"
#include "Platform/Display/ResizeWatcher.h"

namespace MyWidget::Popup {
class W_Popup;
}

namespace MyClass {

/// The placement pop-up and the memo editor that it leads to. They lie on the stage, over whichever scene
/// is open, and report to the main page's hub. Each is made at its first use.
class Overlays : public Platform::Object {
public:
    Overlays(MyInterface::IMainPage& page, MyInterface::IModel& model, MyInterface::IHub& hub);
    ~Overlays() override;

    void ShowPopup(QPointF point, const MyDataClass::MyData& item);
    void HidePopup();
    /// For the pop-up's item, in the pop-up's place.
    void ShowMemoEditor();
    void HideMemoEditor();

    bool IsOpen() const { return open_ != Open::None; }
    /// Puts the open one back on top of the stage.
    void Raise();

private:
    enum class Open { None, Popup, Editor };
    struct Editor;

    void setOpen(Open open);
    void closePopup();
    void onResize();
    void layOut();

    MyInterface::IMainPage& page_;
    MyInterface::IModel& model_;
    MyInterface::IHub& hub_;
    Open open_ = Open::None;

    std::unique_ptr<MyWidget::Popup::W_Popup> popUp_;
    std::unique_ptr<Editor> editor_;
    /// Takes the taps that would reach the scene while the editor is still sliding in.
    Platform::Sprite shield_;
    Platform::Tween slide_;
    Platform::ResizeWatcher watcher_;
};

} // namespace MyClass
