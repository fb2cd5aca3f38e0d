/*
 * Runs the code keypad, from showing it to judging the typed code. Keys arrive one at a time
 * through EnterChar, which gathers them in `currentPassword` and compares once the text is as long
 * as `validPassword`. The matching callback list then runs, and the attempt starts over. The code
 * and callbacks must be set before typing starts, and Hide drops the callbacks, so they are set
 * again for each showing.
 */
#include "game/interaction/KeyboardController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"

namespace vr {

void KeyboardController::Register(eng::Registry& registry) {
    registry.Add<KeyboardController>("KeyboardController")
        .Field("passwordText", &KeyboardController::passwordText)
        .Field("validPassword", &KeyboardController::validPassword)
        .Field("currentPassword", &KeyboardController::currentPassword)
        .Field("onValidPasswordEntered", &KeyboardController::onValidPasswordEntered)
        .Field("onInvalidPasswordEntered", &KeyboardController::onInvalidPasswordEntered)
        .Field("showSound", &KeyboardController::showSound)
        .Field("tapSound", &KeyboardController::tapSound)
        .Field("errorSound", &KeyboardController::errorSound)
        .Field("successSound", &KeyboardController::successSound)
        .Method("Show", &KeyboardController::Show)
        .Method("Hide", &KeyboardController::Hide)
        .Method("EnterChar", &KeyboardController::EnterChar)
        .Method("SetValidPassword", &KeyboardController::SetValidPassword);
}

void KeyboardController::Start() {
    if (eng::GameObject* game = GetScene().Find("GameManager", true))
        audioManager = game->GetComponent<AudioManager>();
}

void KeyboardController::Show() {
    _visible = true;
    SetLabel("");
    SetTrigger("Show", "Hide");
    Play(showSound);
}

void KeyboardController::Hide() {
    _visible = false;
    currentPassword.clear();
    SetLabel("");
    // The keypad is shared between rooms, so the callbacks of one must not run for the next.
    onValidPasswordEntered = {};
    onInvalidPasswordEntered = {};
    SetTrigger("Hide", "Show");
}

std::optional<int> KeyboardController::BackPriority() const {
    // No priority means the hidden keypad does not claim the Back key.
    if (!_visible) return std::nullopt;
    return POPUP_PRIORITY / 2;
}

void KeyboardController::EnterChar(const std::string& character) {
    Play(tapSound);
    if (character == CLEAR_KEY) {
        // Clearing wipes the text typed so far but keeps the code and callbacks, so the player can
        // go on at once.
        currentPassword.clear();
        SetLabel("");
        return;
    }
    if (character == CLOSE_KEY) {
        Hide();
        return;
    }
    currentPassword += character;
    SetLabel(currentPassword);
    // With the code "1234" the first three keys return here and the fourth is judged. An empty
    // code is judged, and refused, on the first key.
    if (currentPassword.size() < validPassword.size()) return;
    // The callbacks run from copies: a room's success action hides the keypad, which clears the originals.
    if (currentPassword == validPassword) {
        eng::CallbackList callback = onValidPasswordEntered;
        callback.Invoke();
        // Written after the callback because a Hide inside it blanks the label, and the result
        // text should still show.
        SetLabel(SUCCESS_TEXT);
        Play(successSound);
    } else {
        eng::CallbackList callback = onInvalidPasswordEntered;
        callback.Invoke();
        SetLabel(ERROR_TEXT);
        Play(errorSound);
    }
    // Both outcomes start a new attempt, while the label keeps the result until something writes
    // to it again.
    currentPassword.clear();
}

std::string KeyboardController::LabelText() const {
    eng::Text* label = passwordText.Get();
    return label ? label->GetText() : std::string();
}

void KeyboardController::SetLabel(const std::string& text) {
    if (eng::Text* label = passwordText.Get()) label->SetText(text);
}

void KeyboardController::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (!clip) return;
    // The manager found in Start is preferred, with the global instance as the fallback.
    AudioManager* sounds = audioManager ? audioManager.Get() : AudioManager::Instance();
    if (sounds) sounds->PlaySound(clip);
}

void KeyboardController::SetTrigger(const char* trigger, const char* opposite) {
    // Only the latest of a show and a hide in one frame counts.
    eng::Animator* animator = GetComponent<eng::Animator>();
    if (!animator) return;
    // A trigger still pending from the opposite call would otherwise play as well.
    animator->ResetTrigger(opposite);
    animator->SetTrigger(trigger);
}

} // namespace vr
