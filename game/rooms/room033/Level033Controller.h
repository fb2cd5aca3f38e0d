#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level033MiniController;

/// Room 33's card table on the wall: the first tap brings up the card panel.
class Level033Controller : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Level033MiniController> controller;
    std::shared_ptr<eng::AudioClip> beginSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Brings up the card panel, once.
    void OpenGame();

private:
    bool _opened = false;
};

} // namespace vr
