#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Platform {

/// A few threads that stay as long as their owner and take its jobs in turn. What a job loads for its
/// thread serves every later job there: Qt loads fonts for each thread anew, one thread at a time, and one
/// font costs about as much as drawing a label. Jobs keep to the rules of `inParallel`.
class HelperThreads {
    struct Work;

public:
    static constexpr std::size_t All = std::numeric_limits<std::size_t>::max();

    /// The threads start with the first batch.
    explicit HelperThreads(std::size_t threads);
    /// Waits for every job given, begun or not.
    ~HelperThreads();
    HelperThreads(const HelperThreads&) = delete;
    HelperThreads& operator=(const HelperThreads&) = delete;

    std::size_t size() const { return size_; }

    /// Jobs handed out together. A default batch has ended.
    class Batch {
    public:
        Batch() = default;
        /// Returns when every job of the batch has ended.
        void wait() const;

    private:
        friend HelperThreads;
        explicit Batch(std::shared_ptr<Work> work) : work_(std::move(work)) {}
        std::shared_ptr<Work> work_;
    };

    /// Starts `job(0)` to `job(count - 1)` and returns at once. The first `frontThreads` helpers take the
    /// jobs from the front, one after the other, and the rest from the back. Jobs of two kinds that need
    /// different things loaded can so lie at the two ends: a thread comes to the other kind only when its own
    /// has run out.
    Batch start(std::size_t count, std::function<void(std::size_t)> job, std::size_t frontThreads = All);

private:
    void serve(std::size_t thread);

    std::size_t size_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable jobsGiven_;
    std::deque<std::shared_ptr<Work>> queue_;
    bool ending_ = false;
};

/// The run's threads for work done ahead of its use, such as pictures decoded: they stay, so that each job
/// costs no thread of its own, and the run's end waits for them.
HelperThreads& aheadThreads();

/// `job()` on those threads, in the order given; the future holds its result. The job keeps to the rules of
/// `inParallel`.
template <class Job>
std::future<std::invoke_result_t<Job>> ahead(Job job) {
    auto promise = std::make_shared<std::promise<std::invoke_result_t<Job>>>();
    auto result = promise->get_future();
    aheadThreads().start(1, [promise, job = std::move(job)](std::size_t) {
        if constexpr (std::is_void_v<std::invoke_result_t<Job>>) {
            job();
            promise->set_value();
        } else {
            promise->set_value(job());
        }
    });
    return result;
}

} // namespace Platform
