/*
 * Turns the first contact with the button's trigger area into a lasting on state and has the
 * room's controller check its buttons again. The controller reads isOn from the buttons in its
 * list, so this flag is what counts towards the exit.
 */
#include "game/rooms/room010/Level010Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room010/Level010Controller.h"
#include "game/shell/Events.h"

namespace vr {

void Level010Button::Register(eng::Registry& r) {
    r.Add<Level010Button>("Level010Button")
        .Field("greenButtonDrawable", &Level010Button::greenButtonDrawable)
        .Field("controller", &Level010Button::controller)
        .Field("switchSound", &Level010Button::switchSound);
}

void Level010Button::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level010Button::OnTriggerEnter2D(eng::Collider2D&) {
    SwitchOn();
}

void Level010Button::SwitchOn() {
    if (isOn) return;
    // Must come before CheckLevel below, which reads this flag as well: set afterwards, the last
    // button pressed would still count as off and the exit would stay shut.
    isOn = true;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>(); sprite && greenButtonDrawable)
        sprite->SetPicture(greenButtonDrawable);
    if (controller) controller->CheckLevel();
    if (audioManager) audioManager->PlaySound(switchSound);
    Publish(ShakeSceneEvent(0));
}

} // namespace vr
