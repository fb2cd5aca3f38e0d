/*
 * Plays a fixed series of calls through the parrots and compares the player's taps with it.
 * PlayMelody empties the entry and starts a coroutine that holds locked while it sings;
 * Level060Parrot reads that flag and ignores taps meanwhile. At other times a tapped parrot passes
 * its symbol to EnterPasswordSymbol, which extends the entry, opens the exit or starts over. The
 * lamps are derived from the length of currentPassword, so ShowProgress has to follow each change
 * to it.
 */
#include "game/rooms/room060/Level060Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room060/Level060Parrot.h"
#include "game/shell/Events.h"
#include "game/shell/room/LevelController.h"

#include <fmt/format.h>

namespace vr {

void Level060Controller::Register(eng::Registry& r) {
    r.Add<Level060Controller>("Level060Controller")
        .Field("parrot00", &Level060Controller::parrot00)
        .Field("parrot01", &Level060Controller::parrot01)
        .Field("parrot02", &Level060Controller::parrot02)
        .Field("parrot03", &Level060Controller::parrot03)
        .Field("playButton", &Level060Controller::playButton)
        .Field("locked", &Level060Controller::locked)
        .Field("validPassword", &Level060Controller::validPassword)
        .Field("currentPassword", &Level060Controller::currentPassword)
        .Field("controller", &Level060Controller::controller)
        .Field("progressLights", &Level060Controller::progressLights)
        .Field("errorSound", &Level060Controller::errorSound)
        .Field("successSound", &Level060Controller::successSound)
        .Method("PlayMelody", &Level060Controller::PlayMelody)
        .Method("EnterPasswordSymbol", &Level060Controller::EnterPasswordSymbol)
        .Check(&Level060Controller::CheckParrots);
}

// Writes each parrot number as one digit, which gives "0123120231" for the ten calls. Adding to
// '0' works only for numbers 0 to 9.
std::string Level060Controller::MelodySymbols() {
    std::string symbols;
    for (const Call& call : MELODY)
        symbols += char('0' + call.parrot);
    return symbols;
}

void Level060Controller::Awake() {
    // The code is the melody itself, whatever the data says.
    validPassword = MelodySymbols();
}

void Level060Controller::Start() {
    _audioManager = GetScene().FindObjectOfType<AudioManager>();
    if (playButton) eng::tw::Fade(*playButton, 0, PULSE_SECONDS).SetLoops(-1, eng::LoopType::Yoyo);
    ShowProgress();
}

void Level060Controller::PlayMelody() {
    if (locked) return;
    // A half-finished entry is dropped: after 0, 1, 2 and a replay, the player begins again from
    // the first call.
    currentPassword.clear();
    ShowProgress();
    StartRoutine(Melody());
}

eng::Routine Level060Controller::Melody() {
    locked = true;
    // The pauses add up to 6.5 seconds, and locked holds through the last one too. A missing
    // parrot still takes its pause, so the rhythm stays the same.
    for (const Call& call : MELODY) {
        if (Level060Parrot* parrot = Parrot(call.parrot)) parrot->Sign();
        eng::WaitAwaiter pause = eng::WaitSeconds(call.pause);
        co_await pause;
    }
    locked = false;
}

void Level060Controller::EnterPasswordSymbol(const std::string& s) {
    currentPassword += s;
    if (currentPassword == validPassword) {
        ShowProgress();
        // Entering the melody again after the exit has opened changes nothing.
        if (_opened) return;
        _opened = true;
        if (_audioManager) _audioManager->PlaySound(successSound);
        if (controller) controller->OpenRoom();
        return;
    }
    // An unfinished entry is right as long as it is a prefix of the melody: "012" goes on, while
    // "013" falls through to the error below.
    if (currentPassword.size() < validPassword.size() &&
        validPassword.compare(0, currentPassword.size(), currentPassword) == 0) {
        ShowProgress();
        return;
    }
    // The wrong symbol goes with the rest and does not count as the first call of a new entry: 0,
    // 1, 0 leaves the entry empty.
    currentPassword.clear();
    ShowProgress();
    if (_audioManager) _audioManager->PlaySound(errorSound);
    Publish(ShakeSceneEvent(0));
}

Level060Parrot* Level060Controller::Parrot(int index) const {
    switch (index) {
    case 0:
        return parrot00.Get();
    case 1:
        return parrot01.Get();
    case 2:
        return parrot02.Get();
    case 3:
        return parrot03.Get();
    default:
        return nullptr;
    }
}

void Level060Controller::CheckParrots(std::vector<std::string>& problems) const {
    for (int i = 0; i < 4; ++i) {
        const Level060Parrot* parrot = Parrot(i);
        // The checks below read through the pointer, so a missing parrot is reported and skipped
        // while the others are still examined.
        if (!parrot) {
            problems.push_back(fmt::format("parrot0{}: missing", i));
            continue;
        }
        if (parrot->symbol != std::to_string(i))
            problems.push_back(fmt::format("parrot0{}: its symbol is '{}', not '{}'", i, parrot->symbol, i));
        if (parrot->controller.Get() != this)
            problems.push_back(fmt::format("parrot0{}: its controller is not this one", i));
    }
    // Having no lamps at all is accepted; otherwise there must be ten, one for each symbol.
    if (!progressLights.empty() && progressLights.size() != MelodySymbols().size())
        problems.push_back(fmt::format("progressLights: {} lamps for a melody of {} calls",
                                       progressLights.size(), MelodySymbols().size()));
}

void Level060Controller::ShowProgress() {
    // With "012" entered, lamps 0 to 2 are on and the others off. This counts characters, so it
    // relies on symbols of one character.
    for (size_t i = 0; i < progressLights.size(); ++i)
        if (progressLights[i]) progressLights[i]->SetActive(i < currentPassword.size());
}

} // namespace vr
