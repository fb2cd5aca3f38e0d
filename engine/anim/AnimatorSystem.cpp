/*
 * Keeps a duplicate-free list of animator pointers and evaluates them in the order they were
 * added. A removal during an update only nulls its slot, and the holes are swept out after the
 * loop, so indices stay valid throughout.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"

#include <algorithm>

namespace eng {

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end())
        _animators.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    if (it == _animators.end()) return;
    if (_updating) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

void AnimatorSystem::Update(float dt) {
    _updating = true;
    // Indexing survives a push_back that reallocates the list, which an iterator would not.
    for (size_t i = 0, n = _animators.size(); i < n; ++i)
        if (Animator* a = _animators[i]) a->Evaluate(dt);
    _updating = false;
    if (_holes) {
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
        _holes = false;
    }
}

size_t AnimatorSystem::Count() const {
    // Nulls are skipped, so the count also holds in the middle of an update.
    return size_t(
        std::count_if(_animators.begin(), _animators.end(), [](Animator* a) { return a != nullptr; }));
}

} // namespace eng
