#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 29's lever in the cellar: pulled down, it works the exit's doors.
class Level029Lever : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> openSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Pulls the lever down, once.
    void Pull();
    /// The lever is down (called at the end of its animation): opens the exit.
    void OpenRoom();

private:
    bool _pulled = false;
};

} // namespace vr
