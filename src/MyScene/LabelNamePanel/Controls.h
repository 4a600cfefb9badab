#pragma once

#include "MyScene/LabelNamePanel/Logic.h"
#include "MyScene/Shared/B_ColorBtn.h"
#include "MyScene/Shared/TextButton.h"
#include "Platform/Text/TextInput.h"

namespace MyScene::LabelNamePanel {

/// The field with the selected label's name. Every edit is cut to the field's width and sent as "Changed".
/// It keeps the size that it was made at.
class C_InputArea : public Platform::Sprite, public MyInterface::IOnNotified {
public:
    C_InputArea(Model& model, MyInterface::IHub& hub);

    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    void SetFocus() { field_.assignFocus(); }
    /// Shows the model's name, and sends nothing.
    void SetText() { field_.setText(model_.GetLabelName()); }
    /// The middle of the top edge, on the page.
    QPointF GetCenter() const { return {x() + width() / 2, y()}; }

    /// One for each ASCII or half-width katakana unit, two for any other.
    static int CountBytes(const QString& text);

private:
    void onChange();

    const Model& model_;
    MyInterface::IHub& hub_;
    Platform::TextInput field_;
    double maxTextWidth_ = 0;
};

/// The six labels in a row. A click on one that is not selected sends "SetProp".
class C_ColorStamps : public UI::Basic::SpriteControl, public MyInterface::IOnNotified {
public:
    C_ColorStamps(Model& model, MyInterface::IHub& hub);

    void OnNotified(const QString& name, const MyInterface::Notice& data) override;
    /// Just below the selected button's switch, on the page.
    QPointF GetTarget() const;

    void Resize() override;
    void Redraw() override;
    void SetSize(double width, double height) override;

    /// Whether it follows the model.
    void RegisterEvents();
    void RemoveEvents();
    /// Puts it on the main page.
    void Show();
    void Hide() { removeFromParent(); }

private:
    Model& model_;
    QSizeF size_;
    std::vector<std::unique_ptr<Shared::B_ColorBtn>> buttons_;
};

/// The triangle that joins the input area to the selected button.
class C_Pointer : public Platform::Shape {
public:
    void Draw(QPointF base, QPointF target);
};

struct ButtonContext {
    double x = 0;
    double y = 0;
    double w = 300;
    double h = 50;
    Platform::Rgb backColor = 0xAB47BC;
};

/// A flat text button that reports its own clicks.
class B_Btn : public Shared::TextButton {
public:
    B_Btn(const QString& name, MyInterface::IHub& hub, const ButtonContext& context = {.w = 32, .h = 16});
};

} // namespace MyScene::LabelNamePanel
