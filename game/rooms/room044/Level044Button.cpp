/*
 * Sends the button's value to the live code lock on a tap, then plays a sound and shakes the
 * parent transform. Without a live lock a tap does nothing.
 */
#include "game/rooms/room044/Level044Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room044/Level044Controller.h"

namespace vr {

void Level044Button::Register(eng::Registry& r) {
    r.Add<Level044Button>("Level044Button")
        .Field("value", &Level044Button::value)
        .Field("tapSound", &Level044Button::tapSound);
}

void Level044Button::OnPointerClick(eng::PointerEventData&) {
    // Once the code is in, the buttons neither click nor wobble.
    Level044Controller* lock = Level044Controller::Instance();
    if (!lock || lock->complete) return;
    // complete was tested before this call, so the press that finishes the code still clicks and
    // wobbles.
    lock->EnterCharacter(value);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(tapSound);
    eng::Transform* cap = GetTransform().Parent();
    if (!cap) return;
    // Finishes a shake still running, so a quick second tap does not start from a half-shaken
    // scale.
    eng::tw::Complete(cap);
    eng::tw::ShakeScale(*cap, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS);
}

} // namespace vr
