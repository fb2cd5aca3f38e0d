#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class LevelController;
class AudioManager;

/// Room 1's big button: pressing it lights it up and opens the exit.
class Level001Button : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> light;
    eng::Ref<LevelController> levelController;
    std::shared_ptr<eng::AudioClip> onClickSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Lights the button and opens the exit; does nothing once the room is open.
    void OpenDoors();
};

} // namespace vr
