/*
 * Turns presses on a container into drags and throws of the body, which a C_Scrollbar carries out,
 * and into messages to the body's children. A press arms listeners on the stage, so the finger may
 * leave the container, and endPress removes them again. Moving past the threshold takes the press
 * away from the item and gives it to the scrolling. A separate frame listener fades the thumb in
 * and out according to the engine's state. Update has to run once the content is in place, because
 * the constructor leaves both bounds at 0.
 */
#include "MyWidget/Scroll/C_TouchScrollbarKit.h"

#include "MyInterface/ITapItem.h"
#include "Platform/Core/Numbers.h"

using namespace Platform;
using MyInterface::ITapItem;

namespace MyWidget::Scroll {
namespace {

constexpr int DragThreshold = 6;
constexpr int ThrowFactor = 7;
constexpr double DragEasing = 2;
constexpr double ThrowEasing = 5;
constexpr double SelectDelay = 16;
constexpr double FadeInSeconds = 0.3;
constexpr double FadeOutSeconds = 0.5;

void tell(const Weak<DisplayObject>& object, void (ITapItem::*message)()) {
    if (auto* item = dynamic_cast<ITapItem*>(object.get()))
        (item->*message)();
}

} // namespace

C_TouchScrollbarKit::C_TouchScrollbarKit(Sprite& stage, const Parts& parts)
    : stage_(stage), parts_(parts), engine_(stage) {
    engine_.setup(parts.body, Property::Y, parts.body.height(), parts.mask.height(), 0, 0);
    engine_.setBase(parts.track);
    engine_.setSlider(parts.thumb);
    engine_.setUsePixelFittingSlider(true);
    engine_.setUsePixelFittingContent(true);
    engine_.setSliderEnabled(false);
    engine_.useOvershoot = true;
    engine_.overshootPixels = parts.mask.height() / 4;
    engine_.setOvershootEasing(5);
    engine_.on(E_ScrollbarEvent::SCROLL_START, this, &C_TouchScrollbarKit::followThumb);

    parts.thumb.setAlpha(0);
    parts.track.setVisible(false);
    parts.container.on(Events::PointerDown, this, &C_TouchScrollbarKit::onPress);
    parts.body.on(Events::PointerDown, this, &C_TouchScrollbarKit::onItemPress);
    parts.body.on(Events::PointerUp, this, &C_TouchScrollbarKit::onItemRelease);
}

void C_TouchScrollbarKit::Update() {
    const double content = parts_.body.height();
    const double window = parts_.mask.height();
    parts_.body.setY(0);
    parts_.thumb.setY(0);
    engine_.stopAutoScroll();
    engine_.setContentSize(content);
    engine_.setMaskSize(window);
    engine_.setUpperBound(0);
    // A window of 400 and content of 1600 give -1200. Shorter content gives a bound above 0, and
    // the engine then lets the upper bound of 0 win.
    engine_.setLowerBound(window - content);
    parts_.thumb.setVisible(engine_.isOverFlow());
    // Comes last: it needs the new bounds, and it replaces the engine's stored targets, which
    // setting the body's position directly left untouched.
    engine_.scrollByAbsoluteRatio(0);
}

void C_TouchScrollbarKit::onPress() {
    stage_.on(Events::PointerMove, this, &C_TouchScrollbarKit::onMove);
    stage_.on(Events::PointerUp, this, &C_TouchScrollbarKit::onRelease);
    stage_.on(Events::PointerCancel, this, [this] {
        dropPressedItem();
        endPress();
    });
    engine_.setSmoothScrollEasing(DragEasing);
    referenceY_ = toInt(parts_.container.pointer().y());
    observing_ = true;
    followThumb();
}

void C_TouchScrollbarKit::onMove() {
    // Observing is renewed here because the thumb may have faded out while the finger lay still.
    dragging_ = observing_ = true;
    followThumb();

    const double pointerY = parts_.container.pointer().y();
    displacement_ = toInt(pointerY - referenceY_);
    // Within the threshold the reference stays where it was, so slow movement adds up: two moves
    // of 4 make 8 and scroll by 8.
    if (std::abs(displacement_) <= DragThreshold)
        return;
    dropPressedItem();
    engine_.scrollByRelativePixel(displacement_);
    referenceY_ = toInt(pointerY);
}

void C_TouchScrollbarKit::onRelease() {
    if (dragging_) {
        engine_.setSmoothScrollEasing(ThrowEasing);
        engine_.scrollByRelativePixel(ThrowFactor * displacement_);
    }
    endPress();
}

void C_TouchScrollbarKit::endPress() {
    stage_.off(Events::PointerMove, this);
    stage_.off(Events::PointerUp, this);
    stage_.off(Events::PointerCancel, this);
    dragging_ = selected_ = false;
    selectTimer_.stop();
}

DisplayObject* C_TouchScrollbarKit::itemAt(const PointerEvent& event) const {
    DisplayObject* object = event.target;
    while (object && object->parent() != &parts_.body)
        object = object->parent();
    return object;
}

void C_TouchScrollbarKit::onItemPress(const PointerEvent& event) {
    DisplayObject* item = itemAt(event);
    if (!item)
        return;
    dropPressedItem();
    pressedItem_ = item;
    selectTimer_.start(SelectDelay, [this] {
        selected_ = true;
        tell(pressedItem_, &ITapItem::OnSelect);
    });
}

// Relies on running before endPress, which clears selected_. A release before the delay has passed
// brings no OnTap but still an OnUnselect, so items must accept that message without an OnSelect
// before it.
void C_TouchScrollbarKit::onItemRelease(const PointerEvent& event) {
    if (!itemAt(event))
        return;
    selectTimer_.stop();
    if (selected_)
        tell(pressedItem_, &ITapItem::OnTap);
    tell(pressedItem_, &ITapItem::OnUnselect);
}

void C_TouchScrollbarKit::dropPressedItem() {
    selectTimer_.stop();
    selected_ = false;
    tell(std::exchange(pressedItem_, nullptr), &ITapItem::OnUnselect);
}

void C_TouchScrollbarKit::followThumb() {
    if (observing_)
        stage_.on(Events::Frame, this, &C_TouchScrollbarKit::updateThumb);
}

void C_TouchScrollbarKit::updateThumb() {
    // A hidden thumb waits for isScrolling, so a request that moves nothing does not show it. A
    // shown one stays until isAnimating ends, when the value is at rest.
    const bool moving = dragging_ || (thumbShown_ ? engine_.isAnimating() : engine_.isScrolling());
    if (!moving)
        stage_.off(Events::Frame, this);
    if (moving == thumbShown_)
        return;
    thumbShown_ = observing_ = moving;
    fade_.start({parts_.thumb.alpha(), moving ? 1.0 : 0.0, moving ? FadeInSeconds : FadeOutSeconds},
                [this](double alpha) { parts_.thumb.setAlpha(alpha); });
}

} // namespace MyWidget::Scroll
