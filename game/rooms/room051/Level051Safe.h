#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 51's wall safe with a code lock: a tap brings up the code keypad, and the right code opens the door
/// on the key card inside. It opens once; the open safe takes no more taps.
class Level051Safe : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> safeClosed;
    eng::Ref<eng::GameObject> safeOpened;
    /// The door swinging open, played as the keypad slides away.
    std::shared_ptr<eng::AudioClip> openSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The keypad took the code: shows the open safe and puts the keypad away; the door opens only once.
    void OpenSafe();
    /// Whether the safe stands open.
    bool Opened() const { return _opened; }

private:
    eng::Ref<LevelKeyboardController> _keyboard;
    bool _opened = false;
};

} // namespace vr
