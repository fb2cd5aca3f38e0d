/*
 * Holds the running tweens and advances them each frame, killing those that have completed.
 * Callbacks may add or kill tweens at any moment, so passes work by index or on a copied list, and
 * Compact removes entries only when no Update is running. Tweens with a parent are skipped and
 * dropped from the list.
 */
#include "engine/tween/TweenManager.h"

#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace eng {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Shutdown kills silently: callbacks could reach objects that are already gone.
    auto tweens = std::move(_tweens);
    // The list was moved out first, so code reached from here finds the manager empty.
    for (auto& t : tweens)
        t->KillSilently();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    if (core) _tweens.push_back(std::move(core));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    ++_updating;
    // Tweens added by callbacks during this pass wait for the next frame. The list only drops tweens in
    // Compact, after the pass, so each stays alive while it runs even if the list grows.
    const size_t count = _tweens.size();
    // Indexing survives a reallocation when a callback calls Add; an iterator would not.
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = _tweens[i].get();
        if (t->killed || t->parent) continue;
        if (t->TargetDead()) {
            t->KillSilently();
            continue;
        }
        if (!t->completed && t->playing)
            t->Goto(t->position + double(t->unscaled ? unscaledDeltaTime : deltaTime));
        // Checked after Goto because onComplete may have restarted the tween, which clears
        // `completed` and keeps it alive.
        if (t->completed && !t->parent) t->Kill();
    }
    --_updating;
    Compact();
}

void TweenManager::Compact() {
    // Erasing during a pass would shift the indices and could free the tween being run.
    if (_updating) return;
    std::erase_if(_tweens, [](const auto& t) { return t->killed || t->parent; });
}

template <class F> int TweenManager::ForTarget(const Object* target, F&& fn) {
    if (!target) return 0;
    // The copies keep each tween alive while its callbacks change the list. The count covers all
    // matches, even one that an earlier callback has already killed.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (auto& t : _tweens)
        if (t->hasTarget && t->target == target && t->Alive() && !t->parent) hits.push_back(t);
    for (auto& t : hits)
        fn(*t);
    Compact();
    return int(hits.size());
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForTarget(target, [complete](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::Complete(const Object* target) {
    return ForTarget(target, [](detail::TweenCore& t) {
        t.GotoEnd();
        t.Kill();
    });
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& t) {
        return t->hasTarget && t->target == target && t->Alive() && !t->parent;
    });
}

int TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    // Tweens with a dead target are included: Kill skips their jump to the end but still fires
    // onKill.
    for (auto& t : _tweens)
        if (!t->killed && !t->parent) all.push_back(t);
    for (auto& t : all)
        t->Kill(complete);
    Compact();
    return int(all.size());
}

int TweenManager::ActiveCount() const {
    return int(std::count_if(_tweens.begin(), _tweens.end(),
                             [](const auto& t) { return t->Alive() && !t->parent; }));
}

} // namespace eng
