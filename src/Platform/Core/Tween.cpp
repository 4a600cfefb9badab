/*
 * Steps a number along an easing curve on the stage's frame events: start subscribes step, and
 * stop or finish unsubscribes it.
 */
#include "Platform/Core/Tween.h"

#include "Platform/Core/Run.h"
#include "Platform/Display/Stage.h"

namespace Platform {

void Tween::start(const Motion& motion, std::function<void(double)> apply, std::function<void()> finished) {
    motion_ = motion;
    apply_ = apply;
    finished_ = std::move(finished);
    startedAt_ = millis();
    running_ = true;
    stage().on(Events::Frame, this, &Tween::step);
    apply(motion.from);
}

void Tween::stop() {
    if (std::exchange(running_, false))
        stage().off(Events::Frame, this);
}

void Tween::finish() {
    if (!running_)
        return;
    stop();
    // Both are taken out before they are called, since either may start this tween anew.
    const auto apply = std::exchange(apply_, nullptr);
    const auto finished = std::exchange(finished_, nullptr);
    apply(motion_.to);
    if (finished)
        finished();
}

void Tween::step() {
    const double elapsed = static_cast<double>(millis() - startedAt_) / 1000;
    // Also catches a length of 0, which would otherwise divide by zero below.
    if (elapsed >= motion_.seconds) {
        finish();
        return;
    }
    const double progress = QEasingCurve(motion_.easing).valueForProgress(elapsed / motion_.seconds);
    // Copied, since the call may start the tween again and replace apply_.
    const auto apply = apply_;
    apply(motion_.from + (motion_.to - motion_.from) * progress);
}

} // namespace Platform
