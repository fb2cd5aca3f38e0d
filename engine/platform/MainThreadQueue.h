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

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
    bool _runningNow = false;
};

} // namespace eng
