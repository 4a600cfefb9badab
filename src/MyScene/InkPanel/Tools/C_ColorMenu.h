#pragma once

#include "MyDataClass/Ink.h"
#include "MyInterface/IHub.h"
#include "MyInterface/IOnNotified.h"
#include "MyInterface/IView.h"
#include "Platform/Core/Tween.h"

#include <array>

namespace MyScene::InkPanel {

/// The strip of 27 colours. The swatch under the finger rises, and lifting the finger or leaving the strip
/// sends its index in "Basic27" as "UpdateLineColor".
class C_ColorMenu : public MyInterface::SpriteView, public MyInterface::IOnNotified {
public:
    static constexpr int SwatchCount = MyDataClass::InkStyle::ColorCount;

    /// It shows nothing before the first `Resize`.
    explicit C_ColorMenu(MyInterface::IHub& hub);

    void Resize() override;
    /// Raises the swatch at that place along the strip.
    void FocusAt(int position);
    int GetIndex() const { return focused_; }
    /// Takes that place as the one focused last, without raising it; one outside the strip is ignored.
    void SetIndex(int position);
    /// Ends a slide without a choice, and lets every swatch rest.
    void Stop();
    void Show() { setVisible(true); }
    void Hide() { setVisible(false); }
    /// The strip answers no key.
    void ClickAt(const QString& /*key*/) {}
    /// The menu takes no notice of the model.
    void OnNotified(const QString& /*name*/, const MyInterface::Notice& /*data*/) override {}
    /// Ends a slide and lets the swatches go; the menu shows nothing more.
    void Dispose();

private:
    void onPress(const Platform::PointerEvent& press);
    void onSlide(const Platform::PointerEvent& event);
    void onLift();
    void endSlide();
    void animate(Platform::Tween& tween, Platform::Shape& swatch, double from, double to);

    MyInterface::IHub& hub_;
    std::array<Platform::Shape, SwatchCount> swatches_;
    bool upright_ = false;
    double length_ = 0;
    int focused_ = 0;
    Platform::Shape* raised_ = nullptr;
    Platform::Tween rise_;
    Platform::Tween fall_;
};

} // namespace MyScene::InkPanel
