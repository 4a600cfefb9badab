/*
 * Queues answers, keeps the running timers and ends a run, all on plain unlocked state that
 * belongs to one thread. Tasks enter through post and leave through runOneAnswer; a timer joins
 * the list when started, and fireOneDue picks the earliest. Both hold a Dispatching while they
 * call out, so what a handler drops through afterDispatch is released only when the outermost one
 * ends.
 */
#include "Platform/Core/Scheduler.h"

#include "Platform/Core/Host.h"
#include "Platform/Core/Run.h"
#include "Platform/Core/Timer.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <random>

namespace Platform {

namespace {

int dispatchDepth = 0;
std::vector<std::function<void()>> pendingReleases;

} // namespace

Dispatching::Dispatching() {
    ++dispatchDepth;
}

Dispatching::~Dispatching() {
    if (--dispatchDepth > 0)
        return;
    // The list is emptied first and the depth is already zero, so a release that drops something
    // more frees it at once instead of growing the list being walked.
    for (const auto& release : std::exchange(pendingReleases, {}))
        release();
}

bool Dispatching::isActive() {
    return dispatchDepth > 0;
}

void afterDispatch(std::function<void()> release) {
    if (Dispatching::isActive())
        pendingReleases.push_back(std::move(release));
    else
        release();
}

Scheduler& Scheduler::get() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::runOneAnswer() {
    const Dispatching dispatching;
    const auto task = std::move(answers_.front());
    answers_.pop_front();
    task();
}

void Scheduler::add(Timer& timer) {
    timer.scheduler_ = this;
    timers_.push_back(&timer);
}

void Scheduler::remove(Timer& timer) {
    timer.scheduler_ = nullptr;
    std::erase(timers_, &timer);
}

Timer* Scheduler::earliest() const {
    const auto first = std::min_element(timers_.begin(), timers_.end(),
                                        [](const Timer* a, const Timer* b) { return a->due_ < b->due_; });
    return first == timers_.end() ? nullptr : *first;
}

std::optional<double> Scheduler::nextDue() const {
    const Timer* timer = earliest();
    return timer ? std::optional(timer->due_) : std::nullopt;
}

bool Scheduler::fireOneDue(double time) {
    Timer* timer = earliest();
    if (!timer || timer->due_ > time)
        return false;
    const Dispatching dispatching;
    // A copy, since the action may restart or destroy its timer.
    const auto action = timer->action_;
    // Rescheduled before the action runs, so that a stop or restart made in it stands. Due at 100
    // with an interval of 50 and fired at 230, the timer moves by 3 intervals to 250.
    if (timer->interval_ > 0) {
        // Beats that were missed are not made up for.
        timer->due_ += timer->interval_ * (std::floor((time - timer->due_) / timer->interval_) + 1);
    } else {
        timer->stop();
    }
    action();
    return true;
}

void Scheduler::endRun() {
    while (!cleanUps_.empty() || hasAnswers()) {
        // A clean-up may post answers or add clean-ups, so the loop goes on until both lists are
        // empty. Swapping the queue out lets the destructors of dropped tasks post without
        // touching the deque being cleared.
        std::exchange(answers_, {}).clear();
        if (!cleanUps_.empty()) {
            const auto cleanUp = std::move(cleanUps_.back());
            cleanUps_.pop_back();
            cleanUp();
        }
    }
    while (!timers_.empty())
        timers_.back()->stop();
    for (const auto& reset : staticResets())
        reset();
}

void Timer::start(double milliseconds, std::function<void()> action) {
    stop();
    action_ = std::move(action);
    due_ = host().clock() + milliseconds;
    interval_ = 0;
    Scheduler::get().add(*this);
}

void Timer::startRepeating(double milliseconds, std::function<void()> action) {
    start(milliseconds, std::move(action));
    // At least 1, since fireOneDue takes an interval of 0 for a single shot. The first beat still
    // comes after the time asked for.
    interval_ = std::max(milliseconds, 1.0);
}

void Timer::stop() {
    if (scheduler_)
        scheduler_->remove(*this);
    action_ = nullptr;
}

Host& host() {
    static Host current;
    return current;
}

void post(std::function<void()> task) {
    Scheduler::get().post(std::move(task));
}

void post(const Object* owner, std::function<void()> task) {
    // The captured life outlives the owner, so it can be checked when the task's turn comes. A
    // null owner means no check.
    post([life = owner ? owner->life() : nullptr, task = std::move(task)] {
        if (!life || life->alive)
            task();
    });
}

qint64 millis() {
    return Scheduler::get().inputTime.value_or(static_cast<qint64>(host().clock()));
}

QDateTime now() {
    return host().wallClock();
}

double random() {
    static std::mt19937 generator(QRandomGenerator::system()->generate());
    // The generator ends at 4294967295, so the quotient stays below 1.
    return static_cast<double>(generator()) / 4294967296.0;
}

void reportFailure(const QString& what) {
    if (host().report)
        host().report(what);
    else
        std::fprintf(stderr, "bellwick: %s\n", qPrintable(what.simplified()));
}

void atRunEnd(std::function<void()> cleanUp) {
    Scheduler::get().atRunEnd(std::move(cleanUp));
}

} // namespace Platform
