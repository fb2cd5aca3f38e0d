#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Registry;
class GameObject;
class Toggle;
} // namespace eng

namespace vr {

class GameManager;

/// One on/off switch for sound effects or for music: it starts from the stored setting, shows its on or
/// off picture and stores and applies every change.
class Switcher : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    /// Shows the state of the toggle, stores it and applies both audio settings (the toggle's change calls
    /// it).
    void UpdateState();

    eng::Ref<eng::GameObject> stateOn;
    eng::Ref<eng::GameObject> stateOff;
    /// True: sound effects ("AUDIO_SOUND_STATE"); false: music ("AUDIO_MUSIC_STATE").
    bool soundControl = true;
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<GameManager> gameManager;
};

} // namespace vr
