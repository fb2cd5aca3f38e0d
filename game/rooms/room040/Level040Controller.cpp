#include "game/rooms/room040/Level040Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room040/Level040Button.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

namespace vr {

void Level040Controller::Register(eng::Registry& r) {
    r.Add<Level040Controller>("Level040Controller")
        .Field("controller", &Level040Controller::controller)
        .Field("buttons", &Level040Controller::buttons)
        .Field("successSound", &Level040Controller::successSound)
        .Method("Lock", &Level040Controller::Lock)
        .Method("Unlock", &Level040Controller::Unlock)
        .Method("CheckPuzzle", &Level040Controller::CheckPuzzle)
        .Method("ResetPuzzle", &Level040Controller::ResetPuzzle)
        .Check(&Level040Controller::CheckBoard);
}

void Level040Controller::CheckBoard(std::vector<std::string>& problems) const {
    const size_t n = buttons.size();
    if (n == 0 || n > 32) {
        problems.push_back(fmt::format("buttons: {} buttons (the board takes 1 to 32)", n));
        return;
    }
    auto index = [this](const Level040Button* b) {
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].Get() == b) return int(i);
        return -1;
    };
    // Each button as the set of lamps its tap switches; the dark lamps must be a sum of such sets, or no
    // order of taps ever lights the whole board.
    std::vector<uint32_t> switches;
    uint32_t dark = 0;
    for (size_t i = 0; i < n; ++i) {
        const Level040Button* b = buttons[i].Get();
        if (!b) {
            problems.push_back(fmt::format("buttons[{}]: empty", i));
            return;
        }
        if (b->controller.Get() != this)
            problems.push_back(fmt::format("buttons[{}]: its controller is not this board", i));
        if (!b->activated) dark |= 1u << i;
        uint32_t s = 1u << i;
        for (const eng::Ref<Level040Button>& linked : b->linkedButtons) {
            const int j = index(linked.Get());
            if (j < 0 || j == int(i)) {
                problems.push_back(
                    fmt::format("buttons[{}]: a linked button that is itself or not on the board", i));
                continue;
            }
            s ^= 1u << j;
        }
        switches.push_back(s);
    }
    if (dark == 0) problems.push_back("buttons: every lamp is lit from the start");
    // Gaussian elimination over two states: reduce the dark set by each independent switch set in turn.
    std::vector<uint32_t> basis;
    for (uint32_t s : switches) {
        for (uint32_t v : basis)
            s = std::min(s, s ^ v);
        if (s) basis.push_back(s);
        std::sort(basis.rbegin(), basis.rend());
    }
    for (uint32_t v : basis)
        dark = std::min(dark, dark ^ v);
    if (dark != 0) problems.push_back("buttons: no taps light every lamp from the starting states");
}

void Level040Controller::Lock() {
    for (const eng::Ref<Level040Button>& b : buttons)
        if (b) b->SetEnabled(false);
}

void Level040Controller::Unlock() {
    if (_solved) return;
    for (const eng::Ref<Level040Button>& b : buttons)
        if (b) b->SetEnabled(true);
}

void Level040Controller::CheckPuzzle() {
    // Several fades end in the same frame, and each asks: the board opens the exit for the first only.
    if (_solved) return;
    for (const eng::Ref<Level040Button>& b : buttons)
        if (b && !b->IsActivated()) {
            Unlock();
            return;
        }
    _solved = true;
    for (const eng::Ref<Level040Button>& b : buttons)
        if (b)
            if (auto* tapArea = b->GetComponent<eng::Collider2D>()) tapArea->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
    if (controller) controller->OpenRoom();
}

void Level040Controller::ResetPuzzle() {
    if (_solved) return;
    for (const eng::Ref<Level040Button>& b : buttons)
        if (b) b->ResetState();
    // The fades just stopped will not report their end: look at the board now.
    CheckPuzzle();
}

} // namespace vr
