/*
 * Collects characters in currentPassword and judges them after each one: the entry waits, succeeds
 * or fails. Success sets complete and opens the room, and from then on further input is ignored;
 * failure clears the entry. One controller at a time holds a shared slot, which Awake claims,
 * Instance reads and OnDestroy gives back. CheckButtons separately reports a code that the buttons
 * below this object could not enter.
 */
#include "game/rooms/room044/Level044Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room044/Level044Button.h"
#include "game/shell/Events.h"
#include "game/shell/room/LevelController.h"

#include <fmt/format.h>

namespace vr {

namespace {
eng::Ref<Level044Controller>& Level044ControllerSlot() {
    static eng::Ref<Level044Controller> instance;
    return instance;
}
} // namespace

void Level044Controller::Register(eng::Registry& r) {
    r.Add<Level044Controller>("Level044Controller")
        .Field("validPassword", &Level044Controller::validPassword)
        .Field("currentPassword", &Level044Controller::currentPassword)
        .Field("complete", &Level044Controller::complete)
        .Field("errorSound", &Level044Controller::errorSound)
        .Field("successSound", &Level044Controller::successSound)
        .Method("EnterCharacter", &Level044Controller::EnterCharacter)
        .Method("ClearPassword", &Level044Controller::ClearPassword)
        .Check(&Level044Controller::CheckButtons);
}

bool Level044Controller::Live() const {
    return !IsDestroying() && !GetGameObject().IsDestroying();
}

Level044Controller* Level044Controller::Instance() {
    // A room being left is marked for destruction a frame before it goes: its controller no longer counts.
    Level044Controller* c = Level044ControllerSlot().Get();
    return c && c->Live() ? c : nullptr;
}

void Level044Controller::Awake() {
    // Instance also returns null for a holder being destroyed, so the next room's controller can
    // take the slot before the old one is gone.
    if (!Instance()) Level044ControllerSlot() = this;
}

void Level044Controller::OnDestroy() {
    // Only the holder empties the slot; an old controller destroyed late would otherwise wipe out
    // its successor's claim.
    if (Level044ControllerSlot().Get() == this) Level044ControllerSlot().Reset();
}

void Level044Controller::EnterCharacter(const std::string& c) {
    if (complete) return;
    currentPassword += c;
    // With the code ABC, A and AB are shorter and match its start, so the entry waits. AX departs
    // from it and fails at once, without a third press. ABC is no longer shorter and goes on to
    // the equality test.
    if (currentPassword.size() < validPassword.size() &&
        validPassword.compare(0, currentPassword.size(), currentPassword) == 0)
        return;
    if (currentPassword == validPassword)
        OnSuccess();
    else
        OnError();
}

void Level044Controller::ClearPassword() {
    if (!complete) currentPassword.clear();
}

void Level044Controller::OnSuccess() {
    if (complete) return;
    // Set before the room opens, so a character entered from here on is ignored.
    complete = true;
    if (auto* level = GetComponent<LevelController>()) level->OpenRoom();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
}

void Level044Controller::OnError() {
    if (complete) return;
    // The wrong character is dropped with the rest: with the code ABC, entering A and A again
    // leaves nothing, so the next press must be A.
    currentPassword.clear();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(errorSound);
    Publish(ShakeSceneEvent(0));
}

void Level044Controller::CheckButtons(std::vector<std::string>& problems) const {
    if (validPassword.empty()) {
        problems.push_back("validPassword: empty, so no press could ever open the exit");
        return;
    }
    std::vector<Level044Button*> buttons;
    GetGameObject().GetComponentsInChildren<Level044Button>(buttons, true);
    // A button counts only if its value is exactly this one character, so one that enters AB does
    // not cover A. A character used twice in the code and not found is reported twice.
    for (char c : validPassword) {
        bool found = false;
        for (const Level044Button* b : buttons)
            found = found || b->value == std::string(1, c);
        if (!found) problems.push_back(fmt::format("validPassword: no Level044Button enters '{}'", c));
    }
}

} // namespace vr
