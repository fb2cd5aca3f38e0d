#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class Registry;
class PhysicsWorld;
class Picture;
class SpriteRenderer;
} // namespace eng

namespace vr {

/// A light beam from its object along its local x axis: bounces off mirrors, stops on anything else it sees,
/// and is drawn as stretched bars (made once, reused every frame) with a glow where it ends.
class DemoBeam : public eng::Component {
public:
    /// The traced path: `points[0]` is the origin, each later point a bounce or the end.
    struct Path {
        std::vector<eng::Vec2> points;
        /// True when the beam ended on a collider, false when it ran out of length or bounces.
        bool stopped = false;
    };

    static void Register(eng::Registry& r);

    /// The direction `d` reflected about the unit normal `n`: d - 2 (d.n) n.
    static eng::Vec2 Reflect(eng::Vec2 d, eng::Vec2 n);
    /// Traces a beam through `world`: colliders on `mirrorMask` reflect it, others on `stopMask` end it; at
    /// most `maxBounces` reflections and `maxLength` units in all. `out.points` keeps its capacity between
    /// calls.
    static void Trace(eng::PhysicsWorld& world, eng::Vec2 origin, eng::Vec2 direction, float maxLength,
                      int maxBounces, uint32_t mirrorMask, uint32_t stopMask, Path& out);

    void Start() override;
    void LateUpdate() override;

private:
    void Draw();

    std::shared_ptr<eng::Picture> _barPicture;
    eng::Ref<eng::Transform> _glow;
    float _maxLength = 12;
    int _maxBounces = 4;
    std::string _sortingLayer = "Foreground";
    uint32_t _mirrorMask = 0;
    uint32_t _stopMask = 0;
    Path _path;
    std::vector<eng::Ref<eng::SpriteRenderer>> _bars;
};

} // namespace vr
