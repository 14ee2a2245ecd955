// The team of threads of the band solver: every task of every loop runs
// exactly once and has finished when Run returns, for loops following each
// other closely (where a worker may wake late for a loop already done and
// must take no task of the next one).
#include "zuv_common/solver/WorkerTeam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

TEST(WorkerTeam, EveryTaskOnceAndDoneWhenRunReturns)
{
    constexpr int kMaxTasks = 64;
    // More threads than the machine has processors too: preempted workers
    // are the late ones.
    for (int threads : {1, 2, 3, 4, 8, 16}) {
        SCOPED_TRACE(threads);
        WorkerTeam team(threads);
        EXPECT_EQ(team.Size(), threads);
        std::vector<std::atomic<int>> runs(kMaxTasks);
        // The loop whose Run is under way, -1 between loops.
        std::atomic<int> current{-1};
        for (int loop = 0; loop < 30000; ++loop) {
            // Counts of 0, 1, fewer tasks than threads and more.
            const int count = loop % 13 == 0 ? 0 : 1 + (loop * 7) % kMaxTasks;
            std::atomic<int> strays{0}; // tasks run outside their loop or out of range
            current.store(loop, std::memory_order_relaxed);
            team.Run(count, [&, loop](int i) {
                if (current.load(std::memory_order_relaxed) != loop || i < 0 || i >= count) {
                    strays.fetch_add(1, std::memory_order_relaxed);
                    return;
                }
                // One task of each loop takes a while, so that Run has to
                // wait for a task still running on another thread.
                if (i == loop % count)
                    for (std::atomic<int> spin = 0; spin.load(std::memory_order_relaxed) < 200;)
                        spin.fetch_add(1, std::memory_order_relaxed);
                runs[size_t(i)].fetch_add(1, std::memory_order_relaxed);
            });
            current.store(-1, std::memory_order_relaxed);
            int wrong = 0;
            for (int i = 0; i < kMaxTasks; ++i)
                wrong += runs[size_t(i)].exchange(0, std::memory_order_relaxed) != (i < count ? 1 : 0);
            ASSERT_EQ(wrong, 0) << "loop " << loop << " of " << count << " tasks";
            ASSERT_EQ(strays.load(std::memory_order_relaxed), 0) << "loop " << loop << " of " << count << " tasks";
        }
    }
}
