/*
 * Decides when the gear board is solved, can solve it by itself, and opens the room once the board
 * has shrunk away. A dropped cog asks FindShaftForCog for its shaft and then calls CheckPuzzle;
 * Solve fills the shafts through a routine that ends in the same CheckPuzzle, so both ways share
 * one finish. That finish turns the cogs, shrinks the board and reaches OpenRoom through
 * onPuzzleHidden, which Awake must have set.
 */
#include "game/rooms/room049/Level049Field.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room049/Level049Cog.h"
#include "game/rooms/room049/Level049Shaft.h"
#include "game/shell/room/LevelController.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

namespace vr {

void Level049Field::Register(eng::Registry& r) {
    r.Add<Level049Field>("Level049Field")
        .Field("shafts", &Level049Field::shafts)
        .Field("cogs", &Level049Field::cogs)
        .Field("controller", &Level049Field::controller)
        .Field("gearsSound", &Level049Field::gearsSound)
        .Method("CheckPuzzle", &Level049Field::CheckPuzzle)
        .Method("Solve", &Level049Field::Solve)
        .Method("OnPuzzleHidden", &Level049Field::OnPuzzleHidden)
        .Check(&Level049Field::CheckTrain);
}

void Level049Field::Awake() {
    eng::Ref<Level049Field> self(this);
    onPuzzleHidden = [self] {
        if (self) self->OnPuzzleHidden();
    };
}

Level049Shaft* Level049Field::FindShaftForCog(const eng::Transform& cogTransform) const {
    eng::Vec3 cog = cogTransform.Position();
    for (const eng::Ref<Level049Shaft>& shaft : shafts) {
        if (!shaft) continue;
        eng::Vec3 p = shaft->GetTransform().Position();
        // The distance leaves out z, because a dragged cog sits at z -1 whatever the shaft's
        // depth. The first shaft within reach in list order wins, not the nearest, and a distance
        // of exactly SHAFT_REACH counts.
        if (std::hypot(p.x - cog.x, p.y - cog.y) <= SHAFT_REACH) return shaft.Get();
    }
    return nullptr;
}

void Level049Field::CheckPuzzle() {
    // Without the empty test, a board with no shafts would pass the loop below and count as
    // solved.
    if (_solved || shafts.empty()) return;
    for (const eng::Ref<Level049Shaft>& shaft : shafts)
        if (!shaft || !shaft->IsRequiredCogPlaced()) return;
    // Set before the tweens start, so a later call cannot run the finish and open the room a
    // second time.
    _solved = true;
    // Every cog is still from here on, the ones left in the tray too.
    for (const eng::Ref<Level049Cog>& cog : cogs)
        if (cog) {
            cog->CancelDrag();
            cog->SetTappable(false);
        }
    // The check above has already returned on a null shaft, so the shafts need no test here.
    for (const eng::Ref<Level049Shaft>& shaft : shafts) {
        Level049Cog* cog = shaft->GetCog();
        eng::tw::Rotate(cog->GetTransform(), shaft->rotateBy, TRAIN_SECONDS, eng::RotateMode::FastBeyond360);
    }
    // Lasts as long as the turning above. InExpo keeps the board near full size for most of that
    // time, so the gears are seen to move before it vanishes.
    eng::tw::Scale(GetTransform(), 0, TRAIN_SECONDS).SetEase(eng::Ease::InExpo).OnComplete(onPuzzleHidden);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(gearsSound);
}

void Level049Field::Solve() {
    // A closed board has no cogs to move (and could run no routine); a solved one has nothing left.
    if (IsLocked() || !GetGameObject().ActiveInHierarchy()) return;
    _solving = true;
    StartRoutine(SolveSequence());
}

eng::Routine Level049Field::SolveSequence() {
    // Emptying the shafts first lets the cogs be dealt out afresh, so a wrong one placed by the
    // player cannot hold a shaft.
    for (const eng::Ref<Level049Shaft>& shaft : shafts)
        if (shaft) shaft->SetCog(nullptr);
    for (const eng::Ref<Level049Cog>& cog : cogs)
        if (cog) {
            cog->CancelDrag();
            cog->SetTappable(false);
        }
    for (const eng::Ref<Level049Cog>& cog : cogs) {
        if (!cog) continue;
        Level049Shaft* target = nullptr;
        for (const eng::Ref<Level049Shaft>& shaft : shafts)
            if (shaft && !shaft->GetCog() && shaft->requiredSize == cog->size) {
                // Takes the first free shaft of the cog's size: shafts wanting 2, 1, 2 and cogs of
                // 1, 2, 2 pair up as second, first, third shaft.
                target = shaft.Get();
                break;
            }
        if (!target) {
            // A cog that fits nowhere clears the shaft it may sit on: back to where it lay at the start.
            if (FindShaftForCog(cog->GetTransform()))
                eng::tw::Move(cog->GetTransform(), cog->StartPosition(), SOLVE_MOVE_SECONDS);
            continue;
        }
        // Reserved before the wait, so the next cog's search sees this shaft as taken.
        target->SetCog(cog.Get());
        eng::tw::Move(cog->GetTransform(), target->GetTransform().Position(), SOLVE_MOVE_SECONDS);
        eng::WaitAwaiter next = eng::WaitSeconds(SOLVE_NEXT_COG_DELAY);
        co_await next;
    }
    eng::WaitAwaiter frame = eng::NextFrame();
    co_await frame;
    // No wait lies between clearing this flag and the check, so a solved board passes from solving
    // to solved within one step of the routine.
    _solving = false;
    CheckPuzzle();
}

void Level049Field::OnPuzzleHidden() {
    GetGameObject().SetActive(false);
    if (controller) controller->OpenRoom();
}

// Counts one up for a shaft's size and one down for a cog's, so what stays above zero is short:
// shafts 1, 2, 2 with cogs 1, 2, 3 leave 0, 1 and -1, reported as one more of size 2. Spare cogs
// go below zero and are not a problem. Null entries are reported by index and left out of the
// count.
void Level049Field::CheckTrain(std::vector<std::string>& problems) const {
    if (shafts.empty()) problems.push_back("shafts: the board has no shaft");
    std::map<int, int> wanted;
    for (size_t i = 0; i < shafts.size(); ++i) {
        if (!shafts[i]) {
            problems.push_back(fmt::format("shafts[{}]: no shaft", i));
            continue;
        }
        ++wanted[shafts[i]->requiredSize];
    }
    for (size_t i = 0; i < cogs.size(); ++i) {
        if (!cogs[i]) {
            problems.push_back(fmt::format("cogs[{}]: no cog", i));
            continue;
        }
        --wanted[cogs[i]->size];
    }
    for (const auto& [size, missing] : wanted)
        if (missing > 0)
            problems.push_back(fmt::format("cogs: {} more of size {} needed by the shafts", missing, size));
}

} // namespace vr
