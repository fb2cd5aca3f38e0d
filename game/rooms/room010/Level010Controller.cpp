/*
 * Keeps one gravity flag and carries it over to the lever, its label, and the box's body, drag
 * component and animator. Start and Toggle both end in Apply, which derives everything from isOn
 * alone. The buttons report the other way: a button calls CheckLevel as it latches, and the exit
 * opens when the whole list is on.
 */
#include "game/rooms/room010/Level010Controller.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room010/Level010Box.h"
#include "game/rooms/room010/Level010Button.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>

namespace vr {

void Level010Controller::Register(eng::Registry& r) {
    r.Add<Level010Controller>("Level010Controller")
        .Field("onDrawable", &Level010Controller::onDrawable)
        .Field("offDrawable", &Level010Controller::offDrawable)
        .Field("leverOn", &Level010Controller::leverOn)
        .Field("leverOff", &Level010Controller::leverOff)
        .Field("labelRenderer", &Level010Controller::labelRenderer)
        .Field("boxRigidbody", &Level010Controller::boxRigidbody)
        .Field("boxController", &Level010Controller::boxController)
        .Field("buttons", &Level010Controller::buttons)
        .Field("controller", &Level010Controller::controller)
        .Field("boxAnimator", &Level010Controller::boxAnimator)
        .Field("switchSound", &Level010Controller::switchSound);
}

void Level010Controller::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    // The room begins with gravity on, and Apply brings the lever and the box in line with that
    // before the first tap.
    isOn = true;
    Apply();
}

void Level010Controller::OnPointerClick(eng::PointerEventData&) {
    Toggle();
}

void Level010Controller::Toggle() {
    isOn = !isOn;
    Apply();
}

void Level010Controller::Apply() {
    if (audioManager) audioManager->PlaySound(switchSound);
    if (labelRenderer) labelRenderer->SetPicture(isOn ? onDrawable : offDrawable);
    if (leverOn) leverOn->SetActive(isOn);
    if (leverOff) leverOff->SetActive(!isOn);
    if (boxRigidbody) {
        // Only the sign changes, so the box falls up as fast as it falls down.
        boxRigidbody->gravityScale = isOn ? 1.0f : -1.0f;
        // Level010Box::Hold may have left the body kinematic, and gravity does not move a
        // kinematic body, so it is made dynamic before it has to rise.
        if (!isOn) boxRigidbody->SetDynamic();
        // A box lying still sleeps; it must notice the new gravity.
        boxRigidbody->WakeUp();
    }
    // The box's drag component is on exactly while gravity is off, which keeps a box on the floor
    // from being slid.
    if (boxController) boxController->SetEnabled(!isOn);
    if (boxAnimator) boxAnimator->SetBool("Gravity", isOn);
}

void Level010Controller::CheckLevel() {
    if (!controller || controller->isRoomOpened() || controller->IsOpening()) return;
    // An unset reference in the list counts as a button that is off and keeps the exit shut,
    // whereas an empty list passes, since all_of is true for no elements.
    bool all = std::all_of(buttons.begin(), buttons.end(),
                           [](const eng::Ref<Level010Button>& b) { return b && b->isOn; });
    if (all) controller->OpenRoom();
}

} // namespace vr
