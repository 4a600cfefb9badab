#pragma once

#include "CONST/Const.h"
#include "MyInterface/IHub.h"
#include "Platform/Display/Bitmap.h"
#include "Platform/Text/TextField.h"
#include "UI/Basic/IControl.h"

namespace MyClass {

class Model;

/// The bar of the six colour labels under their names. A press on one sends "OnColorStampPressed".
class C_ColorStamps : public UI::Basic::SpriteControl {
public:
    template <class T>
    using PerLabel = std::array<T, CONST::_const::NumOfLabels>;

    /// Empty until the first `Resize`.
    C_ColorStamps(Model& model, MyInterface::IHub& hub);

    void Resize() override;
    void Redraw() override;
    void SetSize(double width, double height) override;
    /// Takes the names from the settings again.
    void RefreshText();

    /// Whether presses are reported.
    void RegisterEvents() { on(Platform::Events::PointerDown, this, &C_ColorStamps::onPress); }
    void RemoveEvents() { off(Platform::Events::PointerDown, this); }

    const PerLabel<Platform::Bitmap>& ColorStampBmpList() const { return pictures_; }

private:
    void CreateLabels();
    void SetLabelPos();
    void onPress(const Platform::PointerEvent& press);

    Model& model_;
    MyInterface::IHub& hub_;
    QSizeF size_;
    PerLabel<Platform::Bitmap> pictures_;
    PerLabel<Platform::TextField> names_;
    PerLabel<QRectF> hitRects_;
};

} // namespace MyClass
