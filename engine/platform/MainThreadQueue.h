#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

/// Work handed over by other threads, run on the main thread at the start of the next frame.
class MainThreadQueue {
public:
    /// Queues `work` from any thread.
    void Post(std::function<void()> work);
    /// Runs everything posted before this call, in order; work posted meanwhile waits for the next call.
    /// Main thread only; a call from inside running work does nothing.
    void RunPending();
    /// How many pieces of work wait for the next RunPending.
    size_t PendingCount() const;
    /// Called at the start of every RunPending, before the work is taken: a worker whose hand-overs must
    /// land in a known frame waits here until it has posted what it owes (scripted runs). Null: none.
    void SetBeforeRun(std::function<void()> settle) { _beforeRun = std::move(settle); }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
    bool _runningNow = false;
    std::function<void()> _beforeRun;
};

} // namespace eng
