/*
 * Plays child tweens and callbacks, kept sorted by start time, by moving one cursor along them.
 * Render turns a loop number and progress into a timeline time, and MoveTo carries the cursor
 * there, driving the children and firing the callbacks it crosses. _cursor and _pass remember
 * where the last step stopped, so Rewind resets both along with the children.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace eng::detail {

namespace {
// Absorbs rounding: a callback at 1.0 already fires at 0.9999999, and the next step, starting
// within the tolerance, does not fire it again.
constexpr double kSequenceEpsilon = 1e-6;
}

void SequenceCore::Place(Entry e) {
    // upper_bound puts an entry after those with the same start, so equal times run in the order
    // they were added.
    auto it = std::upper_bound(_entries.begin(), _entries.end(), e.start,
                               [](double t, const Entry& x) { return t < x.start; });
    _lastStart = e.start;
    _entries.insert(it, std::move(e));
}

void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> child) {
    if (!child || child.get() == this || child->killed) return;
    if (child->loops < 0) child->loops = 1; // an endless child would never let the timeline end
    child->parent = this;
    child->playing = true;
    duration = float(std::max(double(duration), at + child->FullDuration()));
    Place({at, std::move(child), {}});
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    duration = float(std::max(double(duration), at));
    Place({at, nullptr, std::move(fn)});
}

void SequenceCore::Prepend(double seconds) {
    for (Entry& e : _entries)
        e.start += seconds;
    _lastStart = 0;
    duration += float(seconds);
}

void SequenceCore::Render(int loop, float t) {
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    // A backward pass mirrors progress before easing: with a linear ease, duration 4 and t 0.25
    // give time 3.
    const double local = double(EaseValue(backward ? 1 - t : t)) * duration;
    if (loop != _pass) {
        // Finish the pass in progress, then start the new one from its own end.
        if (loopType == LoopType::Yoyo) {
            MoveTo(_pass % 2 == 1 ? 0 : duration);
        } else {
            MoveTo(duration);
            if (killed) return;
            RewindChildren();
        }
        if (killed) return;
        _pass = loop;
    }
    MoveTo(local);
}

void SequenceCore::MoveTo(double local) {
    const double prev = _cursor;
    _cursor = local;
    auto self = shared_from_this(); // callbacks may drop the last owner
    if (local >= prev) {
        for (size_t i = 0; i < _entries.size() && !killed; ++i) {
            Entry& e = _entries[i];
            if (e.tween) {
                double end = e.start + e.tween->FullDuration();
                if (e.start <= local + kSequenceEpsilon && prev + kSequenceEpsilon < end)
                    e.tween->Goto(local - e.start, _silent);
            } else if (prev + kSequenceEpsilon < e.start && e.start <= local + kSequenceEpsilon && e.callback && !_silent) {
                // Copied because the callback may add entries, which can reallocate _entries and
                // leave `e` dangling.
                auto fn = e.callback;
                fn();
            }
        }
    } else {
        // Going backward, later children are visited first, so the earliest one writes a shared
        // property last; callbacks do not fire.
        for (size_t i = _entries.size(); i-- > 0 && !killed;) {
            Entry& e = _entries[i];
            if (!e.tween || !e.tween->started) continue;
            double end = e.start + e.tween->FullDuration();
            if (e.start < prev && local < end) e.tween->Goto(std::max(0.0, local - e.start), _silent);
        }
    }
}

void SequenceCore::RewindChildren() {
    for (size_t i = _entries.size(); i-- > 0;) {
        Entry& e = _entries[i];
        if (!e.tween || !e.tween->started) continue;
        e.tween->Goto(0, true);
        e.tween->Rewind();
    }
    // Below 0, so that entries at time 0 count as not yet reached and play again in the next pass.
    _cursor = -1;
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    RewindChildren();
    _pass = 0;
}

void SequenceCore::OnKilled(bool silently) {
    for (Entry& e : _entries)
        if (e.tween) silently ? e.tween->KillSilently() : e.tween->Kill();
}

} // namespace eng::detail
