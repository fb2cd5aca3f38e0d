/*
 * Referees the memory game and can also play it by itself. Cards report here when they are face
 * up; openedCell holds the first until the second arrives, and the two are then fixed or turned
 * back. Each fixed card asks for CheckCombination after its shake, and once all are fixed the
 * panel shrinks, deactivates and opens the room. The automatic solution turns cards through the
 * same Flip path, so its pairs are matched and fixed exactly like the player's.
 */
#include "game/rooms/room033/Level033MiniController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Picture.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room033/Level033Cell.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <fmt/format.h>

namespace vr {

namespace {

bool Level033SamePicture(const Level033Cell& a, const Level033Cell& b) {
    const std::shared_ptr<eng::Picture>& pa = a.GetIconSprite();
    const std::shared_ptr<eng::Picture>& pb = b.GetIconSprite();
    // Equal paths also count, so one picture held as two separate objects still makes a pair.
    // Cards without a picture never match, not even each other.
    return pa && pb && (pa == pb || pa->Path() == pb->Path());
}

} // namespace

void Level033MiniController::Register(eng::Registry& r) {
    r.Add<Level033MiniController>("Level033MiniController")
        .Field("cells", &Level033MiniController::cells)
        .Field("levelController", &Level033MiniController::levelController)
        .Field("openedCell", &Level033MiniController::openedCell)
        .Field("gameLocked", &Level033MiniController::gameLocked)
        .Field("openCellSound", &Level033MiniController::openCellSound)
        .Field("successSound", &Level033MiniController::successSound)
        .Field("openSound", &Level033MiniController::openSound)
        .Method("Show", &Level033MiniController::Show)
        .Method("Hide", &Level033MiniController::Hide)
        .Method("Lock", &Level033MiniController::Lock)
        .Method("Unlock", &Level033MiniController::Unlock)
        .Method("Solve50", &Level033MiniController::Solve50)
        .Method("Solve100", &Level033MiniController::Solve100)
        .Check(&Level033MiniController::CheckCells);
}

void Level033MiniController::Awake() {
    eng::Ref<Level033MiniController> self(this);
    onHidden = [self] {
        if (self) self->OnHidden();
    };
}

void Level033MiniController::Show() {
    eng::tw::Scale(GetTransform(), 1, SHOW_SECONDS).SetEase(eng::Ease::InExpo);
}

void Level033MiniController::Hide() {
    eng::tw::Scale(GetTransform(), 0, SHOW_SECONDS).SetEase(eng::Ease::InExpo).OnComplete(onHidden);
}

void Level033MiniController::OnHidden() {
    GetGameObject().SetActive(false);
    if (levelController) levelController->OpenRoom();
}

void Level033MiniController::OpenCell(Level033Cell* cell) {
    if (!cell) return;
    // For the first card this lock is brief: the card's OnFlipped unlocks the panel right after
    // this call, which lets the player tap a second one.
    Lock();
    if (!openedCell) {
        openedCell = cell;
        return;
    }
    Level033Cell* first = openedCell.Get();
    if (Level033SamePicture(*first, *cell)) {
        first->Fix();
        cell->Fix();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(successSound);
    } else {
        // The 0.2 second delay leaves both pictures in view for a moment before they turn back.
        first->Flip(0.2f);
        cell->Flip(0.2f);
    }
    // Cleared after either result, so the next card to open counts as the first of a new pair.
    openedCell = {};
}

void Level033MiniController::CheckCombination() {
    // Both cards of the last pair end their shake and ask; the panel closes for the first only.
    if (_solved) return;
    // An unset entry counts as not fixed and keeps the panel open.
    for (const eng::Ref<Level033Cell>& cell : cells)
        if (!cell || !cell->IsFixed()) return;
    _solved = true;
    Lock();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(openSound);
    Hide();
}

void Level033MiniController::Solve50() {
    // A quarter of the cards, each taken with its partner, makes up to half the pairs: with 16
    // cards, 4 first cards solve up to 4 of the 8 pairs.
    StartSolve(cells.size() / 4);
}

void Level033MiniController::Solve100() {
    StartSolve(cells.size());
}

void Level033MiniController::StartSolve(size_t considered) {
    // A closed panel has no cards to turn (and could run no routine); a solved one has nothing left.
    if (_solved || !GetGameObject().ActiveInHierarchy()) return;
    // Capped at the number of cards and never lowered during a run: if 4 of 16 are being solved
    // and all are requested, the limit rises to 16, while a later request for 4 leaves it there.
    _considered = std::max(_considered, std::min(considered, cells.size()));
    Lock();
    // The lock alone would not keep the player out, because each card unlocks the panel when its
    // turn ends; switching off the colliders does.
    SetCellsTappable(false, false);
    // A second request while one runs widens the running one instead of turning cards alongside it.
    if (_solving) return;
    _solving = true;
    StartRoutine(SolveSequence());
}

eng::Routine Level033MiniController::SolveSequence() {
    // The pairs below are turned from a clean table: whatever the player set turning ends first, and a card
    // left face up waiting for its partner turns back, so no pair is compared with a stray card.
    eng::WaitAwaiter settled = eng::WaitWhile([this] { return AnyCellTurning(); });
    co_await settled;
    // These cards end face down, so their OnFlipped does not report them to OpenCell.
    for (const eng::Ref<Level033Cell>& cell : cells)
        if (cell && cell->faceSide && !cell->IsFixed()) cell->Flip(0);
    openedCell = {};
    eng::WaitAwaiter turnedBack = eng::WaitWhile([this] { return AnyCellTurning(); });
    co_await turnedBack;

    // The limit is read again on each pass, which is how a wider request made during the run takes
    // effect.
    for (size_t b = 0; b < _considered && b < cells.size(); ++b) {
        eng::Ref<Level033Cell> alpha = cells[b];
        if (!alpha || alpha->IsFixed()) continue;
        // Alpha is tested again after each wait. Once its pair has been fixed, the inner loop ends
        // and the next first card is taken.
        for (size_t a = 0; a < cells.size() && alpha && !alpha->IsFixed(); ++a) {
            eng::Ref<Level033Cell> beta = cells[a];
            if (!beta || beta == alpha || beta->IsFixed() || !Level033SamePicture(*alpha, *beta)) continue;
            alpha->Flip(0);
            eng::WaitAwaiter second = eng::WaitSeconds(SOLVE_SECOND_CARD_DELAY);
            co_await second;
            if (beta) beta->Flip(0);
            // The pause outlasts the second card's turn and shake: 2 x 0.2 + 0.5 = 0.9 seconds
            // against 1.0, so the pair is settled before the next one starts.
            eng::WaitAwaiter pause = eng::WaitSeconds(SOLVE_PAIR_PAUSE);
            co_await pause;
        }
    }
    _solving = false;
    _considered = 0;
    Unlock();
    // Only cards still to be found get their taps back; the fixed ones stay switched off.
    SetCellsTappable(true, true);
}

bool Level033MiniController::AnyCellTurning() const {
    return std::any_of(cells.begin(), cells.end(),
                       [](const eng::Ref<Level033Cell>& c) { return c && c->IsTurning(); });
}

void Level033MiniController::SetCellsTappable(bool tappable, bool onlyUnfixed) {
    for (const eng::Ref<Level033Cell>& cell : cells) {
        if (!cell || (onlyUnfixed && cell->IsFixed())) continue;
        if (auto* collider = cell->GetComponent<eng::Collider2D>()) collider->SetEnabled(tappable);
    }
}

void Level033MiniController::CheckCells(std::vector<std::string>& problems) const {
    if (cells.empty() || cells.size() % 2 != 0)
        problems.push_back(fmt::format("cells: {} cards, but the game needs pairs", cells.size()));
    for (size_t i = 0; i < cells.size(); ++i) {
        const Level033Cell* cell = cells[i].Get();
        if (!cell || !cell->GetIconSprite()) {
            problems.push_back(fmt::format("cells[{}]: no card with a picture on its icon", i));
            continue;
        }
        // The count includes the card itself, so a proper pair gives 2. A picture used on three
        // cards is reported three times, once for each card.
        size_t same = 0;
        for (const eng::Ref<Level033Cell>& other : cells)
            if (other && Level033SamePicture(*cell, *other)) ++same;
        if (same != 2)
            problems.push_back(fmt::format("cells[{}]: its picture is on {} cards, not on two", i, same));
    }
}

} // namespace vr
