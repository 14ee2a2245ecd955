// A team of threads for the loops of the band solver: the calling thread and
// count - 1 workers run the tasks of one loop, handing them out one at a
// time, and the call returns when all are done. Tasks must not depend on
// which thread runs them, and must not throw; the solver's tasks each write
// entries of their own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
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
    // Takes and runs tasks of the current loop until none is left.
    void Work();

    std::vector<std::thread> m_workers;

    // A loop is posted open under m_mutex; a worker joins it only while it is
    // open (counted in m_active), and the caller closes it under m_mutex once
    // no worker is left in it. So the loop's fields below never change while
    // a worker may read them, and a worker that wakes late finds the loop
    // closed and takes nothing, rather than a task of the next loop.
    std::mutex m_mutex;
    std::condition_variable m_wake; // workers: a loop was posted, or stop
    std::condition_variable m_left; // caller: the last worker left the loop
    unsigned m_generation = 0;      // bumped for every loop posted
    bool m_open = false;
    bool m_stop = false;
    int m_sleepers = 0;             // workers waiting on m_wake
    bool m_callerWaiting = false;   // the caller waits on m_left
    // Changed only under m_mutex; atomic so that waits can spin on them
    // before they lock and sleep.
    std::atomic<unsigned> m_posted{0}; // copy of m_generation
    std::atomic<int> m_active{0};      // workers in the open loop

    // The loop: written by the caller under m_mutex while no worker is in it.
    int m_count = 0;
    void (*m_call)(void*, int) = nullptr;
    void* m_context = nullptr;
    std::atomic<int> m_next{0}; // the next task to take
};
