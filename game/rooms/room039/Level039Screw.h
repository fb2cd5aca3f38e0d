#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level039Lock;

/// Room 39's screw holding one end of a lock: the screwdriver turns it out, and the screwdriver stays.
class Level039Screw : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> keyEntity;
    eng::Ref<eng::GameObject> keyView;
    eng::Ref<eng::Animator> keyViewAnimator;
    eng::Ref<Level039Lock> lockController;
    eng::Ref<GameManager> gameManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// The screw is out: its lock has one screw fewer.
    void OnRemoved();

private:
    bool _removed = false;
};

} // namespace vr
