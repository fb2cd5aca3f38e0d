#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level045Field;

/// One of the four arrows round room 45's marker: a tap slides the marker its way.
class Level045Control : public eng::Component, public eng::IPointerClickHandler {
public:
    int direction = 0;
    eng::Ref<Level045Field> field;
    std::shared_ptr<eng::AudioClip> moveSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Slides the marker this arrow's way, with the move sound; a solved board ignores it.
    void Push();
};

} // namespace vr
