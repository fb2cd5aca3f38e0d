#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/Events.h"

namespace eng {
class Registry;
class Text;
} // namespace eng

namespace vr {

/// The in-room screen's title: the placed room's name, taken when the room is placed.
class RoomNameLabel : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameEvent(const OnLevelLoadedEvent& e);

private:
    eng::Ref<eng::Text> _label;
};

} // namespace vr
