#pragma once
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace eng {

/// A handle to a timeline of tweens, intervals and callbacks that plays as one tween; killing it kills
/// its children. Children belong to the sequence: they play only through it.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    /// A new empty sequence, playing from the next frame.
    static Sequence Create();

    /// Adds `t` at the end of the timeline.
    Sequence& Append(const Tween& t);
    /// Adds `t` at the start of the last tween or callback placed, to play alongside it.
    Sequence& Join(const Tween& t);
    /// Adds `t` at `time` seconds of the timeline.
    Sequence& Insert(float time, const Tween& t);
    /// Shifts everything later and adds `t` at the start.
    Sequence& Prepend(const Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

    operator Tween() const { return Tween(_core); }

private:
    detail::SequenceCore* Seq() const;
};

} // namespace eng
