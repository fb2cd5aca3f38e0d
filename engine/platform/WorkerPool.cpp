#include "engine/platform/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <memory>
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace eng {

namespace {
thread_local const WorkerPool* t_workerOf = nullptr;
}

void WorkerPool::LowerThreadPriority() {
#ifdef __linux__
    // Linux (and Android) give each thread its own nice value: the frame's thread keeps the cores first.
    setpriority(PRIO_PROCESS, pid_t(gettid()), 10);
#endif
}

WorkerPool::WorkerPool(size_t threads) {
    for (size_t i = 0; i < std::max<size_t>(1, threads); ++i)
        _threads.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    for (std::thread& t : _threads)
        t.join();
}

WorkerPool& WorkerPool::Shared() {
    // Never destroyed: jobs may still run while the process's statics are torn down.
    static WorkerPool* pool =
        new WorkerPool(std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 5) - 1);
    return *pool;
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool WorkerPool::InWorker() const {
    return t_workerOf == this;
}

void WorkerPool::Run() {
    t_workerOf = this;
    LowerThreadPriority();
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_jobs.empty()) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        ++_busy;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        --_busy;
        if (_busy == 0 && _jobs.empty()) _idle.notify_all();
    }
}

void WorkerPool::ForEach(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) return;
    struct Shared {
        std::atomic<size_t> next{0};
        std::atomic<size_t> left;
        std::mutex mutex;
        std::condition_variable done;
    };
    auto state = std::make_shared<Shared>();
    state->left = count;
    // Each helper takes items until none is left; the caller takes them too, so a busy pool only slows it.
    auto take = [state, count, &job] {
        for (size_t i = state->next++; i < count; i = state->next++) {
            job(i);
            if (--state->left == 0) {
                std::lock_guard lock(state->mutex);
                state->done.notify_all();
            }
        }
    };
    size_t helpers = std::min(count - 1, _threads.size());
    for (size_t h = 0; h < helpers; ++h)
        Post(take);
    take();
    std::unique_lock lock(state->mutex);
    state->done.wait(lock, [&] { return state->left == 0; });
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _busy == 0 && _jobs.empty(); });
}

} // namespace eng
