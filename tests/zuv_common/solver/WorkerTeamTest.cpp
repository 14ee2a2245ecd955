// The team of threads of the band solver: every task of every loop runs
// exactly once and has finished when Run returns, for loops following each
// other closely (where a worker may wake late for a loop already done).
#include "zuv_common/solver/WorkerTeam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

TEST(WorkerTeam, EveryTaskOnceAndDoneWhenRunReturns)
{
    for (int threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(threads);
        WorkerTeam team(threads);
        EXPECT_EQ(team.Size(), threads);
        std::vector<std::atomic<int>> runs(64);
        for (int loop = 0; loop < 3000; ++loop) {
            // Counts of 0, 1, fewer tasks than threads and more.
            const int count = loop % 13 == 0 ? 0 : 1 + (loop * 7) % 64;
            for (auto& r : runs)
                r.store(0, std::memory_order_relaxed);
            team.Run(count, [&](int i) { runs[size_t(i)].fetch_add(1, std::memory_order_relaxed); });
            int wrong = 0;
            for (int i = 0; i < 64; ++i)
                wrong += runs[size_t(i)].load(std::memory_order_relaxed) != (i < count ? 1 : 0);
            ASSERT_EQ(wrong, 0) << "loop " << loop << " of " << count << " tasks";
        }
    }
}
