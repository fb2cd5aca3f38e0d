#pragma once
#include "engine/core/Component.h"
#include "engine/data/CallbackList.h"
#include "engine/input/PointerEvents.h"

namespace eng {
class Registry;
class Animator;
} // namespace eng

namespace vr {

class Entity;
class GameManager;

/// One half of room 3's exit door, pried open with the scrap; the scrap stays selected for the other half.
///
/// The half named "DoorLeft" sets the trigger "OpenLeftDoor" on the room's animator, any other
/// "OpenRightDoor".
class Level003Door : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::Animator> animator;
    eng::Ref<GameManager> gameManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Uses the selected item: only the scrap opens this half; anything else does nothing.
    void UseScrap();

    /// The callbacks run when the scrap opens this half.
    eng::CallbackList& OnScrapUsed() { return _onScrapUsed; }

private:
    eng::CallbackList _onScrapUsed;
};

} // namespace vr
