#pragma once
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace eng {

namespace detail {
class TweenCore;
}

/// Plays every tween of the game, once per frame; owned by the engine (Engine::Get().Tweens()).
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Advances every playing tween by the scaled or unscaled delta, as each one asks.
    void Update(float deltaTime, float unscaledDeltaTime);
    /// Takes a new tween; it advances from the next Update on.
    void Add(std::shared_ptr<detail::TweenCore> core);

    /// Kills every tween whose target is `target`; `complete` first jumps each to its end. Returns how many.
    int Kill(const Object* target, bool complete = false);
    /// Jumps every tween of `target` to its end, fires its completion and kills it. Returns how many.
    int Complete(const Object* target);
    /// True while some live tween has `target` as its target.
    bool IsTweening(const Object* target) const;
    /// Kills every tween; returns how many.
    int KillAll(bool complete = false);
    /// Number of live top-level tweens and sequences.
    int ActiveCount() const;

private:
    template <class F> int ForTarget(const Object* target, F&& fn);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    int _updating = 0;
};

} // namespace eng
