#pragma once
#include "game/rooms/RoomComponent.h"

namespace eng {
class GameObject;
} // namespace eng

namespace vr {

/// Room 52's open box: a tap brings up the board of holes, once.
class Level052BoxOpened : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float SHOW_SECONDS = 1.0f;

    eng::Ref<eng::GameObject> field;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Grows the board to its full size and stops taking taps.
    void ShowField();
};

} // namespace vr
