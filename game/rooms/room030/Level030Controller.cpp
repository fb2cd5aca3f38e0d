/*
 * Checks a colour order one entry at a time. EnterPasswordCharacter appends to currentPassword and
 * compares it with validPassword: a matching start is kept, a mismatch clears it, and the full
 * match opens the exit. The lamps are redrawn from the length of currentPassword after each
 * accepted or rejected entry, so they hold no state of their own.
 */
#include "game/rooms/room030/Level030Controller.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/shell/Events.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level030Controller::Register(eng::Registry& r) {
    r.Add<Level030Controller>("Level030Controller")
        .Field("validPassword", &Level030Controller::validPassword)
        .Field("currentPassword", &Level030Controller::currentPassword)
        .Field("combinationAnimator", &Level030Controller::combinationAnimator)
        .Field("audioManager", &Level030Controller::audioManager)
        .Field("errorSound", &Level030Controller::errorSound)
        .Field("successSound", &Level030Controller::successSound)
        .Field("controller", &Level030Controller::controller)
        .Field("progressLights", &Level030Controller::progressLights)
        .Method("EnterPasswordCharacter", &Level030Controller::EnterPasswordCharacter);
}

void Level030Controller::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    // Brings the lamps in line with currentPassword, which is a registered field and may not be
    // empty at this point.
    ShowProgress();
}

void Level030Controller::OnPointerClick(eng::PointerEventData&) {
    if (_done) return;
    if (combinationAnimator) combinationAnimator->SetTrigger("Show");
}

void Level030Controller::EnterPasswordCharacter(const std::string& c) {
    // The room's own flag turns at once; the room controller's only once the leaves have slid, and a button
    // pressed in that second must neither add to the finished order nor open the exit again.
    if (_done || (controller && (controller->IsOpening() || controller->isRoomOpened()))) return;
    currentPassword += c;
    if (currentPassword.size() != validPassword.size()) {
        // Compares only as much of the valid order as has been entered. For "abc", "ab" matches
        // the start and stays, while "ac" is cleared on its second entry. The wrong entry is
        // cleared too and does not begin a new order.
        if (validPassword.compare(0, currentPassword.size(), currentPassword) != 0) ResetPassword();
        ShowProgress();
        return;
    }
    // Reached when the lengths agree, so a wrong last colour, such as "abd" for "abc", is caught
    // here.
    if (currentPassword != validPassword) {
        ResetPassword();
        ShowProgress();
        return;
    }
    // Set before OpenRoom, so IsSolved already holds for the buttons while the exit is opening.
    _done = true;
    ShowProgress();
    if (audioManager) audioManager->PlaySound(successSound);
    if (controller) controller->OpenRoom();
}

void Level030Controller::ResetPassword() {
    currentPassword.clear();
    if (audioManager) audioManager->PlaySound(errorSound);
    Publish(ShakeSceneEvent(0));
}

void Level030Controller::ShowProgress() {
    // Length 2 lights lamps 0 and 1 and hides the rest; length 0 hides them all. Length is counted
    // in characters, so one lamp per colour needs one-character colours.
    for (size_t i = 0; i < progressLights.size(); ++i)
        if (progressLights[i]) progressLights[i]->SetActive(i < currentPassword.size());
}

} // namespace vr
