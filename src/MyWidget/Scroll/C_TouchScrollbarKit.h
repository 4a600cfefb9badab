#pragma once

#include "MyWidget/Scroll/C_Scrollbar.h"
#include "Platform/Core/Tween.h"

namespace MyWidget::Scroll {

/// Scrolls a body by touch: a drag moves it, a release throws it on, and a press that does not scroll taps
/// the `ITapItem` under it. The thumb shows only while a finger's movement lasts.
class C_TouchScrollbarKit : public Platform::Object {
public:
    /// All of them must outlive the kit.
    struct Parts {
        Platform::Sprite& container;
        Platform::Sprite& body;
        Platform::DisplayObject& mask;
        Platform::Sprite& thumb;
        Platform::Sprite& track;
    };

    C_TouchScrollbarKit(Platform::Sprite& stage, const Parts& parts);

    /// After the items or the sizes changed. Goes back to the top.
    void Update();
    void ScrollByAbsPixel(double pixel) { engine_.scrollByAbsolutePixel(pixel); }

    C_Scrollbar& engine() { return engine_; }

private:
    void onPress();
    void onMove();
    void onRelease();
    void endPress();

    Platform::DisplayObject* itemAt(const Platform::PointerEvent& event) const;
    void onItemPress(const Platform::PointerEvent& event);
    void onItemRelease(const Platform::PointerEvent& event);
    void dropPressedItem();

    void followThumb();
    void updateThumb();

    Platform::Sprite& stage_;
    Parts parts_;
    C_Scrollbar engine_;

    bool dragging_ = false;
    int referenceY_ = 0;
    int displacement_ = 0;

    Platform::Weak<Platform::DisplayObject> pressedItem_;
    Platform::Timer selectTimer_;
    bool selected_ = false;

    /// From a press until the thumb has been shown and hidden again.
    bool observing_ = false;
    bool thumbShown_ = false;
    Platform::Tween fade_;
};

} // namespace MyWidget::Scroll
