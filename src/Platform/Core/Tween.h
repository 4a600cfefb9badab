#pragma once

#include "Platform/Core/Object.h"

#include <QEasingCurve>

namespace Platform {

/// "Strong" is the fifth-power curve, "regular" the quadratic one.
namespace Easing {
inline constexpr auto None = QEasingCurve::Linear;
inline constexpr auto ExpoOut = QEasingCurve::OutExpo;
inline constexpr auto ExpoInOut = QEasingCurve::InOutExpo;
inline constexpr auto StrongIn = QEasingCurve::InQuint;
inline constexpr auto StrongOut = QEasingCurve::OutQuint;
inline constexpr auto StrongInOut = QEasingCurve::InOutQuint;
inline constexpr auto BackIn = QEasingCurve::InBack;
inline constexpr auto BackOut = QEasingCurve::OutBack;
inline constexpr auto RegularIn = QEasingCurve::InQuad;
inline constexpr auto RegularOut = QEasingCurve::OutQuad;
inline constexpr auto RegularInOut = QEasingCurve::InOutQuad;
} // namespace Easing

struct Motion {
    double from = 0;
    double to = 1;
    double seconds = 0;
    QEasingCurve::Type easing = Easing::None;
};

/// Moves one number over time, a step a frame. Held as a member, so that it ends with its owner.
class Tween : public Object {
public:
    /// Applies `from` at once and exactly `to` at the end. A running motion is dropped with its end action.
    void start(const Motion& motion, std::function<void(double)> apply, std::function<void()> finished = {});
    /// Stops where it is, without the end action.
    void stop();
    /// Jumps to the end of a running motion, with the end action.
    void finish();
    bool isRunning() const { return running_; }

private:
    void step();

    Motion motion_;
    std::function<void(double)> apply_;
    std::function<void()> finished_;
    qint64 startedAt_ = 0;
    bool running_ = false;
};

} // namespace Platform
