#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

/// A few worker threads shared by the whole process for work off the main thread: decoding pictures and
/// writing the raster cache.
///
/// A job never waits for another queued job (that could leave every worker waiting), so the pool cannot
/// deadlock; a caller outside the pool may wait for its jobs.
class WorkerPool {
public:
    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// The process's pool: one thread fewer than the machine's cores, at least one and at most four. It lives
    /// until the process ends.
    static WorkerPool& Shared();

    /// Queues a job; any thread.
    void Post(std::function<void()> job);
    /// Runs `count` calls of `job(i)` on the workers and on the calling thread, and returns when all are
    /// done. Not from inside a job.
    void ForEach(size_t count, const std::function<void(size_t)>& job);
    /// Blocks until every job queued so far (and those they queued) has finished. Not from inside a job.
    void WaitIdle();
    size_t ThreadCount() const { return _threads.size(); }
    /// Makes the calling thread yield the cores to the main thread (workers, loaders).
    static void LowerThreadPriority();
    /// Whether the calling thread is one of this pool's workers.
    bool InWorker() const;

private:
    void Run();

    std::vector<std::thread> _threads;
    std::deque<std::function<void()>> _jobs;
    mutable std::mutex _mutex;
    std::condition_variable _wake, _idle;
    size_t _busy = 0;
    bool _stop = false;
};

} // namespace eng
