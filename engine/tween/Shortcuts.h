#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

#include <concepts>
#include <type_traits>
#include <vector>

namespace eng {
class Transform;
}

/// Tween shortcuts on transforms, colours, alphas and UI positions, and per-target control.
/// Every shortcut's tween has its object as target: it dies with it and Kill(target) reaches it.
namespace eng::tw {

// [SECTION] Per-target control

/// Kills the tweens of `target`; `complete` first jumps each to its end. Returns how many.
int Kill(const Object* target, bool complete = false);
/// Completes the tweens of `target`. Returns how many.
int Complete(const Object* target);
bool IsTweening(const Object* target);
int KillAll(bool complete = false);

// [SECTION] Transform

Tween Move(Transform& t, Vec3 to, float duration);
/// Moves in x and y, keeping z (the drawing depth).
Tween Move(Transform& t, Vec2 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vec3 to, float duration);
Tween LocalMove(Transform& t, Vec2 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);

/// Moves through `waypoints` starting from the current position (relative: offsets from it).
Tween Path(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
           PathSpeed speed = PathSpeed::Constant);
Tween Path(Transform& t, const std::vector<Vec2>& waypoints, float duration, PathType type = PathType::Linear,
           PathSpeed speed = PathSpeed::Constant);
Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear,
                PathSpeed speed = PathSpeed::Constant);
Tween LocalPath(Transform& t, const std::vector<Vec2>& waypoints, float duration,
                PathType type = PathType::Linear, PathSpeed speed = PathSpeed::Constant);

/// Rotates the world rotation to `degrees` (or by it, for the Add modes).
Tween Rotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Fast);

/// Scales x and y to `to`, keeping z.
Tween Scale(Transform& t, float to, float duration);
Tween Scale(Transform& t, Vec3 to, float duration);
Tween ScaleX(Transform& t, float to, float duration);
Tween ScaleY(Transform& t, float to, float duration);
Tween ScaleZ(Transform& t, float to, float duration);

/// Kicks the local position toward `punch` and springs back to where it was; `vibrato` is how many
/// swings per second, `elasticity` (0..1) how far each swing goes past the start.
Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, float punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Shakes the local position in random directions (`randomness` in degrees, 0..180), ending where it was.
Tween ShakePosition(Transform& t, float duration, Vec3 strength = {1, 1, 0}, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, Vec3 strength = {1, 1, 0}, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform& t, float duration, float strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

// [SECTION] Colours, alphas and UI positions

/// Anything with `Color GetColor() const; void SetColor(Color)`: sprites, UI images, texts.
template <class T>
concept ColorTarget = requires(T& t, const T& ct, Color c) {
    { ct.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
/// Anything with `float Alpha() const; void SetAlpha(float)`: canvas groups.
template <class T>
concept AlphaTarget = requires(T& t, const T& ct, float a) {
    { ct.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
/// Anything with `Vec2 AnchoredPosition() const; void SetAnchoredPosition(Vec2)`: UI rectangles.
template <class T>
concept AnchoredTarget = requires(T& t, const T& ct, Vec2 p) {
    { ct.AnchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(p);
};

/// Makes `target` the tween's target when it is an engine object.
template <class T> Tween& Targeted(Tween& tween, T& target) {
    if constexpr (std::is_base_of_v<Object, T>) tween.SetTarget(static_cast<const Object*>(&target));
    return tween;
}

template <ColorTarget T> Tween ColorTo(T& target, Color to, float duration) {
    T* p = &target;
    Tween tw =
        Tween::To([p]() -> Color { return p->GetColor(); }, [p](Color c) { p->SetColor(c); }, to, duration);
    return Targeted(tw, target);
}

/// Fades the colour's alpha, leaving red, green and blue as they are at each step.
template <ColorTarget T> Tween Fade(T& target, float alpha, float duration) {
    T* p = &target;
    Tween tw = Tween::To([p]() -> float { return Color(p->GetColor()).a; },
                         [p](float a) {
                             Color c = p->GetColor();
                             c.a = a;
                             p->SetColor(c);
                         },
                         alpha, duration);
    return Targeted(tw, target);
}

template <AlphaTarget T>
requires(!ColorTarget<T>) Tween Fade(T& target, float alpha, float duration) {
    T* p = &target;
    Tween tw =
        Tween::To([p]() -> float { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha, duration);
    return Targeted(tw, target);
}

template <AnchoredTarget T> Tween AnchorPos(T& target, Vec2 to, float duration) {
    T* p = &target;
    Tween tw = Tween::To([p]() -> Vec2 { return p->AnchoredPosition(); },
                         [p](Vec2 v) { p->SetAnchoredPosition(v); }, to, duration);
    return Targeted(tw, target);
}

template <AnchoredTarget T> Tween AnchorPosX(T& target, float to, float duration) {
    T* p = &target;
    Tween tw = Tween::To([p]() -> float { return Vec2(p->AnchoredPosition()).x; },
                         [p](float x) {
                             Vec2 v = p->AnchoredPosition();
                             v.x = x;
                             p->SetAnchoredPosition(v);
                         },
                         to, duration);
    return Targeted(tw, target);
}

template <AnchoredTarget T> Tween AnchorPosY(T& target, float to, float duration) {
    T* p = &target;
    Tween tw = Tween::To([p]() -> float { return Vec2(p->AnchoredPosition()).y; },
                         [p](float y) {
                             Vec2 v = p->AnchoredPosition();
                             v.y = y;
                             p->SetAnchoredPosition(v);
                         },
                         to, duration);
    return Targeted(tw, target);
}

} // namespace eng::tw
