/*
 * Eases one coordinate of a target toward a requested value, one step a frame, and derives a
 * thumb's place and height from the result. Wheel, arrows, track, thumb and steady scrolling all
 * end in scrollByAbsolutePixel, which stores the request in restingPoint_ and targetScroll_; step
 * then draws the target to the resting point and the value to the target. The frame that finds the
 * value at a halt only notes it, and endMovement settles the exact values in the next one. The
 * setup call must come first, since value reads through target_, and destroy clears that pointer
 * again.
 */
#include "MyWidget/Scroll/C_Scrollbar.h"

#include "Platform/Core/Numbers.h"

using namespace Platform;

namespace MyWidget::Scroll {
namespace {

constexpr double ArrowRepeatDelay = 300;
constexpr double ArrowRepeatStep = 10;

template <class T>
void unsubscribe(Weak<T>& source, const Object* listener) {
    if (source)
        source->off(listener);
    source = nullptr;
}

} // namespace

C_Scrollbar::C_Scrollbar(Sprite& stage) : stage_(stage) {
    setMouseWheelArea(stage);
}

void C_Scrollbar::setup(DisplayObject& target, Property property, double contentSize, double maskSize,
                        double upperBound, double lowerBound) {
    target_ = &target;
    property_ = property;
    contentSize_ = contentSize;
    maskSize_ = maskSize;
    upperBound_ = upperBound;
    lowerBound_ = lowerBound;
    targetScroll_ = restingPoint_ = value();
    isScrolling_ = isOvershooting_ = stopPending_ = false;
    resizeSlider();
}

void C_Scrollbar::destroy() {
    // The arrow timer is no stage subscription: dropping those alone would leave it free to start
    // steady scrolling later.
    endPress();
    stage_.off(this);
    unsubscribe(wheelArea_, this);
    for (auto* part : {&base_, &slider_, &upArrow_, &downArrow_})
        unsubscribe(*part, this);
    target_ = nullptr;
    isAnimating_ = isScrolling_ = isOvershooting_ = false;
}

// A new size or bound moves only the thumb. The value itself is held to the new bounds by the next
// scroll request.
void C_Scrollbar::setContentSize(double size) {
    contentSize_ = size;
    resizeSlider();
}

void C_Scrollbar::setMaskSize(double size) {
    maskSize_ = size;
    resizeSlider();
}

void C_Scrollbar::setUpperBound(double bound) {
    upperBound_ = bound;
    resizeSlider();
}

void C_Scrollbar::setLowerBound(double bound) {
    lowerBound_ = bound;
    resizeSlider();
}

void C_Scrollbar::setUsePixelFittingContent(bool use) {
    usePixelFittingContent_ = use;
    if (use && isReady() && !isScrolling_)
        setValue(roundToInt(value()));
}

void C_Scrollbar::setUsePixelFittingSlider(bool use) {
    usePixelFittingSlider_ = use;
    if (use && slider_ && sliderHeight_ > 0 && !isScrolling_) {
        slider_->setY(roundToInt(slider_->y()));
        slider_->setHeight(roundToInt(sliderHeight_));
    }
}

// The value is held in twentieths of a pixel: a smaller step changes nothing, which is how a scroll stops.
double C_Scrollbar::value() const {
    return property_ == Property::Y ? target_->y() : target_->x();
}

void C_Scrollbar::setValue(double value) {
    if (property_ == Property::Y)
        target_->setY(toTwentieths(value));
    else
        target_->setX(toTwentieths(value));
    dispatch(Moved);
}

// The upper bound is applied last and so wins when the content is shorter than the window: bounds
// of 0 and 100 without slack give 0 for every pixel. std::clamp would not do here, as it requires
// its limits in order.
double C_Scrollbar::withinBounds(double pixel, double slack) const {
    return std::min(upperBound_ + slack, std::max(lowerBound_ - slack, pixel));
}

double C_Scrollbar::ratio() const {
    const double range = upperBound_ - lowerBound_;
    return range > 0 ? (upperBound_ - value()) / range : 0;
}

void C_Scrollbar::scrollByAbsolutePixel(double pixel) {
    if (!isReady())
        return;
    restingPoint_ = withinBounds(pixel);
    // Only the target gets the slack: with an upper bound of 0 and 100 overshootPixels, a request
    // for 160 aims at 100 while the resting point is 0.
    targetScroll_ = useOvershoot && useSmoothScroll ? withinBounds(pixel, overshootPixels) : restingPoint_;
    if (usePixelFittingContent_)
        targetScroll_ = roundToInt(targetScroll_);
    // A request made after the halt was noted, for instance by a listener, keeps the movement
    // alive instead of being ended by the next frame.
    stopPending_ = false;
    isAnimating_ = true;
    if (useSmoothScroll)
        stage_.on(Events::Frame, this, &C_Scrollbar::step);
    else
        endMovement();
}

void C_Scrollbar::scrollByRelativePixel(double pixel, bool fromTargetPosition) {
    if (isReady())
        scrollByAbsolutePixel((fromTargetPosition ? targetScroll_ : value()) + pixel);
}

void C_Scrollbar::scrollByAbsoluteRatio(double ratio) {
    scrollByAbsolutePixel(upperBound_ + (lowerBound_ - upperBound_) * ratio);
}

void C_Scrollbar::scrollByRelativeRatio(double ratio, bool fromTargetPosition) {
    scrollByRelativePixel((lowerBound_ - upperBound_) * ratio, fromTargetPosition);
}

void C_Scrollbar::step() {
    if (stopPending_) {
        endMovement();
        return;
    }
    const double gap = restingPoint_ - targetScroll_;
    targetScroll_ = std::abs(gap) < 0.01 ? restingPoint_ : targetScroll_ + gap / overshootEasing_;

    const double previous = value();
    // With an easing of 6, a value of 0 and a target of -120, the frames lead to -20 and then
    // -36.65. From -99.75 toward -100 the step is smaller than a twentieth, so the value stalls
    // and endMovement covers the rest.
    setValue(previous + (targetScroll_ - previous) / smoothScrollEasing_);
    // Must precede the test for a halt, which reads the isOvershooting_ that is set in here.
    placeSlider();
    // Cutting toward zero never reaches a bound that lies away from zero, so a target at rest stops it too.
    stopPending_ = value() == previous && (!isOvershooting_ || targetScroll_ == restingPoint_);

    // Settled before the listeners run: one of them may start the next movement.
    const bool announced = isScrolling_;
    // A listener's new request clears stopPending_, yet the movement that just ended still owes
    // its SCROLL_COMPLETE, hence the copy.
    const bool stopped = stopPending_;
    isScrolling_ = !stopped;
    if (!announced && stopped)
        return;
    if (!announced)
        dispatch(E_ScrollbarEvent::SCROLL_START);
    dispatch(E_ScrollbarEvent::SCROLL_PROGRESS);
    if (stopped)
        dispatch(E_ScrollbarEvent::SCROLL_COMPLETE);
}

void C_Scrollbar::endMovement() {
    // Only step is taken off: stepSteadily may be listening for the same event and has to go on.
    stage_.off(Events::Frame, this, &C_Scrollbar::step);
    targetScroll_ = withinBounds(targetScroll_);
    setValue(targetScroll_);
    // Squeezing only approaches the full height, so it is set outright before the thumb is placed
    // by it.
    if (slider_ && sliderHeight_ > 0)
        slider_->setHeight(sliderHeight_);
    placeSlider();
    if (slider_ && usePixelFittingSlider_)
        slider_->setY(roundToInt(slider_->y()));
    isAnimating_ = isScrolling_ = isOvershooting_ = false;
}

void C_Scrollbar::resizeSlider() {
    if (!isReady() || !slider_ || !base_)
        return;
    const double track = base_->height();
    if (!useFlexibleSlider)
        sliderHeight_ = slider_->height();
    else if (isUnderFlow())
        sliderHeight_ = track;
    else
        sliderHeight_ = roundToInt(std::max(minSliderHeight, maskSize_ / contentSize_ * track));
    slider_->setHeight(sliderHeight_);
    placeSlider();
}

void C_Scrollbar::placeSlider() {
    if (!slider_ || !base_ || isUnderFlow())
        return;
    const double along = ratio();
    isOvershooting_ = along < 0 || along > 1;
    if (useOvershoot && useOvershootDeformationSlider && useSmoothScroll)
        squeezeSlider(along);
    const double travel = std::max(0.0, base_->height() - slider_->height());
    slider_->setY(std::clamp(along * travel, 0.0, travel));
}

// Takes the height a third of the way to its goal during an overshoot and a tenth on the way back.
// On a track of 200, a full thumb of 50 and a ratio of -0.1 lie 15 beyond the end, so the goal is
// 35 and the first frame gives 45.
void C_Scrollbar::squeezeSlider(double ratio) {
    const double height = slider_->height();
    const double beyond = std::abs(ratio - std::clamp(ratio, 0.0, 1.0)) * (base_->height() - height);
    const double easing = isOvershooting_ ? 3 : 10;
    slider_->setHeight(std::max(1.0, height + (sliderHeight_ - beyond - height) / easing));
}

void C_Scrollbar::setMouseWheelArea(DisplayObject& area) {
    // Only the wheel listener goes, because the area may be the stage, which also carries this
    // object's frame and pointer listeners.
    if (wheelArea_)
        wheelArea_->off(Events::Wheel, this);
    wheelArea_ = &area;
    area.on(Events::Wheel, this, &C_Scrollbar::onWheel);
}

void C_Scrollbar::setBase(Sprite& base) {
    unsubscribe(base_, this);
    base_ = &base;
    base.on(Events::PointerDown, this, &C_Scrollbar::onBasePress);
    resizeSlider();
}

void C_Scrollbar::setSlider(Sprite& slider) {
    unsubscribe(slider_, this);
    slider_ = &slider;
    slider.on(Events::PointerDown, this, &C_Scrollbar::onSliderPress);
    resizeSlider();
}

void C_Scrollbar::setSliderEnabled(bool enabled) {
    if (slider_)
        slider_->setInputEnabled(enabled);
    if (!enabled)
        stage_.off(Events::PointerMove, this);
}

void C_Scrollbar::setArrows(Sprite& up, Sprite& down) {
    unsubscribe(upArrow_, this);
    unsubscribe(downArrow_, this);
    upArrow_ = &up;
    downArrow_ = &down;
    up.on(Events::PointerDown, this, [this] { onArrowPress(1); });
    down.on(Events::PointerDown, this, [this] { onArrowPress(-1); });
}

void C_Scrollbar::onWheel(const WheelEvent& event) {
    if (!useMouseWheel || event.delta == 0)
        return;
    stopAutoScroll();
    // Only the sign of the delta counts, and copysign would take 0 for a direction, hence the test
    // above. Quick notches add up, since each starts from targetScroll_ and not from the lagging
    // value.
    scrollByRelativePixel(std::copysign(arrowScrollAmount, event.delta));
}

void C_Scrollbar::onArrowPress(double direction) {
    if (!isReady())
        return;
    stopAutoScroll();
    scrollByRelativePixel(direction * arrowScrollAmount);
    arrowHeld_ = true;
    arrowDelay_.start(ArrowRepeatDelay, [this, direction] { startSteady(direction * ArrowRepeatStep); });
    awaitRelease();
}

void C_Scrollbar::onBasePress() {
    if (!isReady() || !slider_)
        return;
    stopAutoScroll();
    const double pressedAt = base_->pointer().y() * base_->scaleY();
    // Centres the thumb on the press: on a track of 200, a press at 100 puts a thumb of 50 at 75,
    // half of its travel of 150.
    moveSliderTo(pressedAt - sliderHeight_ / 2);
}

void C_Scrollbar::onSliderPress() {
    if (!isReady() || !base_)
        return;
    stopAutoScroll();
    sliderGrip_ = slider_->parent()->pointer().y() - slider_->y();
    stage_.on(Events::PointerMove, this, &C_Scrollbar::dragSlider);
    awaitRelease();
}

void C_Scrollbar::dragSlider() {
    if (base_ && slider_ && slider_->parent())
        moveSliderTo(slider_->parent()->pointer().y() - sliderGrip_);
}

void C_Scrollbar::moveSliderTo(double y) {
    const double travel = base_->height() - sliderHeight_;
    scrollByAbsoluteRatio(travel > 0 ? std::clamp(y / travel, 0.0, 1.0) : 0);
}

void C_Scrollbar::awaitRelease() {
    stage_.on(Events::PointerUp, this, &C_Scrollbar::endPress);
    stage_.on(Events::PointerCancel, this, &C_Scrollbar::endPress);
}

void C_Scrollbar::endPress() {
    stage_.off(Events::PointerUp, this);
    stage_.off(Events::PointerCancel, this);
    stage_.off(Events::PointerMove, this);
    arrowDelay_.stop();
    // Steady scrolling is stopped here only if a held arrow may have started it. Letting go of the
    // thumb does not end one begun by startAutoScroll meanwhile.
    if (std::exchange(arrowHeld_, false))
        stopAutoScroll();
}

void C_Scrollbar::startAutoScroll(bool towardEnd) {
    startSteady(towardEnd ? -autoScrollVelocity : autoScrollVelocity);
}

void C_Scrollbar::stopAutoScroll() {
    stage_.off(Events::Frame, this, &C_Scrollbar::stepSteadily);
}

void C_Scrollbar::startSteady(double pixelsPerFrame) {
    steadyStep_ = pixelsPerFrame;
    if (isReady())
        stage_.on(Events::Frame, this, &C_Scrollbar::stepSteadily);
}

void C_Scrollbar::stepSteadily() {
    // Counts from the resting point, which carries no slack, so steady scrolling does not
    // overshoot. A position that no longer changes means that a bound is reached.
    const double next = withinBounds(restingPoint_ + steadyStep_);
    if (next == restingPoint_)
        stopAutoScroll();
    else
        scrollByAbsolutePixel(next);
}

} // namespace MyWidget::Scroll
