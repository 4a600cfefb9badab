/*
 * Tests a pool of threads that works through batches of numbered jobs. A batch can be waited for,
 * and `front` sets how many threads take jobs from the beginning while the others start at the
 * end. Destroying the pool finishes the jobs it was given.
 */
#include "Platform/Core/HelperThreads.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

using namespace Platform;
using testing::Each;
using testing::ElementsAre;

namespace {

TEST(HelperThreads, RunEveryJobOnceAndWaitForTheWholeBatch) {
    struct Case {
        std::size_t count;
        std::size_t frontThreads;
    };
    HelperThreads threads(3);
    for (const auto [count, front] : {Case{1, HelperThreads::All}, {2, 0}, {40, 1}, {40, 3}, {7, 2}}) {
        std::vector<int> runs(count);
        // Another batch in the queue at the same time.
        const HelperThreads::Batch other = threads.start(count, [](std::size_t) {});
        // Each job touches only its own element, so no lock is needed, and the counts are read
        // after the wait. A job left out would show as 0, one run twice as 2.
        threads
            .start(
                count, [&](std::size_t i) { ++runs[i]; }, front)
            .wait();
        other.wait();
        EXPECT_THAT(runs, Each(1)) << count << " jobs, " << front << " from the front";
    }
}

TEST(HelperThreads, ThreadsBeyondTheFrontOnesBeginAtTheBack) {
    for (const std::size_t front : {HelperThreads::All, std::size_t{0}}) {
        // With a single thread the order is fixed.
        HelperThreads one(1);
        std::vector<std::size_t> order;
        one.start(
               4, [&](std::size_t i) { order.push_back(i); }, front)
            .wait();
        if (front == 0)
            EXPECT_THAT(order, ElementsAre(3, 2, 1, 0));
        else
            EXPECT_THAT(order, ElementsAre(0, 1, 2, 3));
    }
}

TEST(HelperThreads, EndOnlyWhenEveryJobGivenHasRun) {
    std::atomic<int> ended = 0;
    {
        HelperThreads threads(2);
        for (int batch = 0; batch < 3; ++batch) {
            // The batches are not waited for here, and the pause makes it likely that jobs are
            // still queued when the pool is destroyed.
            threads.start(10, [&](std::size_t) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++ended;
            });
        }
    }
    EXPECT_EQ(ended, 30);
}

} // namespace
