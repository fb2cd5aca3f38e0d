/*
 * Keys typed on a panel build up currentPassword, which is judged after each key against the
 * accepted codes. A wrong beginning fails at once, a right one lights the next green lamp, and
 * reaching the first code's length leads to Succeed or Fail. Keys count only between ShowMiniGame
 * and Succeed; after that the panel shrinks and the end of its tween opens the room. Lamps are
 * shared by several fades, so the old ones are killed before new ones start.
 */
#include "game/rooms/room064/Level064Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <fmt/format.h>

namespace vr {

void Level064Controller::Register(eng::Registry& r) {
    r.Add<Level064Controller>("Level064Controller")
        .Field("validPasswords", &Level064Controller::validPasswords)
        .Field("currentPassword", &Level064Controller::currentPassword)
        .Field("errorSound", &Level064Controller::errorSound)
        .Field("successSound", &Level064Controller::successSound)
        .Field("tapSound", &Level064Controller::tapSound)
        .Field("greenLights", &Level064Controller::greenLights)
        .Field("redLights", &Level064Controller::redLights)
        .Field("miniGame", &Level064Controller::miniGame)
        .Field("controller", &Level064Controller::controller)
        .Field("buttonCollider", &Level064Controller::buttonCollider)
        .Method("ShowMiniGame", &Level064Controller::ShowMiniGame)
        .Method("EnterPasswordSymbol", &Level064Controller::EnterPasswordSymbol)
        .Method("ClearPassword", &Level064Controller::ClearPassword)
        .Check(&Level064Controller::CheckData);
}

void Level064Controller::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}

// Leaves fades already running on the lamp alone: callers kill them first, and Fail relies on this
// to line up two fades on one lamp.
void Level064Controller::FadeLight(eng::SpriteRenderer* light, float alpha, float seconds, float delay) {
    if (!light) return;
    eng::tw::Fade(*light, alpha, seconds).SetDelay(delay);
}

void Level064Controller::ShowMiniGame() {
    if (_shown) return;
    _shown = true;
    if (buttonCollider) buttonCollider->SetEnabled(false);
    if (miniGame) eng::tw::Scale(miniGame->GetTransform(), 1, SHOW_SECONDS);
}

bool Level064Controller::IsPrefix() const {
    // Compares only as many leading symbols as have been typed: "12" fits a code "1234", while
    // "13" does not. An empty entry fits every code.
    for (const std::string& code : validPasswords)
        if (code.compare(0, currentPassword.size(), currentPassword) == 0) return true;
    return false;
}

void Level064Controller::EnterPasswordSymbol(const std::string& symbol) {
    // The keys take nothing before the panel is up, nor once the code is in (the panel is shrinking away).
    if (!_shown || _solved || validPasswords.empty()) return;
    PlaySound(tapSound);
    currentPassword += symbol;
    const size_t length = validPasswords.front().size();
    // A full entry must equal a code, not just begin like one. With four-symbol codes, "123" goes
    // on to the prefix test and lights a lamp, and the fourth key is settled here. The test is
    // `>=` because a key may add more than one symbol.
    if (currentPassword.size() >= length) {
        bool accepted = false;
        for (const std::string& code : validPasswords)
            accepted = accepted || code == currentPassword;
        if (accepted)
            Succeed();
        else
            Fail();
        return;
    }
    if (!IsPrefix()) {
        Fail();
        return;
    }
    // Places count from zero, so the second symbol lights lamp 1. Were the entry still empty, the
    // subtraction would wrap to a huge number, which the range test below turns away.
    const size_t lamp = currentPassword.size() - 1;
    if (lamp < greenLights.size() && greenLights[lamp]) {
        // A fade-out left from the last miss may still be running and would darken the lamp again.
        eng::tw::Kill(greenLights[lamp].Get());
        FadeLight(greenLights[lamp].Get(), 1, GREEN_IN_SECONDS);
    }
}

void Level064Controller::PutGreenLightsOut() {
    for (const eng::Ref<eng::SpriteRenderer>& light : greenLights) {
        if (!light) continue;
        eng::tw::Kill(light.Get());
        FadeLight(light.Get(), 0, GREEN_OUT_SECONDS);
    }
}

void Level064Controller::ClearPassword() {
    // With nothing typed there are no green lamps to put out. Once solved, the row has to stay lit
    // while the panel goes.
    if (_solved || currentPassword.empty()) return;
    currentPassword.clear();
    PutGreenLightsOut();
}

void Level064Controller::Fail() {
    PlaySound(errorSound);
    // Emptied at once, so the next key already begins a new try while the red lamps still flash.
    currentPassword.clear();
    PutGreenLightsOut();
    // A second miss while the red lamps still glow starts their flash over instead of stacking a second one.
    for (const eng::Ref<eng::SpriteRenderer>& light : redLights) {
        if (!light) continue;
        eng::tw::Kill(light.Get());
        // Both fades are started now, and the second waits out its delay. RED_HOLD_SECONDS
        // therefore counts from the miss and must not be shorter than RED_SECONDS, or the lamp
        // would turn dark before reaching full glow.
        FadeLight(light.Get(), 1, RED_SECONDS);
        FadeLight(light.Get(), 0, RED_SECONDS, RED_HOLD_SECONDS);
    }
}

void Level064Controller::Succeed() {
    // Raised first, so keys and ClearPassword are ignored while the panel shrinks.
    _solved = true;
    PlaySound(successSound);
    // The last place's lamp comes on with the accepted code, so the whole row shows green as the panel goes.
    const size_t last = currentPassword.size() - 1;
    if (last < greenLights.size() && greenLights[last]) {
        eng::tw::Kill(greenLights[last].Get());
        FadeLight(greenLights[last].Get(), 1, GREEN_IN_SECONDS);
    }
    // The callback captures this Ref and not the panel's controller, so it needs nothing else from
    // here when the tween ends.
    eng::Ref<LevelController> level = controller;
    if (!miniGame) {
        if (level) level->OpenRoom();
        return;
    }
    eng::Transform& panel = miniGame->GetTransform();
    // A quick player may finish while the panel is still growing in; the two scale tweens must not
    // run together.
    eng::tw::Kill(&panel);
    eng::tw::Scale(panel, 0, SHOW_SECONDS).OnComplete([level] {
        if (level) level->OpenRoom();
    });
}

void Level064Controller::CheckData(std::vector<std::string>& problems) const {
    // The first code sets the length for everything below, so without it there is nothing left to
    // compare.
    if (validPasswords.empty() || validPasswords.front().empty()) {
        problems.push_back("validPasswords: no code, so the panel could never open the exit");
        return;
    }
    const size_t length = validPasswords.front().size();
    // EnterPasswordSymbol judges an entry at the first code's length. If that is 4, a code "12345"
    // is already refused at "1234", and a code "123" is still only a beginning at its third key.
    for (const std::string& code : validPasswords)
        if (code.size() != length)
            problems.push_back(
                fmt::format("validPasswords: '{}' is not {} symbols long like the first code, so "
                            "it can never be entered",
                            code, length));
    // Every place needs its own lamp, the last one included, as Succeed lights it. Spare lamps do
    // no harm and aren't reported.
    if (greenLights.size() < length)
        problems.push_back(
            fmt::format("greenLights: {} lamps for a code of {} places", greenLights.size(), length));
}

} // namespace vr
