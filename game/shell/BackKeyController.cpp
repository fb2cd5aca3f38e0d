/*
 * Polls the Back key on each update and passes a press to one handler at most. The handlers are
 * looked up afresh in the scene on each press, so none has to sign up here or sign off.
 */
#include "game/shell/BackKeyController.h"

#include "engine/app/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/input/Input.h"
#include "game/shell/BackHandler.h"
#include "game/shell/LevelsController.h"

#include <vector>

namespace vr {

void BackKeyController::Register(eng::Registry& r) {
    r.Add<BackKeyController>("BackKeyController");
}

void BackKeyController::Update() {
    if (!eng::Engine::Get().GetInput().BackPressed()) return;
    if (LevelsController* loader = LevelsController::Instance(); loader && loader->IsBusy()) return;
    if (BackHandler* handler = Current()) handler->OnBack();
}

BackHandler* BackKeyController::Current() const {
    std::vector<BackHandler*> handlers;
    GetScene().FindObjectsOfType<BackHandler>(handlers);
    BackHandler* best = nullptr;
    int bestPriority = 0;
    // The first handler that takes the key is accepted whatever its priority, even below zero;
    // after that only a higher one replaces it, so on a tie the one found first stays.
    for (BackHandler* h : handlers)
        if (std::optional<int> p = h->BackPriority(); p && (!best || *p > bestPriority)) {
            best = h;
            bestPriority = *p;
        }
    return best;
}

} // namespace vr
