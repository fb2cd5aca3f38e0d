#pragma once
#include "engine/physics/ContactHandler2D.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level068Controller;

/// The chute's opening in room 68: whatever falls into its trigger area is handed to the controller.
class Level068HitDetector : public eng::Component, public eng::ITriggerHandler2D {
public:
    eng::Ref<Level068Controller> controller;

    static void Register(eng::Registry& r);

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

} // namespace vr
