#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

/// Room 41's plank nailed across the exit: a tap with the axe selected sends the axe at it.
class Level041Plank : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> axeEntity;
    /// The axe animation's trigger that swings the axe at this plank.
    std::string trigger;
    eng::Ref<eng::Animator> axeAnimator;
    eng::Ref<GameManager> gameManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// A plank whose trigger the axe does not know could never be broken.
    void CheckTrigger(std::vector<std::string>& problems) const;

private:
    static constexpr const char* AXE_IDLE_STATE = "Idle";
};

} // namespace vr
