#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace vr {

/// A process-wide multicast callable without arguments; raising it with nothing attached does nothing.
class Notification {
public:
    using Fn = std::function<void()>;
    /// Attaches a callable; returns the token that detaches it.
    int Add(Fn fn) {
        _entries.emplace_back(++_next, std::move(fn));
        return _next;
    }
    void Remove(int token) {
        std::erase_if(_entries, [token](const auto& e) { return e.first == token; });
    }
    /// Calls every attached callable in the order they were attached.
    void Invoke() const {
        auto copy = _entries;
        for (auto& [token, fn] : copy)
            if (fn) fn();
    }
    size_t Count() const { return _entries.size(); }

private:
    std::vector<std::pair<int, Fn>> _entries;
    int _next = 0;
};

} // namespace vr
