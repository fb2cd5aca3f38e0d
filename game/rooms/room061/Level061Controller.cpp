/*
 * Taps on the cells drive a pick-and-hop puzzle whose state is the cells' values, the picked cell
 * and three flags that only ever go up. The box has to be open before the panel can grow in. A tap
 * that gets past the guard ends in CheckPuzzle, which walks the chain and, when it matches, starts
 * HideMiniGame; the end of that tween opens the room. CheckChain stands apart from play: it
 * searches the possible arrangements under the same hop rules as MoveAllowed and reports chain
 * data that can't work.
 */
#include "game/rooms/room061/Level061Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room061/Level061Cell.h"
#include "game/shell/room/LevelController.h"

#include <deque>
#include <fmt/format.h>
#include <map>
#include <set>

namespace vr {

void Level061Controller::Register(eng::Registry& r) {
    r.Add<Level061Controller>("Level061Controller")
        .Field("boxClosed", &Level061Controller::boxClosed)
        .Field("boxOpened", &Level061Controller::boxOpened)
        .Field("miniGameFieldTransform", &Level061Controller::miniGameFieldTransform)
        .Field("controller", &Level061Controller::controller)
        .Field("positiveSprite", &Level061Controller::positiveSprite)
        .Field("negativeSprite", &Level061Controller::negativeSprite)
        .Field("selectedCell", &Level061Controller::selectedCell)
        .Field("firstCell", &Level061Controller::firstCell)
        .Field("tapSound", &Level061Controller::tapSound)
        .Field("successSound", &Level061Controller::successSound)
        .Field("openBoxSound", &Level061Controller::openBoxSound)
        .Field("showMinigameSound", &Level061Controller::showMinigameSound)
        .Method("OpenBox", &Level061Controller::OpenBox)
        .Method("ShowMiniGame", &Level061Controller::ShowMiniGame)
        .Method("HideMiniGame", &Level061Controller::HideMiniGame)
        .Method("CheckPuzzle", &Level061Controller::CheckPuzzle)
        .Method("ClearSelection", &Level061Controller::ClearSelection)
        .Check(&Level061Controller::CheckChain);
}

void Level061Controller::Awake() {
    // Flat in x and y, the panel is present but unseen until ShowMiniGame scales it up to 1.
    if (miniGameFieldTransform) miniGameFieldTransform->SetLocalScale({0, 0, 1});
}

void Level061Controller::TapOnCell(Level061Cell* cell) {
    // A solved chain ignores every tap, also while its panel shrinks away.
    if (_solved || !cell) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(tapSound);
    Level061Cell* selected = selectedCell.Get();
    // The cases are tested in order: nothing picked yet, the picked cell again, another token,
    // then a gap. A gap out of reach matches none of them, so the pick stays as it was.
    if (!selected) {
        if (cell->currentValue != CellValue::NONE) Select(cell);
    } else if (cell == selected) {
        ClearSelection();
    } else if (cell->currentValue != CellValue::NONE) {
        // The old cell must come to rest before Select overwrites selectedCell, or nothing would
        // stop its pulse.
        selected->ChangeState(CellState::NORMAL);
        Select(cell);
    } else if (MoveAllowed(selected, cell)) {
        // The value is copied over before the source is emptied. selectedCell still points at the
        // source, so ClearSelection then stops the pulse there.
        cell->ChangeValue(selected->currentValue);
        selected->ChangeValue(CellValue::NONE);
        ClearSelection();
    }
    CheckPuzzle();
}

// Looks outward from the gap instead of from the token. With the gap at place 2, a negative token
// may come from 3 or 4 and a positive one from 1 or 0. What stands on the cell hopped over doesn't
// matter, and a null neighbour never equals `from`, which is known to be set.
bool Level061Controller::MoveAllowed(const Level061Cell* from, const Level061Cell* to) {
    if (!from || !to || to->currentValue != CellValue::NONE) return false;
    const Level061Cell* next = to->nextCell.Get();
    const Level061Cell* nextNext = next ? next->nextCell.Get() : nullptr;
    const Level061Cell* previous = to->previousCell.Get();
    const Level061Cell* previousPrevious = previous ? previous->previousCell.Get() : nullptr;
    if (from->currentValue == CellValue::NEGATIVE) return from == next || from == nextNext;
    if (from->currentValue == CellValue::POSITIVE) return from == previous || from == previousPrevious;
    return false;
}

void Level061Controller::Select(Level061Cell* cell) {
    selectedCell = cell;
    cell->ChangeState(CellState::ACTIVE);
}

void Level061Controller::ClearSelection() {
    if (Level061Cell* selected = selectedCell.Get()) selected->ChangeState(CellState::NORMAL);
    selectedCell = nullptr;
}

void Level061Controller::OpenBox() {
    if (_boxOpen) return;
    _boxOpen = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(openBoxSound);
    if (boxClosed) boxClosed->SetActive(false);
    if (boxOpened) boxOpened->SetActive(true);
}

void Level061Controller::ShowMiniGame() {
    // A call before the box is open leaves _shown down, so a later call can still bring the panel
    // up.
    if (_shown || !_boxOpen) return;
    _shown = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(showMinigameSound);
    if (boxOpened)
        if (auto* collider = boxOpened->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (miniGameFieldTransform) eng::tw::Scale(*miniGameFieldTransform, 1, SHOW_SECONDS);
}

void Level061Controller::CheckPuzzle() {
    if (_solved || !firstCell) return;
    int steps = 0;
    // The loop ends at the cell without a next one, so that cell is never asked: hops only move
    // tokens about, and once the others match, equal token counts settle the last. The step count
    // ends the walk on links that run in a circle.
    for (const Level061Cell* cell = firstCell.Get(); cell && cell->nextCell; cell = cell->nextCell.Get())
        if (!cell->Valid() || ++steps > MAX_CHAIN_LENGTH) return;
    HideMiniGame();
}

void Level061Controller::HideMiniGame() {
    if (_solved) return;
    // Raised before the tween starts, so later taps and calls stop at their guards and the room is
    // opened once.
    _solved = true;
    ClearSelection();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
    if (!miniGameFieldTransform) {
        // With no panel there is no tween to wait for, so the ending runs straight away.
        OnMiniGameHidden();
        return;
    }
    // The chain may be solved while the panel is still growing; that tween would pull against the
    // shrinking one.
    eng::tw::Kill(miniGameFieldTransform.Get());
    eng::Ref<Level061Controller> self(this);
    eng::tw::Scale(*miniGameFieldTransform, 0, HIDE_SECONDS).OnComplete([self] {
        if (self) self->OnMiniGameHidden();
    });
}

void Level061Controller::OnMiniGameHidden() {
    // The hidden panel takes no more taps.
    if (miniGameFieldTransform) miniGameFieldTransform->GetGameObject().SetActive(false);
    if (controller) controller->OpenRoom();
}

// Collects link problems cell by cell, then tries to solve the chain on copies of its values. A
// missing start, a loop or unequal token counts end the check early, as the search would mean
// nothing then.
void Level061Controller::CheckChain(std::vector<std::string>& problems) const {
    if (!firstCell) {
        problems.push_back("firstCell: the chain has no first cell");
        return;
    }
    if (firstCell->previousCell) problems.push_back("firstCell: the first cell has a previous cell");
    std::vector<const Level061Cell*> chain;
    std::set<const Level061Cell*> seen;
    // Remembers visited cells rather than counting steps, so a loop is reported at the very cell
    // where it closes.
    for (const Level061Cell* cell = firstCell.Get(); cell; cell = cell->nextCell.Get()) {
        if (!seen.insert(cell).second) {
            problems.push_back(cell->GetGameObject().Name() + ": the chain runs in a loop");
            return;
        }
        const std::string name = cell->GetGameObject().Name();
        if (cell->controller.Get() != this) problems.push_back(name + ": its controller is not this panel");
        if (cell->nextCell && cell->nextCell->previousCell.Get() != cell)
            problems.push_back(name + ": its next cell does not link back to it");
        // Looks for the renderer the same way the cell's Awake does, so only a cell that would
        // find none is reported.
        if (!cell->spriteRenderer && !cell->GetComponent<eng::SpriteRenderer>())
            problems.push_back(name + ": the cell has no picture to show its token");
        chain.push_back(cell);
    }
    if (static_cast<int>(chain.size()) > MAX_CHAIN_LENGTH) problems.push_back("the chain is too long");
    std::vector<CellValue> start, goal;
    for (const Level061Cell* cell : chain) {
        start.push_back(cell->currentValue);
        goal.push_back(cell->requiredValue);
    }
    // Only the cells that have a next cell are compared; the last one follows from the token counts.
    auto solved = [&goal](const std::vector<CellValue>& c) {
        for (size_t i = 0; i + 1 < c.size(); ++i)
            if (c[i] != goal[i]) return false;
        return true;
    };
    // Each value counts up for the start and down for the goal, and must end at zero. Start P,
    // NONE, N with goal P, P, N leaves POSITIVE at -1 and NONE at +1, which no hop can mend.
    std::map<CellValue, int> counts;
    for (size_t i = 0; i < chain.size(); ++i) {
        ++counts[start[i]];
        --counts[goal[i]];
    }
    for (const auto& [value, count] : counts)
        if (count != 0) {
            problems.push_back("the chain wants other tokens than it holds");
            return;
        }
    if (solved(start)) return;
    // A breadth-first search over whole arrangements. `reached` lets each one into the queue once,
    // and its size also limits the work. For P, NONE, N with goal N, NONE, P it passes P, N, NONE
    // and NONE, N, P before it arrives.
    std::set<std::vector<CellValue>> reached{start};
    std::deque<std::vector<CellValue>> queue{start};
    while (!queue.empty() && reached.size() <= MAX_SEARCHED_CHAINS) {
        std::vector<CellValue> c = std::move(queue.front());
        queue.pop_front();
        for (size_t to = 0; to < c.size(); ++to) {
            if (c[to] != CellValue::NONE) continue;
            for (size_t d = 1; d <= 2; ++d) {
                std::vector<size_t> froms;
                // The rule of MoveAllowed in terms of places: negative tokens come from behind the
                // gap, positive ones from before it. `to >= d` keeps the unsigned subtraction from
                // wrapping round.
                if (to + d < c.size() && c[to + d] == CellValue::NEGATIVE) froms.push_back(to + d);
                if (to >= d && c[to - d] == CellValue::POSITIVE) froms.push_back(to - d);
                for (size_t from : froms) {
                    std::vector<CellValue> n = c;
                    std::swap(n[from], n[to]);
                    if (solved(n)) return;
                    if (reached.insert(n).second) queue.push_back(std::move(n));
                }
            }
        }
    }
    // An empty queue means every reachable arrangement was tried in vain; otherwise the limit
    // stopped the search and the question stays open.
    problems.push_back(queue.empty() ? "no hops along the chain solve it"
                                     : "the chain has too many arrangements to check");
}

} // namespace vr
