/*
 * Builds a timeline through a handle that refers weakly to its SequenceCore. Each builder call
 * looks the core up again through Seq() and forwards to it; once the sequence is gone or killed
 * the call does nothing, yet still returns the handle so a chain can go on.
 */
#include "engine/tween/Sequence.h"

namespace eng {

Sequence Sequence::Create() {
    Sequence s;
    auto core = std::make_shared<detail::SequenceCore>();
    s._core = core;
    Tween::Start(core);
    return s;
}

detail::SequenceCore* Sequence::Seq() const {
    auto c = _core.lock();
    return c && !c->killed ? static_cast<detail::SequenceCore*>(c.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& t) {
    if (auto* s = Seq()) s->Append(t.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& t) {
    if (auto* s = Seq()) s->Join(t.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& t) {
    if (auto* s = Seq()) s->Insert(std::max(0.0f, time), t.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& t) {
    auto* s = Seq();
    auto child = t.Core();
    if (!s || !child || child->killed) return *this;
    // Capped before FullDuration() is read, because that length is how far the other entries
    // shift; the same cap in Insert would come too late.
    if (child->loops < 0) child->loops = 1;
    s->Prepend(child->FullDuration());
    s->Insert(0, child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows; no entry is placed, so a following Join still lines up with the last
    // tween or callback.
    if (auto* s = Seq()) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Seq()) s->Prepend(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = Seq()) s->InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (auto* s = Seq()) s->InsertCallback(std::max(0.0f, time), std::move(fn));
    return *this;
}

} // namespace eng
