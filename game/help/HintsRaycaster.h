#pragma once
#include "engine/input/Raycaster.h"

namespace eng {
class Registry;
}

namespace vr {

/// The pointer caster of the hints camera: while a hint with masks is shown it swallows every touch outside
/// the masks, so only the spot the hint points at can be touched.
///
/// It ranks below the screens' canvases (the inventory bar and the buttons keep working) and above the
/// world caster; a touch it takes counts as over a user-interface element, so a room's own touch dispatcher
/// skips it as well.
class HintsRaycaster : public eng::Raycaster {
public:
    /// Above the world caster, below every canvas.
    static constexpr int PRIORITY = 0;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// Nothing while no mask is registered or when a mask holds the point; else one hit on the hints
    /// controller's object, which handles no pointer events.
    void Raycast(const eng::PointerEventData& e, std::vector<eng::RaycastResult>& out) override;
    int Priority() const override { return PRIORITY; }
    bool IsUI() const override { return true; }
    eng::Camera* EventCamera() const override;

private:
    eng::Ref<eng::Camera> _camera;
};

} // namespace vr
