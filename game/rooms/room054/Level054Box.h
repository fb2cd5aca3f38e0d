#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level054Handle;

/// Room 54's box in the wall, found behind the picture: a tap brings up its lamp ring and handle.
class Level054Box : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Level054Handle> handle;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;

private:
    static constexpr float SHOW_SECONDS = 0.5f;
};

} // namespace vr
