#include "zuv_common/solver/WorkerTeam.h"

#include <algorithm>
#include <unistd.h>

namespace {
// Waits spin briefly before they sleep: the loops of one factorisation
// follow each other within microseconds, but a sleeping worker costs a
// wake-up, and a spinning one costs a processor the machine may need.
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
    m_stop.store(true, std::memory_order_relaxed);
    m_generation.fetch_add(1, std::memory_order_release);
    m_generation.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

void WorkerTeam::Work(unsigned generation)
{
    const unsigned long long mine = static_cast<unsigned long long>(generation) << 32;
    unsigned long long ticket = m_ticket.load(std::memory_order_acquire);
    for (;;) {
        if ((ticket & ~0xffffffffull) != mine)
            return; // another loop's tickets
        const int i = int(ticket & 0xffffffffull);
        if (i >= m_count.load(std::memory_order_relaxed))
            return;
        if (!m_ticket.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel,
                                            std::memory_order_acquire))
            continue;
        // The caller waits for this task, so the loop's call stays valid.
        m_call(m_context, i);
        if (m_done.fetch_add(1, std::memory_order_acq_rel) + 1 == m_count.load(std::memory_order_relaxed))
            m_done.notify_one();
        ticket = m_ticket.load(std::memory_order_acquire);
    }
}

void WorkerTeam::WorkerLoop()
{
    unsigned seen = 0;
    for (;;) {
        unsigned now = m_generation.load(std::memory_order_acquire);
        for (int s = 0; now == seen && s < kSpins; ++s) {
            Pause();
            now = m_generation.load(std::memory_order_acquire);
        }
        while (now == seen) {
            m_generation.wait(seen, std::memory_order_acquire);
            now = m_generation.load(std::memory_order_acquire);
        }
        seen = now;
        if (m_stop.load(std::memory_order_relaxed))
            return;
        Work(now);
    }
}

void WorkerTeam::RunErased(int count, void (*call)(void*, int), void* context)
{
    // The previous loop is done: every task ran and returned.
    m_call = call;
    m_context = context;
    m_count.store(count, std::memory_order_relaxed);
    m_done.store(0, std::memory_order_relaxed);
    const unsigned generation = m_generation.load(std::memory_order_relaxed) + 1;
    m_ticket.store(static_cast<unsigned long long>(generation) << 32, std::memory_order_release);
    m_generation.store(generation, std::memory_order_release);
    m_generation.notify_all();
    Work(generation);
    int done = m_done.load(std::memory_order_acquire);
    for (int s = 0; done < count && s < kSpins; ++s) {
        Pause();
        done = m_done.load(std::memory_order_acquire);
    }
    while (done < count) {
        m_done.wait(done, std::memory_order_acquire);
        done = m_done.load(std::memory_order_acquire);
    }
}
