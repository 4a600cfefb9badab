#pragma once

#include "Platform/Display/Stage.h"

#include <map>

namespace Platform {

/// Turns the window's pointer and touch input into events of the display tree. Every event waits for the
/// answers to the one before it, even when both come from one movement.
class InputRouter {
public:
    InputRouter(Runtime& runtime, Stage& stage) : runtime_(runtime), stage_(stage) {}

    /// The pointer moves with no button down.
    void move(QPointF point);
    /// The pointer is no longer over the stage.
    void leave();
    void wheel(QPointF point, double notches);

    /// `finger` is the system's own number. The first finger down also drives the pointer.
    void touchBegin(int finger, QPointF point);
    void touchMove(int finger, QPointF point);
    void touchEnd(int finger, QPointF point);
    /// Unlike a mouse, a lifted finger is over nothing.
    void stopHovering();

    /// Ends the press and all touches without a release.
    void cancel();

    bool showsHand() const;

private:
    struct Finger {
        int id;
        bool primary;
        Weak<DisplayObject> target;
    };

    void press(QPointF point);
    void release(QPointF point);
    bool isInside(QPointF point) const;
    DisplayObject& targetAt(QPointF point);
    void arriveAt(QPointF point);
    void hover(DisplayObject* target);
    template <class E>
    bool bubble(EventType<E> type, const Weak<DisplayObject>& target, QPointF point, E event = {},
                const Weak<DisplayObject>& related = {});
    void sendTouch(EventType<TouchEvent> type, const Finger& finger, QPointF point);
    bool swipe(QPointF point);

    Runtime& runtime_;
    Stage& stage_;
    Weak<DisplayObject> hovered_;
    /// The hovered object and its ancestors.
    std::vector<Weak<DisplayObject>> entered_;
    Weak<DisplayObject> pressed_;
    QPointF pressPoint_;
    std::map<int, Finger> fingers_;
};

} // namespace Platform
