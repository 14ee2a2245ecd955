#include "zuv_common/solver/WorkerTeam.h"

#include <algorithm>
#include <unistd.h>

namespace {
// Waits spin briefly before they sleep: the loops of one factorisation
// follow each other within microseconds, but a sleeping worker costs a
// wake-up, and a spinning one costs a processor the machine may need.
// The spins only watch for a change; every decision is taken under the lock.
constexpr int kSpins = 4000;

inline void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}
} // namespace

int WorkerTeam::MachineThreads()
{
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    const unsigned hardware = std::thread::hardware_concurrency();
    return std::max(1, int(online > 0 ? online : long(hardware)));
}

WorkerTeam::WorkerTeam(int threads)
{
    for (int i = 1; i < threads; ++i)
        m_workers.emplace_back([this] { WorkerLoop(); });
}

WorkerTeam::~WorkerTeam()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        ++m_generation;
        m_posted.store(m_generation, std::memory_order_relaxed);
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

void WorkerTeam::Work()
{
    for (int i = m_next.fetch_add(1, std::memory_order_relaxed); i < m_count;
         i = m_next.fetch_add(1, std::memory_order_relaxed))
        m_call(m_context, i);
}

void WorkerTeam::WorkerLoop()
{
    unsigned seen = 0;
    for (;;) {
        for (int s = 0; s < kSpins && m_posted.load(std::memory_order_relaxed) == seen; ++s)
            Pause();
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_stop && m_generation == seen) {
                ++m_sleepers;
                m_wake.wait(lock, [&] { return m_stop || m_generation != seen; });
                --m_sleepers;
            }
            if (m_stop)
                return;
            seen = m_generation;
            if (!m_open)
                continue; // woke after that loop was done
            m_active.store(m_active.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        }
        Work();
        std::lock_guard<std::mutex> lock(m_mutex);
        const int active = m_active.load(std::memory_order_relaxed) - 1;
        m_active.store(active, std::memory_order_relaxed);
        if (active == 0 && m_callerWaiting)
            m_left.notify_one();
    }
}

void WorkerTeam::RunErased(int count, void (*call)(void*, int), void* context)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The previous loop is closed and no worker is in it.
        m_count = count;
        m_call = call;
        m_context = context;
        m_next.store(0, std::memory_order_relaxed);
        m_open = true;
        ++m_generation;
        m_posted.store(m_generation, std::memory_order_relaxed);
        if (m_sleepers > 0)
            m_wake.notify_all();
    }
    Work();
    // Every task is taken now; those taken by workers are done when the
    // workers have left the loop.
    for (int s = 0; s < kSpins && m_active.load(std::memory_order_relaxed) != 0; ++s)
        Pause();
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_active.load(std::memory_order_relaxed) != 0) {
        m_callerWaiting = true;
        m_left.wait(lock, [&] { return m_active.load(std::memory_order_relaxed) == 0; });
        m_callerWaiting = false;
    }
    m_open = false;
}
