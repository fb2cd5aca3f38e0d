/*
 * Decides what a tap on the exit button does from the unlocked flag, which the cable component
 * sets. With the flag set, the tap plays the success sound, opens the room through the controller
 * and shows the lit sprite, and _pressed refuses later taps. Without it, the tap plays the error
 * sound and fades the red lamp up and down, while _blinking and the disabled collider hold off
 * further taps until the fade ends.
 */
#include "game/rooms/room053/Level053Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level053Button::Register(eng::Registry& r) {
    r.Add<Level053Button>("Level053Button")
        .Field("buttonOn", &Level053Button::buttonOn)
        .Field("redLight", &Level053Button::redLight)
        .Field("controller", &Level053Button::controller)
        .Field("unlocked", &Level053Button::unlocked)
        .Field("errorSound", &Level053Button::errorSound)
        .Field("successSound", &Level053Button::successSound);
}

void Level053Button::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    _collider = GetComponent<eng::Collider2D>();
}

void Level053Button::SetTappable(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void Level053Button::OnPointerClick(eng::PointerEventData&) {
    if (_pressed || _blinking) return;
    if (controller && (controller->IsOpening() || controller->isRoomOpened())) return;
    if (unlocked) {
        _pressed = true;
        if (audioManager && successSound) audioManager->PlaySound(successSound);
        SetTappable(false);
        if (controller) controller->OpenRoom();
        if (buttonOn) {
            buttonOn->GetGameObject().SetActive(true);
            buttonOn->SetEnabled(true);
        }
        return;
    }
    _blinking = true;
    if (audioManager && errorSound) audioManager->PlaySound(errorSound);
    SetTappable(false);
    eng::Ref<Level053Button> self = this;
    // This ends a refused tap, whether the second fade or the code below calls it. The Ref is
    // tested first because the button may be gone by the time a fade completes.
    auto again = [self] {
        if (!self) return;
        self->_blinking = false;
        if (!self->_pressed) self->SetTappable(true);
    };
    // Without a lamp there is no fade to wait for, so the button is released at once; otherwise
    // _blinking would stay set and block every later tap.
    if (!redLight) {
        again();
        return;
    }
    eng::Ref<eng::SpriteRenderer> light = redLight;
    // The fade up and the fade down take 0.5 s each, so a refused tap holds the button for about 1
    // s. If the lamp disappears in between, the button is still released.
    eng::tw::Fade(*redLight, 1, BLINK_SECONDS).OnComplete([light, again] {
        if (light)
            eng::tw::Fade(*light, 0, BLINK_SECONDS).OnComplete(again);
        else
            again();
    });
}

} // namespace vr
