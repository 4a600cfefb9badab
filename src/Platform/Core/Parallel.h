#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace Platform {

/// Runs `job(0)` to `job(count - 1)` on up to eight threads, this one among them, and returns when all have
/// ended. A job may write only what no other job reads, and must keep away from the display tree, events,
/// timers and the answer queue: those belong to this thread.
template <class Job>
void inParallel(std::size_t count, const Job& job) {
    const std::size_t threads =
        std::min(count, std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8));
    const auto work = [&](std::size_t first) {
        for (std::size_t k = first; k < count; k += threads)
            job(k);
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper)
        helpers.push_back(std::async(std::launch::async, work, helper));
    work(0);
    for (auto& helper : helpers)
        helper.get();
}

} // namespace Platform
