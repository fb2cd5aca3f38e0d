/*
 * Turns a press and release into one entry for the controller. Pressing shrinks the button and
 * clicks; releasing restores its scale and, if the pointer is still over it, passes on its colour.
 * The _pressed flag ties the two together, so a release counts only after an accepted press.
 */
#include "game/rooms/room030/Level030Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room030/Level030Controller.h"

namespace vr {

void Level030Button::Register(eng::Registry& r) {
    r.Add<Level030Button>("Level030Button")
        .Field("normalScale", &Level030Button::normalScale)
        .Field("downScale", &Level030Button::downScale)
        .Field("color", &Level030Button::color)
        .Field("controller", &Level030Button::controller)
        .Field("audioManager", &Level030Button::audioManager)
        .Field("touchSound", &Level030Button::touchSound);
}

void Level030Button::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level030Button::OnPointerDown(eng::PointerEventData&) {
    // Once the order is in, the buttons no longer sink or click.
    if (controller && controller->IsSolved()) return;
    _pressed = true;
    // Stops the scale tween still running from a quick earlier release; otherwise two tweens would
    // pull the same scale in different directions.
    eng::tw::Kill(&GetTransform());
    eng::tw::Scale(GetTransform(), downScale, PRESS_SECONDS);
    if (audioManager) audioManager->PlaySound(touchSound);
}

void Level030Button::OnPointerUp(eng::PointerEventData& e) {
    // A press refused because the order was solved leaves the flag false, so its release does
    // nothing either.
    if (!_pressed) return;
    _pressed = false;
    // Solved or not, a button that went down comes back up; only the entry itself is left to the
    // controller to refuse.
    eng::tw::Kill(&GetTransform());
    eng::tw::Scale(GetTransform(), normalScale, PRESS_SECONDS);
    // A finger that slid off the button before letting go takes the press back.
    if (controller && ReleasedOverButton(e)) controller->EnterPasswordCharacter(color);
}

bool Level030Button::ReleasedOverButton(const eng::PointerEventData& e) const {
    // The object under the pointer at release may be a child of the button, so the hierarchy is
    // tested; over empty space it is null and the press is dropped.
    eng::GameObject* hit = e.pointerCurrentRaycast.gameObject.Get();
    return hit && hit->GetTransform().IsChildOf(&GetTransform());
}

} // namespace vr
