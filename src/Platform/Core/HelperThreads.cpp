/*
 * Runs batches of numbered jobs on a fixed set of threads. `start` queues a batch, and the threads
 * in `serve` share the one at the front until its jobs have all begun, then go on to the next.
 * `mutex_` guards the queue and `ending_`, each batch's own mutex its counters; jobs run with
 * neither held.
 */
#include "Platform/Core/HelperThreads.h"

#include "Platform/Core/Run.h"

#include <optional>

namespace Platform {

struct HelperThreads::Work {
    Work(std::function<void(std::size_t)> job, std::size_t count, std::size_t frontThreads)
        : job(std::move(job)), count(count), frontThreads(frontThreads), back(count) {}

    /// Runs the jobs that nobody has begun, from one end, until there are none.
    void take(bool fromFront) {
        for (std::optional<std::size_t> k = next(fromFront); k; k = next(fromFront)) {
            job(*k);
            const std::lock_guard lock(mutex);
            if (++ended == count)
                allEnded.notify_all();
        }
    }

    // With three jobs, a front call gets 0, a back call 2 and the next front call 1; then `front`
    // and `back` are both 2 and nothing is left.
    std::optional<std::size_t> next(bool fromFront) {
        const std::lock_guard lock(mutex);
        if (front == back)
            return std::nullopt;
        return fromFront ? front++ : --back;
    }

    const std::function<void(std::size_t)> job;
    const std::size_t count;
    const std::size_t frontThreads;
    std::mutex mutex;
    std::condition_variable allEnded;
    /// The jobs from `front` to `back` have not begun.
    std::size_t front = 0;
    std::size_t back;
    std::size_t ended = 0;
};

HelperThreads::HelperThreads(std::size_t threads) : size_(std::max<std::size_t>(threads, 1)) {}

HelperThreads::~HelperThreads() {
    {
        // Set under the lock, so that no thread can miss it between its check and its sleep.
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    jobsGiven_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void HelperThreads::Batch::wait() const {
    if (!work_)
        return;
    std::unique_lock lock(work_->mutex);
    work_->allEnded.wait(lock, [this] { return work_->ended == work_->count; });
}

HelperThreads::Batch HelperThreads::start(std::size_t count, std::function<void(std::size_t)> job,
                                          std::size_t frontThreads) {
    auto work = std::make_shared<Work>(std::move(job), count, frontThreads);
    // An empty batch needs no thread: `wait` finds 0 of 0 ended and returns at once.
    if (count == 0)
        return Batch(std::move(work));
    {
        const std::lock_guard lock(mutex_);
        while (threads_.size() < size_)
            threads_.emplace_back([this, thread = threads_.size()] { serve(thread); });
        queue_.push_back(work);
    }
    jobsGiven_.notify_all();
    return Batch(std::move(work));
}

void HelperThreads::serve(std::size_t thread) {
    std::unique_lock lock(mutex_);
    for (;;) {
        jobsGiven_.wait(lock, [this] { return ending_ || !queue_.empty(); });
        // Awake with an empty queue means `ending_`: jobs still queued are begun before the
        // threads leave.
        if (queue_.empty())
            return;
        // Another thread may take the batch off the queue meanwhile; this pointer keeps it alive.
        const std::shared_ptr<Work> work = queue_.front();
        lock.unlock();
        work->take(thread < work->frontThreads);
        lock.lock();
        // Each batch leaves the queue once all of its jobs have begun.
        if (!queue_.empty() && queue_.front() == work)
            queue_.pop_front();
    }
}

namespace {

/// Enough for the pictures and pixels that a start asks for at once.
constexpr std::size_t AheadThreads = 4;

struct Ahead {
    HelperThreads threads{AheadThreads};
};

} // namespace

HelperThreads& aheadThreads() {
    return perRun<Ahead>().threads;
}

} // namespace Platform
