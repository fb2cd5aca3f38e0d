#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace eng {
class Registry;
}

namespace vr {

/// One of the two portals of a wide room: a tap slides the view to the other half.
class ClassicPortal : public eng::Component, public eng::IPointerClickHandler {
public:
    bool leftPortal = false;
    eng::Ref<eng::GameObject> room;
    eng::Vec3 leftPosition;
    eng::Vec3 rightPosition;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Slides the room to the other half.
    void Go();
};

} // namespace vr
