#pragma once

#include "MyInterface/IView.h"
#include "Platform/Core/Tween.h"

#include <QStringList>

namespace MyWidget::Popup {

struct ButtonContext {
    double x = 0;
    double y = 0;
    /// Three cells and one cell, unless given.
    std::optional<double> w = {};
    std::optional<double> h = {};
    Platform::Rgb fontColor = 0x1565C0;
    Platform::Rgb backColor = 0xF5F5F5;
    /// White on blue, whatever the two colours say.
    bool isDefault = false;
};

/// A flat button with a row of icons. A press spreads a ripple, which stays until `Reset`.
class B_Btn : public MyInterface::SpriteView {
public:
    B_Btn(const QString& name, QStringList iconIds, const ButtonContext& context = {});

    void Reset();
    /// For the next `Resize`.
    void SetSize(double width, double height) { area_.setSize({width, height}); }
    void Resize() override;

    double width() const override { return area_.width(); }
    double height() const override { return area_.height(); }

private:
    void drawBackground(double alpha);
    void drawIcons();
    void spreadRipple(const Platform::PointerEvent& press);

    QStringList iconIds_;
    QRectF area_;
    Platform::Rgb iconColor_;
    Platform::Rgb backColor_;

    Platform::Shape icons_;
    Platform::Shape ripple_;
    Platform::Shape rippleMask_;
    Platform::Tween spread_;
};

} // namespace MyWidget::Popup
