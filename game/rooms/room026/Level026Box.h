#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 26's first-aid box on the wall: a tap opens it and shows the pills inside.
class Level026Box : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> boxOpened;
    eng::Ref<eng::GameObject> pills;
    std::shared_ptr<eng::AudioClip> openSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Opens the box: the open box and the pills show, the closed box goes.
    void Open();
};

} // namespace vr
