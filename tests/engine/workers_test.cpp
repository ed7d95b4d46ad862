/*
 * Exercises a pool that splits a job into numbered parts. Its run() cuts the count to parts(),
 * gives part 0 to the calling thread and returns only when the parts are done. One test records
 * which thread ran which part over several runs of one pool; the other lets the caller's own part
 * throw while the rest still work.
 */
#include "engine/base/workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tolvan {
namespace {

TEST(Workers, EachPartRunsOnceOnAThreadOfItsOwnAndTheCallerWaitsForAll) {
    Workers workers(3);
    // Three threads and the caller itself make four parts.
    ASSERT_EQ(workers.parts(), 4);
    // More parts than there are threads are cut to as many; runs after one another wake the threads again.
    for (const int count : {4, 2, 9, 1, 0, 4}) {
        SCOPED_TRACE(count);
        std::mutex lock;
        std::vector<int> runs(4, 0);
        std::set<std::thread::id> threads;
        std::thread::id callersPart;
        workers.run(count, [&](int part) {
            // Parts run at the same time and write to the same counters and set, so each takes the
            // lock first.
            const std::scoped_lock held(lock);
            ++runs.at(static_cast<std::size_t>(part));
            threads.insert(std::this_thread::get_id());
            if (part == 0)
                callersPart = std::this_thread::get_id();
        });
        const int expected = std::min(count, 4);
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(runs[static_cast<std::size_t>(part)], part < expected ? 1 : 0) << part;
        // As many threads as parts means that no thread took two: a count of 9 gives four of each,
        // a count of 0 none.
        EXPECT_EQ(threads.size(), static_cast<std::size_t>(expected));
        if (expected > 0) {
            EXPECT_EQ(callersPart, std::this_thread::get_id());
        }
    }
}

TEST(Workers, AFailureOfTheCallersPartComesOutOnceTheOthersAreDone) {
    Workers workers(2);
    std::atomic<int> finished = 0;
    EXPECT_THROW(workers.run(3,
                             [&](int part) {
                                 if (part == 0)
                                     throw std::runtime_error("no room");
                                 // Still at work when the caller's part fails.
                                 std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                 ++finished;
                             }),
                 std::runtime_error);
    // This holds right after the throw only if run() waited for both sleeping parts, which still
    // refer to this local counter.
    EXPECT_EQ(finished, 2);
    // And the threads still serve the next run.
    workers.run(3, [&](int) { ++finished; });
    // Two from the failed run and three from this one.
    EXPECT_EQ(finished, 5);
}

} // namespace
} // namespace tolvan
