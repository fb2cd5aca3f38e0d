#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <vector>

namespace eng {

class Camera;

/// A pointer-event caster: finds the objects under a pointer for the event system.
///
/// The event system asks every enabled caster, highest Priority() first, and sends the pointer to the
/// first result. User-interface casters rank by their canvas sort order above the world caster.
class Raycaster : public Component {
public:
    /// Appends the objects under `e.position`, front-most first.
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) = 0;
    /// Higher is asked first.
    virtual int Priority() const { return 0; }
    /// True for casters of user-interface canvases (what "is the pointer over a UI element" asks).
    virtual bool IsUI() const { return false; }
    virtual Camera* EventCamera() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled caster, in the order they were enabled.
    static const std::vector<Raycaster*>& All();
};

} // namespace eng
