// A team of threads for the loops of the band solver: the calling thread and
// count - 1 workers run the tasks of one loop, handing them out one at a
// time, and the call returns when all are done. Tasks must not depend on
// which thread runs them; the solver's tasks each write entries of their own.
#pragma once

#include <atomic>
#include <thread>
#include <vector>

class WorkerTeam {
public:
    // threads < 1 means one (the caller alone).
    explicit WorkerTeam(int threads);
    ~WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;

    int Size() const { return int(m_workers.size()) + 1; }

    // Runs task(i) for every i in [0, count).
    template <class Task>
    void Run(int count, Task&& task)
    {
        if (count <= 0)
            return;
        if (m_workers.empty() || count == 1) {
            for (int i = 0; i < count; ++i)
                task(i);
            return;
        }
        RunErased(count, [](void* context, int i) { (*static_cast<Task*>(context))(i); }, &task);
    }

    // The machine's processor count (at least 1).
    static int MachineThreads();

private:
    void RunErased(int count, void (*call)(void*, int), void* context);
    void WorkerLoop();
    // Runs tasks of loop 'generation' until none is left to take.
    void Work(unsigned generation);

    std::vector<std::thread> m_workers;
    // Bumped for every loop (and to stop); sleeping workers wait on it.
    std::atomic<unsigned> m_generation{0};
    // The loop's generation (high half) and its next task (low half): a
    // thread takes a task only of the loop it woke for, so one that wakes
    // late takes none of a later loop's by mistake, and the caller waits for
    // the tasks, never for threads that found nothing to do.
    std::atomic<unsigned long long> m_ticket{0};
    std::atomic<int> m_count{0};
    std::atomic<int> m_done{0};
    void (*m_call)(void*, int) = nullptr;
    void* m_context = nullptr;
    std::atomic<bool> m_stop{false};
};
