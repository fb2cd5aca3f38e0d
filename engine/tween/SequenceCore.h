#pragma once
#include "engine/tween/TweenCore.h"

#include <vector>

namespace eng::detail {

/// A timeline of child tweens and callbacks played as one tween.
class SequenceCore : public TweenCore {
public:
    /// One child tween or callback placed at a time of the timeline.
    struct Entry {
        double start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }

    /// Places a child at `at`; the timeline grows to hold it.
    void Insert(double at, std::shared_ptr<TweenCore> child);
    void InsertCallback(double at, std::function<void()> fn);
    /// Places a child at the end of the timeline.
    void Append(std::shared_ptr<TweenCore> child) { Insert(duration, std::move(child)); }
    /// Places a child at the start of the last child placed.
    void Join(std::shared_ptr<TweenCore> child) { Insert(_lastStart, std::move(child)); }
    /// Shifts everything later by `seconds`, leaving room at the start.
    void Prepend(double seconds);
    void Rewind() override;
    const std::vector<Entry>& Entries() const { return _entries; }

protected:
    void Render(int loop, float t) override;
    void OnKilled(bool silently) override;

private:
    void MoveTo(double local);
    void RewindChildren();
    void Place(Entry e);

    std::vector<Entry> _entries;
    double _cursor = -1; // timeline time last shown; below 0 before the first pass
    int _pass = 0;
    double _lastStart = 0;
};

} // namespace eng::detail
