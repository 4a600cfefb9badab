#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace Platform {

/// Runs `job(0)` to `job(count - 1)` on up to `mostThreads` threads (and no more than eight or the machine
/// has), this one among them, and returns when all have ended. A job may write only what no other job reads,
/// and must keep away from the display tree, events, timers and the answer queue: those belong to this
/// thread.
template <class Job>
void inParallel(std::size_t count, const Job& job, std::size_t mostThreads = 8) {
    const std::size_t threads =
        std::min({count, mostThreads, std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8)});
    // Each takes the next job that nobody has begun, so that a thread that starts late on a busy machine
    // leaves its share to the others.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t k = next++; k < count; k = next++)
            job(k);
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper)
        helpers.push_back(std::async(std::launch::async, work));
    work();
    for (auto& helper : helpers)
        helper.get();
}

} // namespace Platform
