#pragma once
#include <cstddef>
#include <vector>

namespace eng {

class Animator;

/// The enabled animators, evaluated once a frame after Update and tweens.
class AnimatorSystem {
public:
    /// Adds an animator (it is evaluated from the next frame if added during an evaluation).
    void Add(Animator* animator);
    void Remove(Animator* animator);
    /// Evaluates every enabled animator by `dt` seconds, in the order they were enabled.
    void Update(float dt);
    size_t Count() const;

private:
    std::vector<Animator*> _animators;
    bool _updating = false;
    bool _holes = false;
};

} // namespace eng
