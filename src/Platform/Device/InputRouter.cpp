/*
 * Turns pointer, wheel and finger input into events that rise from the object under the point
 * through its parents. press and move first go through arriveAt, which updates the stage's pointer
 * and the hovered path; the target is then looked up afresh, because handlers may have changed the
 * display tree. Objects are held weakly for the same reason. The first finger down also drives
 * press, move and release like a mouse, while further fingers give touch events only.
 */
#include "Platform/Device/InputRouter.h"

#include "Platform/Core/Geometry.h"
#include "Platform/Core/Run.h"
#include "Platform/Device/Runtime.h"

namespace Platform {

namespace {

using Path = std::vector<Weak<DisplayObject>>;

Path pathFrom(DisplayObject* object) {
    Path path;
    for (; object; object = object->parent())
        path.emplace_back(object);
    return path;
}

bool holds(const Path& path, const DisplayObject* object) {
    return std::any_of(path.begin(), path.end(), [&](const auto& step) { return step.get() == object; });
}

} // namespace

bool InputRouter::isInside(QPointF point) const {
    return contains(QRectF(QPointF(), stage_.size()), point);
}

DisplayObject& InputRouter::targetAt(QPointF point) {
    runtime_.runAnswers();
    return isInside(point) ? stage_.targetAt(point) : stage_;
}

// Returns whether a listener stopped the event.
template <class E>
bool InputRouter::bubble(EventType<E> type, const Weak<DisplayObject>& target, QPointF point, E event,
                         const Weak<DisplayObject>& related) {
    // hover sends these two to each object of the path itself, so they must not rise as well.
    const bool travels = type.name != Events::PointerEnter.name && type.name != Events::PointerLeave.name;
    runtime_.deliver([&] {
        if (!target)
            return;
        event.stage = point;
        event.local = target->globalToLocal(point);
        event.buttonDown = stage_.pointerDown_;
        event.time = millis();
        // The path is fixed before the first handler runs: a step that has gone is skipped, and
        // the stage stands in for a target that has gone.
        for (const auto& step : pathFrom(target.get())) {
            event.target = target ? target.get() : &stage_;
            event.currentTarget = step.get();
            event.related = related.get();
            if (step)
                step->dispatch(type, event);
            if (event.stopped || !travels)
                break;
        }
    });
    return event.stopped;
}

void InputRouter::hover(DisplayObject* target) {
    if (target == hovered_.get())
        return;
    const QPointF point = stage_.pointer_;
    // Both fields change before any event is sent, so handlers find the new state. Going from a
    // button in panel A to panel B on one stage, the button and then A get PointerLeave and B gets
    // PointerEnter; the stage is in both paths and gets neither.
    const Weak<DisplayObject> from = std::exchange(hovered_, target);
    const Path left = std::exchange(entered_, pathFrom(target));
    bubble(Events::PointerOut, from, point, {}, hovered_);
    for (const auto& object : left) {
        if (!holds(entered_, object.get()))
            bubble(Events::PointerLeave, object, point, {}, hovered_);
    }
    for (auto object = entered_.rbegin(); object != entered_.rend(); ++object) {
        if (!holds(left, object->get()))
            bubble(Events::PointerEnter, *object, point, {}, from);
    }
    bubble(Events::PointerOver, hovered_, point, {}, from);
}

void InputRouter::arriveAt(QPointF point) {
    runtime_.runAnswers();
    stage_.movePointer(point);
    hover(isInside(point) ? &targetAt(point) : nullptr);
}

void InputRouter::press(QPointF point) {
    arriveAt(point);
    stage_.pointerDown_ = true;
    stage_.swipeCancelled_ = false;
    pressed_ = &targetAt(point);
    pressPoint_ = point;
    bubble(Events::PointerDown, pressed_, point);
}

void InputRouter::move(QPointF point) {
    arriveAt(point);
    bubble(Events::PointerMove, &targetAt(point), point);
}

void InputRouter::release(QPointF point) {
    if (point != stage_.pointer_)
        move(point);
    stage_.pointerDown_ = false;
    const Weak<DisplayObject> target = &targetAt(point);
    bubble(Events::PointerUp, target, point);
    runtime_.runAnswers();
    // swipe returns true only when a listener stopped the event, so an unstopped swipe can still
    // end in a click. A target hidden or destroyed since the press gets none.
    if (!swipe(point) && isInside(point) && target && target.get() == pressed_.get() && target->isShown())
        bubble(Events::Click, target, point);
    pressed_ = nullptr;
    if (!isInside(point))
        leave();
}

bool InputRouter::swipe(QPointF point) {
    const QPointF way = point - pressPoint_;
    // With a swipeDistance of 40, a way of (60, 30) is a swipe to the right; (40, 0) is too short
    // and (60, 70) too steep.
    if (stage_.swipeCancelled_ || stage_.touchMode_ != TouchMode::Gestures || !pressed_ ||
        !pressed_->isShown() || std::abs(way.x()) <= std::max(stage_.swipeDistance_, std::abs(way.y())))
        return false;
    SwipeEvent event;
    event.offsetX = way.x() < 0 ? -1 : 1;
    return bubble(Events::Swipe, pressed_, point, event);
}

void InputRouter::leave() {
    if (stage_.pointerDown_)
        return;
    hover(nullptr);
    runtime_.deliver([&] { stage_.dispatch(Events::PointerLeftStage); });
}

void InputRouter::wheel(QPointF point, double notches) {
    WheelEvent event;
    event.delta = notches;
    bubble(Events::Wheel, &targetAt(point), point, event);
}

void InputRouter::sendTouch(EventType<TouchEvent> type, const Finger& finger, QPointF point) {
    if (stage_.touchMode_ != TouchMode::Points)
        return;
    TouchEvent event;
    event.id = finger.id;
    event.primary = finger.primary;
    bubble(type, finger.target, point, event);
}

void InputRouter::touchBegin(int finger, QPointF point) {
    // Its release went to somebody else.
    if (fingers_.contains(finger))
        cancel();
    // The lowest free id: with 0 and 2 held, the new finger gets 1.
    int id = 0;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& held) { return held.second.id == id; }))
        ++id;
    // Primary only when no other finger is down. Once the primary lifts, none of the rest takes
    // its place.
    const Finger touch{id, fingers_.empty(), &targetAt(point)};
    fingers_.emplace(finger, touch);
    sendTouch(Events::TouchBegin, touch, point);
    if (touch.primary)
        press(point);
    else
        stage_.cancelSwipe();
}

void InputRouter::touchMove(int finger, QPointF point) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end())
        return;
    Finger& touch = found->second;
    const Finger before = touch;
    touch.target = &targetAt(point);
    if (touch.target.get() != before.target.get())
        sendTouch(Events::TouchOut, before, point);
    sendTouch(Events::TouchMove, touch, point);
    if (touch.primary)
        move(point);
}

void InputRouter::touchEnd(int finger, QPointF point) {
    // Taken out of the map first, so the finger no longer counts as held while handlers run, and a
    // cancel made by one of them leaves this entry alive.
    auto node = fingers_.extract(finger);
    if (!node)
        return;
    Finger& touch = node.mapped();
    if (touch.primary)
        release(point);
    touch.target = &targetAt(point);
    sendTouch(Events::TouchEnd, touch, point);
}

void InputRouter::stopHovering() {
    if (!stage_.pointerDown_)
        hover(nullptr);
}

void InputRouter::cancel() {
    // The exchange stands first so that the button is let go even when fingers are held. With
    // nothing held, no event is sent.
    const bool wasHeld = std::exchange(stage_.pointerDown_, false) || !fingers_.empty();
    fingers_.clear();
    pressed_ = nullptr;
    stage_.dragged_ = nullptr;
    if (wasHeld)
        runtime_.deliver([&] { stage_.dispatch(Events::PointerCancel); });
}

bool InputRouter::showsHand() const {
    // The whole path counts, so a plain object inside a sprite with a hand cursor shows the hand
    // too.
    return std::any_of(entered_.begin(), entered_.end(), [](const auto& object) {
        const auto* container = dynamic_cast<const Sprite*>(object.get());
        return container && container->hasHandCursor() && container->isShown();
    });
}

} // namespace Platform
