#pragma once

#include <QtGlobal>

#include <functional>

namespace Platform {

class Scheduler;

/// Held as a member, so that it ends with its owner. Starting it again replaces the earlier start.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void start(double milliseconds, std::function<void()> action);
    void startRepeating(double milliseconds, std::function<void()> action);
    void stop();
    bool isRunning() const { return scheduler_ != nullptr; }

private:
    friend Scheduler;

    Scheduler* scheduler_ = nullptr;
    std::function<void()> action_;
    double due_ = 0;
    double interval_ = 0;
};

} // namespace Platform
