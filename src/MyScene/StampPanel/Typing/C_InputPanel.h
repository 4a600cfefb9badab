#pragma once

#include "MyScene/StampPanel/Typing/Buttons.h"
#include "MyScene/StampPanel/Typing/C_ColorMenu.h"
#include "Platform/Text/TextInput.h"

namespace MyScene::StampPanel {

/// Where a new stamp is typed. It slides over the boards and leaves the calendar window free. It is visible
/// from the start of `Show` to the end of `Hide`, which drops the typed text.
class C_InputPanel : public Platform::Sprite, public MyInterface::IResize, public MyInterface::IOnNotified {
public:
    C_InputPanel(Model& model, MyInterface::IHub& hub, const Shared::CalendarWindow& window);

    /// Either slide ends the other.
    void Show();
    void Hide();
    void SetText(const QString& text) { field_.setText(text); }
    void SetFocus() { field_.assignFocus(); }

    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    /// The typed text stays.
    void Resize() override;
    void Dispose();

private:
    QRectF area() const;
    void drawBackground();
    void drawBox(Platform::Rgb color);
    void layOut();
    void setOpen(bool open);
    void updateField();
    void onChange();

    Model& model_;
    const Shared::CalendarWindow& window_;
    Platform::Shape shadow_;
    Platform::Shape background_;
    Platform::Shape box_;
    Platform::TextInput field_;
    B_StampBtn preview_;
    B_Btn closeBtn_;
    B_Btn clearBtn_;
    std::optional<C_ColorMenu> colors_;
    Platform::Tween slide_;
    /// It has slid in, and has not been told to hide since.
    bool open_ = false;
};

} // namespace MyScene::StampPanel
