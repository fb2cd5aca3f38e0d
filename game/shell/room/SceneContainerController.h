#pragma once
#include "engine/core/Component.h"
#include "game/shell/Events.h"

namespace eng {
class Registry;
}

namespace vr {

/// On the container of the game view: shakes it when a room asks for a scene shake.
class SceneContainerController : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(const ShakeSceneEvent& e);
};

} // namespace vr
