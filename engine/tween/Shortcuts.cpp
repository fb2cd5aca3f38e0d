/*
 * Builds ready-made tweens that move, turn, scale, punch or shake a Transform. Plain values go
 * through Tween::To, rotations through a ValueTween, and paths, punches and shakes through Offset,
 * which works with displacements from the start value. The closures hold a raw Transform pointer,
 * so every builder must end in On, which registers that transform as the tween's target. The kill
 * and query functions pass straight to the engine's tween manager.
 */
#include "engine/tween/Shortcuts.h"

#include "engine/app/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <cmath>

namespace eng::tw {

namespace {

Tween On(Transform& t, Tween tween) {
    return tween.SetTarget(&t);
}

Tween Vec3Of(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to, float d) {
    Transform* p = &t;
    return On(t, Tween::To([p, get] { return (p->*get)(); }, [p, set](Vec3 v) { (p->*set)(v); }, to, d));
}

/// Tweens one axis (0: x, 1: y, 2: z) of a Vec3 property, leaving the others as they are at each step.
Tween AxisOf(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), int axis, float to,
             float d) {
    // Both closures fetch the whole vector again instead of caching it, so MoveX and MoveY can run
    // on one transform at the same time without overwriting each other's axis.
    Transform* p = &t;
    auto comp = [axis](Vec3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return On(t, Tween::To(
                     [p, get, comp] {
                         Vec3 v = (p->*get)();
                         return comp(v);
                     },
                     [p, get, set, comp](float x) {
                         Vec3 v = (p->*get)();
                         comp(v) = x;
                         (p->*set)(v);
                     },
                     to, d));
}

Tween XYOf(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec2 to, float d) {
    Transform* p = &t;
    return On(t, Tween::To([p, get] { return (p->*get)().XY(); },
                           [p, get, set](Vec2 v) { (p->*set)(Vec3(v, (p->*get)().z)); }, to, d));
}

// Builds a tween whose value is a displacement from the start. `make` receives the start value,
// the loop step it may fill in and the core itself, and returns the function from progress to
// displacement. A negative duration becomes 0.
template <class V>
Tween Offset(Transform& t, std::function<V()> get, std::function<void(V)> set, float d,
             std::function<std::function<V(float)>(V, V&, detail::OffsetTween<V>&)> make) {
    auto core = std::make_shared<detail::OffsetTween<V>>();
    core->getter = std::move(get);
    core->setter = std::move(set);
    core->duration = std::max(0.0f, d);
    // The core owns makeOffset, so the lambda keeps a plain pointer; capturing the shared_ptr
    // would form a cycle and the core would never be freed.
    auto* raw = core.get();
    core->makeOffset = [raw, make = std::move(make)](V start, V& loopStep) {
        return make(start, loopStep, *raw);
    };
    return On(t, Tween::Start(core));
}

Tween PathOf(Transform& t, bool local, std::vector<Vec3> waypoints, float d, PathType type, PathSpeed speed) {
    Transform* p = &t;
    std::function<Vec3()> get = [p, local] { return local ? p->LocalPosition() : p->Position(); };
    std::function<void(Vec3)> set = [p, local](Vec3 v) {
        local ? p->SetLocalPosition(v) : p->SetPosition(v);
    };
    return Offset<Vec3>(t, get, set, d,
                        [waypoints = std::move(waypoints), type, speed](Vec3 start, Vec3& step,
                                                                        detail::OffsetTween<Vec3>& core) {
                            // The path begins at the start value. In a relative tween each
                            // waypoint is an offset from that start, not from the previous
                            // waypoint: start x 1 with waypoints 2 and 3 gives points 1, 3 and 4.
                            // The flag is read when this function runs, not when the shortcut is
                            // called.
                            std::vector<Vec3> points{start};
                            for (Vec3 w : waypoints)
                                points.push_back(core.relative ? start + w : w);
                            // The displacement of one whole pass, 3 in that example; it has to be
                            // taken before `points` is moved into the path.
                            step = points.back() - start;
                            TweenPath path(std::move(points), type, speed);
                            return [path, start](float e) { return path.At(e) - start; };
                        });
}

std::vector<Vec3> Flat(const std::vector<Vec2>& points, float z) {
    std::vector<Vec3> out;
    for (Vec2 v : points)
        out.emplace_back(v, z);
    return out;
}

Tween RotationOf(Transform& t, bool local, float degrees, float d, RotateMode mode) {
    Transform* p = &t;
    auto core = std::make_shared<detail::ValueTween<float>>();
    core->getter = [p, local] { return local ? p->LocalRotation() : p->Rotation(); };
    core->setter = [p, local](float r) { local ? p->SetLocalRotation(r) : p->SetRotation(r); };
    core->given = degrees;
    core->duration = std::max(0.0f, d);
    core->relative = mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd;
    // Fast turns by DeltaAngle rather than by the plain difference. From 350 to 10 with a
    // DeltaAngle of 20, the end becomes 370, so the value climbs through 360 instead of falling by
    // 340. A tween that is relative by then keeps its end unchanged.
    if (mode == RotateMode::Fast) {
        auto* raw = core.get();
        core->adjust = [raw](float& start, float& end) {
            if (!raw->relative) end = start + DeltaAngle(start, end);
        };
    }
    return On(t, Tween::Start(core));
}

/// A swing that starts toward +1, dies away linearly and is back at 0 at the end; the swings past the
/// start are scaled by `elasticity`.
float PunchWave(float e, float halfWaves, float elasticity) {
    // With 4 half waves, e 0.125 is the first peak: 1 * 0.875 = 0.875. At e 0.375 the sine is -1,
    // and elasticity 0.5 gives -1 * 0.5 * 0.625 = -0.3125.
    float w = std::sin(kPi * halfWaves * e);
    if (w < 0) w *= Clamp01(elasticity);
    return w * (1 - Clamp01(e));
}

float HalfWaves(int vibrato, float duration) {
    // A whole number of half waves brings the sine itself back to 0 at the end: vibrato 10 over
    // 0.25 s gives 2.5, rounded to 3. The minimum of 1 keeps very short punches from becoming
    // motionless.
    return std::max(1.0f, std::round(float(vibrato) * duration));
}

int ShakeSteps(int vibrato, float duration) {
    // Truncates to whole segments: vibrato 10 over 0.55 s gives 5. At least 2 are needed, because
    // only the points between the first and the last are displaced.
    return std::max(2, int(float(vibrato) * duration));
}

/// Offsets of a planar shake: random directions, each roughly opposite the last, fading when asked.
std::vector<Vec3> ShakePoints(int n, Vec3 strength, float randomness, bool fadeOut) {
    Random& rng = Engine::Get().GetRandom();
    // n segments need n + 1 points. The loop fills only 1 to n - 1, so the first and last keep a
    // zero offset and the shake begins and ends at the start value.
    std::vector<Vec3> pts(size_t(n) + 1);
    float angle = rng.Range(0.0f, 360.0f);
    for (int i = 1; i < n; ++i) {
        // Fading is linear: with n 5 the four displaced points get 0.8, 0.6, 0.4 and 0.2 of the
        // strength.
        float mag = fadeOut ? 1 - float(i) / float(n) : 1;
        // A half turn plus or minus `randomness`: at 90 the next direction lies 90 to 270 degrees
        // on from the last, at 0 it is exactly opposite.
        if (i > 1) angle += 180 + rng.Range(-randomness, randomness);
        float r = angle * kDeg2Rad;
        float side = i % 2 ? 1.0f : -1.0f;
        pts[size_t(i)] = Vec3(std::cos(r) * strength.x, std::sin(r) * strength.y, side * strength.z) * mag;
    }
    return pts;
}

template <class V> V Polyline(const std::vector<V>& pts, float e) {
    const float x = Clamp01(e) * float(pts.size() - 1);
    // At e 1, x is the last index; capping i at size - 2 keeps pts[i + 1] in range and makes the
    // fraction 1, which lands on the last point.
    const size_t i = std::min(size_t(x), pts.size() - 2);
    return pts[i] + (pts[i + 1] - pts[i]) * (x - float(i));
}

Tween ShakeVec3(Transform& t, bool scale, float d, Vec3 strength, int vibrato, float randomness,
                bool fadeOut) {
    Transform* p = &t;
    std::function<Vec3()> get = [p, scale] { return scale ? p->LocalScale() : p->LocalPosition(); };
    std::function<void(Vec3)> set = [p, scale](Vec3 v) {
        scale ? p->SetLocalScale(v) : p->SetLocalPosition(v);
    };
    const int n = ShakeSteps(vibrato, d);
    Tween tween = Offset<Vec3>(t, get, set, d, [=](Vec3, Vec3&, detail::OffsetTween<Vec3>&) {
        // The points are drawn when the core asks for its offset function, not when the shortcut
        // is called; `n` is already fixed by then.
        auto pts = ShakePoints(n, strength, randomness, fadeOut);
        return [pts](float e) { return Polyline(pts, e); };
    });
    // An unset ease would fall back to the default, OutQuad unless changed, and crowd the swings
    // toward the beginning.
    return tween.SetEase(Ease::Linear);
}

} // namespace

int Kill(const Object* target, bool complete) {
    return Engine::Get().Tweens().Kill(target, complete);
}
int Complete(const Object* target) {
    return Engine::Get().Tweens().Complete(target);
}
bool IsTweening(const Object* target) {
    return Engine::Get().Tweens().IsTweening(target);
}
int KillAll(bool complete) {
    return Engine::Get().Tweens().KillAll(complete);
}

Tween Move(Transform& t, Vec3 to, float d) {
    return Vec3Of(t, &Transform::Position, &Transform::SetPosition, to, d);
}
Tween Move(Transform& t, Vec2 to, float d) {
    return XYOf(t, &Transform::Position, &Transform::SetPosition, to, d);
}
Tween MoveX(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::Position, &Transform::SetPosition, 0, to, d);
}
Tween MoveY(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::Position, &Transform::SetPosition, 1, to, d);
}
Tween MoveZ(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::Position, &Transform::SetPosition, 2, to, d);
}
Tween LocalMove(Transform& t, Vec3 to, float d) {
    return Vec3Of(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, d);
}
Tween LocalMove(Transform& t, Vec2 to, float d) {
    return XYOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, d);
}
Tween LocalMoveX(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, d);
}
Tween LocalMoveY(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, d);
}
Tween LocalMoveZ(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, to, d);
}

Tween Path(Transform& t, std::vector<Vec3> waypoints, float d, PathType type, PathSpeed speed) {
    return PathOf(t, false, std::move(waypoints), d, type, speed);
}
Tween Path(Transform& t, const std::vector<Vec2>& waypoints, float d, PathType type, PathSpeed speed) {
    return PathOf(t, false, Flat(waypoints, t.Position().z), d, type, speed);
}
Tween LocalPath(Transform& t, std::vector<Vec3> waypoints, float d, PathType type, PathSpeed speed) {
    return PathOf(t, true, std::move(waypoints), d, type, speed);
}
Tween LocalPath(Transform& t, const std::vector<Vec2>& waypoints, float d, PathType type, PathSpeed speed) {
    return PathOf(t, true, Flat(waypoints, t.LocalPosition().z), d, type, speed);
}

Tween Rotate(Transform& t, float degrees, float d, RotateMode mode) {
    // Only LocalAxisAdd makes this act on the local rotation; the other modes use the world one.
    return RotationOf(t, mode == RotateMode::LocalAxisAdd, degrees, d, mode);
}
Tween LocalRotate(Transform& t, float degrees, float d, RotateMode mode) {
    // Only WorldAxisAdd switches to the world rotation, so with either Add mode Rotate and
    // LocalRotate do the same thing.
    return RotationOf(t, mode != RotateMode::WorldAxisAdd, degrees, d, mode);
}

Tween Scale(Transform& t, float to, float d) {
    return XYOf(t, &Transform::LocalScale, &Transform::SetLocalScale, {to, to}, d);
}
Tween Scale(Transform& t, Vec3 to, float d) {
    return Vec3Of(t, &Transform::LocalScale, &Transform::SetLocalScale, to, d);
}
Tween ScaleX(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::LocalScale, &Transform::SetLocalScale, 0, to, d);
}
Tween ScaleY(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::LocalScale, &Transform::SetLocalScale, 1, to, d);
}
Tween ScaleZ(Transform& t, float to, float d) {
    return AxisOf(t, &Transform::LocalScale, &Transform::SetLocalScale, 2, to, d);
}

Tween PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    Transform* p = &t;
    const float waves = HalfWaves(vibrato, d);
    return Offset<Vec3>(
               t, [p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, d,
               [=](Vec3, Vec3&, detail::OffsetTween<Vec3>&) {
                   // One wave scales all three axes, so the motion stays on the line along
                   // `punch`.
                   return [=](float e) { return punch * PunchWave(e, waves, elasticity); };
               })
        .SetEase(Ease::Linear);
}

Tween PunchRotation(Transform& t, float punch, float d, int vibrato, float elasticity) {
    Transform* p = &t;
    const float waves = HalfWaves(vibrato, d);
    return Offset<float>(
               t, [p] { return p->LocalRotation(); }, [p](float r) { p->SetLocalRotation(r); }, d,
               [=](float, float&, detail::OffsetTween<float>&) {
                   return [=](float e) { return punch * PunchWave(e, waves, elasticity); };
               })
        .SetEase(Ease::Linear);
}

Tween PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    Transform* p = &t;
    const float waves = HalfWaves(vibrato, d);
    return Offset<Vec3>(
               t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, d,
               [=](Vec3, Vec3&, detail::OffsetTween<Vec3>&) {
                   return [=](float e) { return punch * PunchWave(e, waves, elasticity); };
               })
        .SetEase(Ease::Linear);
}

Tween ShakePosition(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeVec3(t, false, d, strength, vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    // Zero strength in z leaves the depth unshaken.
    return ShakeVec3(t, false, d, {strength, strength, 0}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeVec3(t, true, d, strength, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeVec3(t, true, d, {strength, strength, 0}, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform& t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    Transform* p = &t;
    const int n = ShakeSteps(vibrato, d);
    return Offset<float>(
               t, [p] { return p->LocalRotation(); }, [p](float r) { p->SetLocalRotation(r); }, d,
               [=](float, float&, detail::OffsetTween<float>&) {
                   Random& rng = Engine::Get().GetRandom();
                   std::vector<float> pts(size_t(n) + 1, 0.0f);
                   for (int i = 1; i < n; ++i) {
                       float mag = fadeOut ? 1 - float(i) / float(n) : 1;
                       // Jitter only shrinks a swing: randomness 90 gives a factor from 0.75 to 1,
                       // 180 one from 0.5 to 1. Without the clamp, large values could make the
                       // factor negative and flip the swing.
                       float jitter = 1 - rng.Range(0.0f, Clamp(randomness, 0, 180) / 180.0f) * 0.5f;
                       pts[size_t(i)] = (i % 2 ? 1.0f : -1.0f) * strength * mag * jitter;
                   }
                   return [pts](float e) { return Polyline(pts, e); };
               })
        .SetEase(Ease::Linear);
}

} // namespace eng::tw
