#pragma once

#include "MyInterface/IView.h"

/// The progress of a month drawing, in the middle of the stage.
class C_LoadingBar : public Platform::Sprite, public MyInterface::IResize {
public:
    C_LoadingBar();

    /// From 0 to 1. The fill never shrinks before the next `Resize`.
    void SetValue(double value);
    double GetValue() const { return value_; }
    /// An empty bar for the present cell size, centred again.
    void Resize() override;
    void RemoveFrom() { removeFromParent(); }

private:
    void drawBase();
    void drawStroke(double inset, double thickness, Platform::Rgb color, double share = 1);

    int barWidth_ = 0;
    int barHeight_ = 0;
    double ratio_ = 1;
    double value_ = 0;
};
