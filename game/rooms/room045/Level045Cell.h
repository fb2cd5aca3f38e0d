#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level045Field;

/// One cell of room 45's board; its picture shows its state.
class Level045Cell : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Level045Field> field;
    int state = 0;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;

    int GetState() const { return state; }
    /// Stores the state and shows its picture.
    void SetState(int s);
};

} // namespace vr
