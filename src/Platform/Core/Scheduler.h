#pragma once

#include <QtGlobal>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Platform {

class Timer;

/// Marks the handling of an event or answer. What is let go of meanwhile is freed when the outermost ends.
class Dispatching {
public:
    Dispatching();
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
    ~Dispatching();

    static bool isActive();
};

/// The answer queue, the timers and the clean-ups of this run. Only the platform layer uses it directly.
class Scheduler {
public:
    static Scheduler& get();

    void post(std::function<void()> task) { answers_.push_back(std::move(task)); }
    bool hasAnswers() const { return !answers_.empty(); }
    void runOneAnswer();

    void add(Timer& timer);
    void remove(Timer& timer);
    std::optional<double> nextDue() const;
    /// Fires the earliest timer if it is due by `time`.
    bool fireOneDue(double time);

    void atRunEnd(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }
    /// Runs the clean-ups and drops whatever is still waiting.
    void endRun();

    /// When the input being handled happened.
    std::optional<qint64> inputTime;

private:
    Timer* earliest() const;

    std::deque<std::function<void()>> answers_;
    std::vector<Timer*> timers_;
    std::vector<std::function<void()>> cleanUps_;
};

} // namespace Platform
