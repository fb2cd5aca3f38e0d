#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 55's empty gun on the shelf: the cartridges load it, and the loaded gun lies there to be picked up.
class Level055Gun : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<Entity> armedGunEntity;
    eng::Ref<GameManager> gameManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
