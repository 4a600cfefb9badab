#pragma once

#include "Platform/Display/Sprite.h"

namespace Platform {

class InputRouter;
class Runtime;

enum class TouchMode { Gestures, Points };

/// The white root of the display tree, as large as the window in device pixels.
class Stage : public Sprite {
public:
    int stageWidth() const { return size_.width(); }
    int stageHeight() const { return size_.height(); }
    QSize size() const { return size_; }

    QPointF pointerPosition() const { return pointer_; }
    bool isPointerDown() const { return pointerDown_; }
    /// What input at that point would have for its target.
    DisplayObject& targetAt(QPointF point);

    /// Raw touch points take the place of swipes.
    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// A mostly horizontal drag longer than this is a swipe.
    void setSwipeDistance(double pixels) { swipeDistance_ = pixels; }
    /// The present press is no swipe, however it goes on.
    void cancelSwipe() { swipeCancelled_ = true; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double perSecond) { frameRate_ = perSecond; }
    /// Asks for one `Events::Render`.
    void requestRender() { renderRequested_ = true; }

    /// Takes the keyboard from whichever edit field has it.
    void clearFocus();

private:
    friend DisplayObject;
    friend InputRouter;
    friend Runtime;

    Stage();
    static DisplayObject* hitWithin(DisplayObject& object, QPointF parentPoint);
    void movePointer(QPointF position);

    QSize size_;
    QPointF pointer_;
    bool pointerDown_ = false;
    TouchMode touchMode_ = TouchMode::Gestures;
    double swipeDistance_ = 32;
    bool swipeCancelled_ = false;
    double frameRate_ = 60;
    bool renderRequested_ = false;
    Weak<DisplayObject> dragged_;
    QPointF dragOffset_;
};

/// The stage of this run.
Stage& stage();

} // namespace Platform
