#pragma once

#include "Platform/Core/Events.h"

#include <QPointF>

namespace Platform {

class DisplayObject;

struct PointerEvent : Event {
    QPointF stage;
    /// In the coordinates of `target`. For any other object, use its `globalToLocal(stage)`.
    QPointF local;
    /// What lies under the pointer: a container or the stage.
    DisplayObject* target = nullptr;
    /// Whose listener is being called.
    DisplayObject* currentTarget = nullptr;
    /// For "over" and "out", where the pointer came from or went to; may be null.
    DisplayObject* related = nullptr;
    bool buttonDown = false;
    /// When it happened, on the clock of `millis`.
    qint64 time = 0;
};

struct WheelEvent : PointerEvent {
    /// In notches, positive away from the user.
    double delta = 0;
};

struct SwipeEvent : PointerEvent {
    /// -1 when the finger went left, 1 when it went right.
    int offsetX = 0;
};

struct TouchEvent : PointerEvent {
    /// The lowest number that no other finger holds: 0 for the first, 1 for the second.
    int id = 0;
    /// The first finger, which also drives the pointer events.
    bool primary = false;
};

/// Letters are their capitals, 'A' to 'Z', and digits '0' to '9'.
namespace KeyCode {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18, Escape = 27,
                     Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
                     Right = 39, Down = 40, Insert = 45, Delete = 46, Numpad0 = 96, F1 = 112, Back = 16777238;
}

struct KeyEvent : Event {
    int keyCode = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

namespace Events {

// These bubble from the target to the stage. There is no grab: the target is what lies under the pointer,
// and outside the window it is the stage.
inline constexpr EventType<PointerEvent> PointerDown{"pointerDown"};
inline constexpr EventType<PointerEvent> PointerMove{"pointerMove"};
inline constexpr EventType<PointerEvent> PointerUp{"pointerUp"};
inline constexpr EventType<PointerEvent> Click{"click"};
inline constexpr EventType<PointerEvent> PointerOver{"pointerOver"};
inline constexpr EventType<PointerEvent> PointerOut{"pointerOut"};
inline constexpr EventType<WheelEvent> Wheel{"wheel"};
/// Goes to what was pressed, on release. Stopping it takes the place of the click.
inline constexpr EventType<SwipeEvent> Swipe{"swipe"};
// Only in `TouchMode::Points`. A finger's end bubbles to the stage wherever it is lifted.
inline constexpr EventType<TouchEvent> TouchBegin{"touchBegin"};
inline constexpr EventType<TouchEvent> TouchMove{"touchMove"};
inline constexpr EventType<TouchEvent> TouchEnd{"touchEnd"};
inline constexpr EventType<TouchEvent> TouchOut{"touchOut"};

// The pointer enters or leaves an object together with its children. These do not bubble.
inline constexpr EventType<PointerEvent> PointerEnter{"pointerEnter"};
inline constexpr EventType<PointerEvent> PointerLeave{"pointerLeave"};

// On every object of a subtree that joins or leaves the stage; not on destruction.
inline constexpr EventType<> AddedToStage{"addedToStage"};
inline constexpr EventType<> RemovedFromStage{"removedFromStage"};

// On the stage only.
inline constexpr EventType<KeyEvent> KeyDown{"keyDown"};
inline constexpr EventType<KeyEvent> KeyUp{"keyUp"};
inline constexpr EventType<> Resize{"resize"};
/// At the frame rate while somebody listens. Stop listening when nothing moves: an idle app never wakes.
inline constexpr EventType<> Frame{"frame"};
/// Once after `Stage::requestRender`, before the screen is drawn.
inline constexpr EventType<> Render{"render"};
/// The pointer left the window with its button up, or was released outside (after the "up").
inline constexpr EventType<> PointerLeftStage{"pointerLeftStage"};
/// The press is over without a release, because a resize or the background follows at once or the system
/// took the touch. Whoever follows a press (a stroke, a drag, a scroll) ends it here.
inline constexpr EventType<> PointerCancel{"pointerCancel"};
/// Going to the background; also the last event before the window closes or a signal ends the app.
inline constexpr EventType<> Deactivate{"deactivate"};
inline constexpr EventType<> Activate{"activate"};

} // namespace Events
} // namespace Platform
