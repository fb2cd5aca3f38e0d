/*
 * Follows a ray through the physics world, bouncing it off mirrors, and draws the path as a row of
 * stretched sprites. Start makes one bar for each segment the path may have; Draw then traces
 * afresh and lays the bars along the result, once in Start and again on each LateUpdate. Trace and
 * Reflect are static and touch no component state, so they can be used without a beam object.
 * `_path` is only a buffer between Trace and the drawing, kept to reuse its memory.
 */
#include "app/DemoBeam.h"

#include "engine/app/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <string>

namespace vr {

namespace {

/// How far along the reflected beam the next cast starts, so it does not meet the same face again.
constexpr float kNudge = 1e-3f;
// Room for more than one hit, because the first may be the mirror the beam has just left, which
// Trace passes over.
constexpr int kHitsPerCast = 4;

// Builds a field reader that turns a list of layer names into a bit mask, one bit per name. The
// member is written only after each name is recognised, so a bad entry leaves the old mask; an
// empty list gives 0.
template <class T> auto LayerMaskField(uint32_t T::*member) {
    return [member](T& c, const eng::Json& j, eng::FieldContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected an array of layer names");
        uint32_t mask = 0;
        for (auto& n : j) {
            int layer = n.is_string() ? eng::Layers::FromName(n.get<std::string>()) : -1;
            if (layer < 0) return ctx.Error("unknown layer " + n.dump());
            mask |= eng::Layers::Mask(layer);
        }
        c.*member = mask;
    };
}

} // namespace

void DemoBeam::Register(eng::Registry& r) {
    r.Add<DemoBeam>("DemoBeam")
        .Field("barPicture", &DemoBeam::_barPicture)
        .Field("glow", &DemoBeam::_glow)
        .Field("maxLength", &DemoBeam::_maxLength)
        .Field("maxBounces", &DemoBeam::_maxBounces)
        .Field("sortingLayer", &DemoBeam::_sortingLayer)
        .Custom("mirrorMask", eng::FieldKind::Array, LayerMaskField(&DemoBeam::_mirrorMask))
        .Custom("stopMask", eng::FieldKind::Array, LayerMaskField(&DemoBeam::_stopMask));
}

// For example, d = (1, -1) falling on a floor with n = (0, 1) has d.n = -1 and comes out as (1,
// 1).
eng::Vec2 DemoBeam::Reflect(eng::Vec2 d, eng::Vec2 n) {
    return d - n * (2 * d.Dot(n));
}

void DemoBeam::Trace(eng::PhysicsWorld& world, eng::Vec2 origin, eng::Vec2 direction, float maxLength,
                     int maxBounces, uint32_t mirrorMask, uint32_t stopMask, Path& out) {
    out.points.clear();
    out.stopped = false;
    out.points.push_back(origin);
    eng::Vec2 p = origin, d = direction.Normalized();
    float left = maxLength;
    // Without a direction or any length the path is just its origin, which makes zero segments and
    // leaves `stopped` false.
    if (d == eng::Vec2{} || left <= 0) return;
    const eng::Collider2D* leaving = nullptr;
    for (int bounces = 0;; ++bounces) {
        eng::RaycastHit2D hits[kHitsPerCast];
        int n = world.Raycast(p, d, left, mirrorMask | stopMask, hits, kHitsPerCast);
        const eng::RaycastHit2D* hit = nullptr;
        // The collider just left counts again only beyond the nudge distance, so the beam doesn't
        // bounce twice on one face but can still meet another part of the same collider. The first
        // hit that qualifies is taken, which counts on the hits being sorted nearest first.
        for (int i = 0; i < n && !hit; ++i)
            if (hits[i].collider.Get() != leaving || hits[i].distance > kNudge) hit = &hits[i];
        if (!hit) {
            out.points.push_back(p + d * left);
            return;
        }
        out.points.push_back(hit->point);
        eng::GameObject* go = hit->gameObject.Get();
        bool mirror = go && eng::Layers::InMask(go->Layer(), mirrorMask);
        // With maxBounces at 4, the fifth collider met ends the beam even if it is a mirror, and
        // `stopped` is set just as for a wall. The path then has five segments.
        if (!mirror || bounces == maxBounces || hit->distance <= 0) {
            out.stopped = true;
            return;
        }
        eng::Vec2 normal = hit->normal.Normalized();
        if (normal.Dot(d) > 0) normal = -normal;
        left -= hit->distance;
        d = Reflect(d, normal).Normalized();
        p = hit->point + d * kNudge;
        leaving = hit->collider.Get();
        // Length used up exactly at a mirror ends the path at the point already added, with
        // `stopped` still false.
        if (left <= 0) return;
    }
}

void DemoBeam::Start() {
    // One bar per segment the beam can have, made once and reused every frame.
    eng::Scene& scene = eng::Engine::Get().GetScene();
    // Four bounces make five segments, so five bars and six points; a negative setting still gets
    // one bar.
    int count = std::max(_maxBounces, 0) + 1;
    _bars.reserve(size_t(count));
    _path.points.reserve(size_t(count) + 1);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = scene.CreateObject("Bar" + std::to_string(i), &GetTransform());
        go->SetLayer(GetGameObject().Layer());
        auto* bar = go->AddComponent<eng::SpriteRenderer>();
        bar->SetPicture(_barPicture);
        bar->SetSortingLayerName(_sortingLayer);
        bar->SetEnabled(false);
        _bars.emplace_back(bar);
    }
    Draw();
}

void DemoBeam::LateUpdate() {
    Draw();
}

void DemoBeam::Draw() {
    eng::Transform& t = GetTransform();
    float angle = t.Rotation() * eng::kDeg2Rad;
    eng::Vec3 from = t.Position();
    Trace(eng::Engine::Get().Physics(), {from.x, from.y}, {std::cos(angle), std::sin(angle)}, _maxLength,
          _maxBounces, _mirrorMask, _stopMask, _path);
    // Trace puts the origin in first, so there is at least one point and this unsigned subtraction
    // can't wrap.
    size_t segments = _path.points.size() - 1;
    for (size_t i = 0; i < _bars.size(); ++i) {
        eng::SpriteRenderer* bar = _bars[i].Get();
        if (!bar) continue;
        bool used = i < segments;
        bar->SetEnabled(used);
        if (!used) continue;
        eng::Vec2 a = _path.points[i], b = _path.points[i + 1], ab = b - a;
        eng::Transform& bt = bar->GetTransform();
        bt.SetPosition({a.x, a.y, from.z});
        bt.SetRotation(std::atan2(ab.y, ab.x) * eng::kRad2Deg);
        // The bar starts at `a` and is scaled by the segment's length, so it covers the segment
        // only if the picture is one unit long with its pivot at the left end. From (0, 0) to (3,
        // 4) it is turned about 53 degrees and scaled to 5.
        bt.SetLocalScale({ab.Length(), 1, 1});
    }
    if (eng::Transform* glow = _glow.Get()) {
        eng::Vec2 end = _path.points.back();
        glow->SetPosition({end.x, end.y, glow->Position().z});
        glow->GetGameObject().SetActive(_path.stopped);
    }
}

} // namespace vr
