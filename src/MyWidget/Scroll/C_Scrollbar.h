#pragma once

#include "Platform/Core/Timer.h"
#include "Platform/Display/Sprite.h"

namespace MyWidget::Scroll {

/// Announced inside the frame step. A movement that changes nothing announces nothing.
namespace E_ScrollbarEvent {
inline constexpr Platform::EventType<> SCROLL_START{"onScrollStart"};
inline constexpr Platform::EventType<> SCROLL_PROGRESS{"onScrollProgress"};
inline constexpr Platform::EventType<> SCROLL_COMPLETE{"onScrollComplete"};
} // namespace E_ScrollbarEvent

enum class Property { X, Y };

/// Eases one coordinate of an object toward a target between two bounds, with an elastic overshoot, and keeps
/// a thumb in step. It listens for frames only while something moves.
///
/// The upper bound is the value at the top of the content, and the larger of the two.
class C_Scrollbar : public Platform::EventDispatcher {
public:
    /// The value has changed, in whichever way.
    static constexpr Platform::EventType<> Moved{"moved"};

    explicit C_Scrollbar(Platform::Sprite& stage);

    /// Requests are ignored until this has run. The target must outlive the engine.
    void setup(Platform::DisplayObject& target, Property property, double contentSize, double maskSize,
               double upperBound, double lowerBound);
    /// Lets go of every subscription.
    void destroy();

    void setContentSize(double size);
    void setMaskSize(double size);
    void setUpperBound(double bound);
    void setLowerBound(double bound);

    void setBase(Platform::Sprite& base);
    void setSlider(Platform::Sprite& slider);
    void setSliderEnabled(bool enabled);
    /// A press scrolls by `arrowScrollAmount`; holding goes on scrolling.
    void setArrows(Platform::Sprite& up, Platform::Sprite& down);
    void setMouseWheelArea(Platform::DisplayObject& area);
    void resizeSlider();

    void scrollByAbsolutePixel(double pixel);
    void scrollByRelativePixel(double pixel, bool fromTargetPosition = true);
    /// 0 is the top, 1 the end.
    void scrollByAbsoluteRatio(double ratio);
    void scrollByRelativeRatio(double ratio, bool fromTargetPosition = true);
    /// `autoScrollVelocity` pixels a frame, until a bound or the user stops it.
    void startAutoScroll(bool towardEnd = true);
    void stopAutoScroll();

    bool isReady() const { return target_ != nullptr; }
    /// From a request until the value is at rest; `isScrolling` begins a frame later.
    bool isAnimating() const { return isAnimating_; }
    bool isScrolling() const { return isScrolling_; }
    bool isOvershooting() const { return isOvershooting_; }
    bool isUnderFlow() const { return contentSize_ <= maskSize_; }
    bool isOverFlow() const { return !isUnderFlow(); }
    double targetScroll() const { return targetScroll_; }
    double sliderHeight() const { return sliderHeight_; }
    Platform::Sprite* slider() const { return slider_.get(); }
    Platform::Sprite* base() const { return base_.get(); }

    /// Each frame closes the gap divided by the easing, which is at least 1.
    double smoothScrollEasing() const { return smoothScrollEasing_; }
    void setSmoothScrollEasing(double easing) { smoothScrollEasing_ = std::max(1.0, easing); }
    double overshootEasing() const { return overshootEasing_; }
    void setOvershootEasing(double easing) { overshootEasing_ = std::max(1.0, easing); }
    bool usePixelFittingContent() const { return usePixelFittingContent_; }
    void setUsePixelFittingContent(bool use);
    bool usePixelFittingSlider() const { return usePixelFittingSlider_; }
    void setUsePixelFittingSlider(bool use);

    bool useSmoothScroll = true;
    bool useOvershoot = false;
    double overshootPixels = 100;
    bool useOvershootDeformationSlider = true;
    bool useFlexibleSlider = true;
    double minSliderHeight = 10;
    bool useMouseWheel = true;
    double arrowScrollAmount = 200;
    double autoScrollVelocity = 5;

private:
    double value() const;
    void setValue(double value);
    double withinBounds(double pixel, double slack = 0) const;
    double ratio() const;

    void step();
    void endMovement();
    void placeSlider();
    void squeezeSlider(double ratio);

    void onWheel(const Platform::WheelEvent& event);
    void onArrowPress(double direction);
    void onBasePress();
    void onSliderPress();
    void moveSliderTo(double y);
    void awaitRelease();
    void endPress();
    void dragSlider();
    void startSteady(double pixelsPerFrame);
    void stepSteadily();

    Platform::Sprite& stage_;
    Platform::DisplayObject* target_ = nullptr;
    Property property_ = Property::Y;
    Platform::Weak<Platform::Sprite> base_;
    Platform::Weak<Platform::Sprite> slider_;
    Platform::Weak<Platform::Sprite> upArrow_;
    Platform::Weak<Platform::Sprite> downArrow_;
    Platform::Weak<Platform::DisplayObject> wheelArea_;

    double contentSize_ = 0;
    double maskSize_ = 0;
    double upperBound_ = 0;
    double lowerBound_ = 0;
    double targetScroll_ = 0;
    /// The last request within the bounds: where an overshooting target returns to.
    double restingPoint_ = 0;
    double sliderHeight_ = 0;

    double smoothScrollEasing_ = 6;
    double overshootEasing_ = 6;
    bool usePixelFittingContent_ = false;
    bool usePixelFittingSlider_ = false;

    bool isAnimating_ = false;
    bool isScrolling_ = false;
    bool isOvershooting_ = false;
    bool stopPending_ = false;

    /// Of a held arrow or of automatic scrolling.
    double steadyStep_ = 0;
    bool arrowHeld_ = false;
    double sliderGrip_ = 0;
    Platform::Timer arrowDelay_;
};

} // namespace MyWidget::Scroll
