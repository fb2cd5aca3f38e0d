/*
 * Keeps the symbols of the struck gongs as a string and opens the exit once it equals
 * validPassword. Symbols come in through EnterPassword, which finishes, starts over or waits for
 * more. Solve runs a routine that hits the gongs in order; Hit does not enter a symbol itself, so
 * EnterPassword still has to be called for each gong. The lights are redrawn from the string's
 * length whenever it changes.
 */
#include "game/rooms/room025/Level025Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room025/Level025Gong.h"
#include "game/shell/Events.h"
#include "game/shell/room/LevelController.h"

#include <fmt/format.h>

namespace vr {

void Level025Controller::Register(eng::Registry& r) {
    r.Add<Level025Controller>("Level025Controller")
        .Field("_gongs", &Level025Controller::_gongs)
        .Field("validPassword", &Level025Controller::validPassword)
        .Field("extraFireParticle", &Level025Controller::extraFireParticle)
        .Field("currentPassword", &Level025Controller::currentPassword)
        .Field("errorSound", &Level025Controller::errorSound)
        .Field("progressLights", &Level025Controller::progressLights)
        .Method("EnterPassword", &Level025Controller::EnterPassword)
        .Method("Solve", &Level025Controller::Solve)
        .Check(&Level025Controller::CheckGongs);
}

void Level025Controller::CheckGongs(std::vector<std::string>& problems) const {
    for (char c : validPassword) {
        // Null covers a character that is no digit, a digit past the end of the row and an empty
        // slot, so one message serves all three.
        const Level025Gong* gong = GongForDigit(c);
        if (!gong)
            problems.push_back(fmt::format("validPassword: '{}' has no gong in _gongs (a digit below {})", c,
                                           _gongs.size()));
        else if (gong->passwordChar != std::string(1, c))
            problems.push_back(
                fmt::format("_gongs[{}]: its passwordChar is '{}', not '{}'", c, gong->passwordChar, c));
    }
}

void Level025Controller::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    ShowProgress();
}

void Level025Controller::EnterPassword(const std::string& c) {
    // The room's own flag turns at once; the room controller's only once the leaves have slid, and a gong
    // struck in that second must neither add to the finished order nor open the exit again.
    auto* level = GetComponent<LevelController>();
    if (_done || (level && (level->IsOpening() || level->isRoomOpened()))) return;
    currentPassword += c;
    if (currentPassword == validPassword) {
        // Set before OpenRoom, so IsSolved already holds while the exit opens, and later symbols
        // are refused even without a LevelController.
        _done = true;
        ShowProgress();
        if (level) level->OpenRoom();
        return;
    }
    // Zero means the string so far is the start of the order. With the order 312, 3 then 1 waits
    // for more, while 3 then 2 clears both; the wrong symbol is not kept as the start of a new
    // try.
    if (validPassword.compare(0, currentPassword.size(), currentPassword) != 0) {
        currentPassword.clear();
        if (extraFireParticle) extraFireParticle->Play();
        if (audioManager) audioManager->PlaySound(errorSound);
        Publish(ShakeSceneEvent(0));
    }
    ShowProgress();
}

void Level025Controller::Solve() {
    if (_done || _solving) return;
    _solving = true;
    StartRoutine(SolveSequence());
}

Level025Gong* Level025Controller::GongForDigit(char c) const {
    if (c < '0' || c > '9') return nullptr;
    // '3' gives index 3, which needs at least four gongs in the row.
    const size_t n = size_t(c - '0');
    return n < _gongs.size() ? _gongs[n].Get() : nullptr;
}

eng::Routine Level025Controller::SolveSequence() {
    // Symbols left from an unfinished try would stand before the full order and make it fail.
    currentPassword.clear();
    ShowProgress();
    for (char c : validPassword) {
        if (_done) break;
        // A symbol without its gong is passed over rather than read past the end of the row.
        Level025Gong* gong = GongForDigit(c);
        if (!gong) continue;
        gong->Hit();
        eng::WaitAwaiter next = eng::WaitSeconds(SOLVE_STEP_SECONDS);
        co_await next;
    }
    // Lets Solve run again if this pass did not complete the order.
    _solving = false;
}

void Level025Controller::ShowProgress() {
    for (size_t i = 0; i < progressLights.size(); ++i)
        if (progressLights[i]) progressLights[i]->SetActive(i < currentPassword.size());
}

} // namespace vr
