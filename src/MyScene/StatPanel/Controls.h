#pragma once

#include "MyInterface/IHub.h"
#include "MyInterface/IOnNotified.h"
#include "MyInterface/IShape.h"
#include "MyInterface/IView.h"
#include "MyScene/Shared/B_ColorBtn.h"

#include <deque>

namespace MyScene::StatPanel {

class Model;

inline constexpr Platform::Rgb FrameBrown = 0x795548;
inline constexpr Platform::Rgb PanelBeige = 0xD7CCC8;

/// The thickness of the controls' frames at the present cell size.
double frameThickness();
/// Replaces a drawing by a beige panel in a rounded brown frame.
void drawFramedPanel(Platform::Graphics& graphics, const QRectF& area);

/// An icon on a white cell, casting the standard shadow. Its owner listens for the clicks.
class B_ShapeBtn : public Platform::Sprite, public MyInterface::IResize {
public:
    B_ShapeBtn(int id, std::unique_ptr<MyInterface::IShape> icon);

    int GetId() const { return id_; }
    /// Only a note: the button looks the same.
    void SetState(bool on) { on_ = on; }
    bool IsOn() const { return on_; }
    /// Draws another icon over the button, until the cell size changes.
    void RedrawIcon(MyInterface::IShape& icon);
    void Resize() override;

private:
    int id_;
    std::unique_ptr<MyInterface::IShape> icon_;
    int cell_ = 0;
    bool on_ = false;
};

/// A control that tells the hub of the user's choices and shows what the model then notifies.
class ChoiceControl : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    /// For good: it no longer follows the model or takes clicks.
    void RemoveFromParent() override;
    void Hide() { RemoveFromParent(); }
    /// Puts it on the main page.
    virtual void Show();

protected:
    ChoiceControl(Model& model, MyInterface::IHub& hub, QStringList notifications);

    const Model& model() const { return model_; }
    MyInterface::IHub& hub() const { return hub_; }

private:
    virtual void onClick(Platform::PointerEvent& click) = 0;

    Model& model_;
    MyInterface::IHub& hub_;
    QStringList notifications_;
};

/// Running totals or counts per period. It sends "btnClick" with one of its two ids.
class C_Selector : public ChoiceControl {
public:
    static constexpr int Totals = 0;
    static constexpr int PerPeriod = 1;

    C_Selector(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;

private:
    void onClick(Platform::PointerEvent& click) override;
    void drawFocus();

    std::array<B_ShapeBtn, 2> buttons_;
};

/// The six label switches: a row in portrait, a column in landscape. It sends "SetProp" for "label".
class C_ColorStamps : public ChoiceControl {
public:
    C_ColorStamps(Model& model, MyInterface::IHub& hub);

    void SetStateAt(int index, bool on) { buttons_.at(index).SetState(on); }
    /// Switches that one on and all others off, without telling the model.
    void SelectOnly(int index);
    void Resize() override;
    void OnNotified(const QString& name, const MyInterface::Notice& data) override;

    /// Of the buttons, without the frame.
    double width() const override { return size_.width(); }
    double height() const override { return size_.height(); }

private:
    void onClick(Platform::PointerEvent& click) override;

    std::deque<Shared::B_ColorBtn> buttons_;
    QSizeF size_;
};

} // namespace MyScene::StatPanel
