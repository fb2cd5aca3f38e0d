#pragma once
#include "engine/core/Layers.h"
#include "engine/input/Raycaster.h"

#include <array>
#include <cstdint>
#include <limits>

namespace eng {

class Registry;
class Collider2D;

/// The world's pointer-event caster, on a camera: the 2D colliders under the pointer on the layers of
/// `eventMask`, front-most first, leaving out those in a TouchGroup that takes no touches.
///
/// Front-most means drawn in front: the object's sprite (or other drawable) by sorting layer, then order in
/// layer, then nearer the camera (smaller z), then the order the physics query reports. It ranks below every
/// user-interface caster, so anything on a canvas under the pointer blocks the world.
class Physics2DRaycaster : public Raycaster {
public:
    /// Layers whose colliders receive pointer events; rooms lock themselves by narrowing it.
    uint32_t eventMask = Layers::Everything;
    /// Most colliders reported under one point.
    static constexpr int kMaxHits = 32;

    static void Register(Registry& r);

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override;
    int Priority() const override { return std::numeric_limits<int>::min(); }
    /// The camera on this object, else the main camera.
    Camera* EventCamera() const override;

private:
    std::array<Collider2D*, kMaxHits> _hits{};
};

} // namespace eng
