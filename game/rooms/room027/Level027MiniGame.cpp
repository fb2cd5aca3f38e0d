/*
 * Decides when the picture is complete and runs the ending. A part calls CheckPuzzle after it
 * snaps, and the solve helpers call it after moving parts; it asks each part for its position
 * rather than counting snaps. Success locks the board and triggers "Place", while the exit opens
 * through the separate OpenRoom call.
 */
#include "game/rooms/room027/Level027MiniGame.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room027/Level027Picture.h"
#include "game/rooms/room027/Level027PicturePart.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>

namespace vr {

void Level027MiniGame::Register(eng::Registry& r) {
    r.Add<Level027MiniGame>("Level027MiniGame")
        .Field("parts", &Level027MiniGame::parts)
        .Field("picture", &Level027MiniGame::picture)
        .Field("controller", &Level027MiniGame::controller)
        .Field("successSound", &Level027MiniGame::successSound)
        .Field("windSound", &Level027MiniGame::windSound)
        .Field("audioManager", &Level027MiniGame::audioManager)
        .Method("CheckPuzzle", &Level027MiniGame::CheckPuzzle)
        .Method("Solve50", &Level027MiniGame::Solve50)
        .Method("Solve100", &Level027MiniGame::Solve100)
        .Method("PlayWindSound", &Level027MiniGame::PlayWindSound)
        .Method("OpenRoom", &Level027MiniGame::OpenRoom);
}

void Level027MiniGame::Start() {
    if (!audioManager) audioManager = AudioManager::Instance();
}

void Level027MiniGame::CheckPuzzle() {
    if (_solved) return;
    // One empty slot keeps the board unsolved, which also lets the loop below use the parts
    // unchecked. An empty list passes at once.
    for (const eng::Ref<Level027PicturePart>& part : parts)
        if (!part || !part->IsPlaced()) return;
    _solved = true;
    // The finished picture is fixed: no part can be lifted out of it again, so its success never repeats.
    for (const eng::Ref<Level027PicturePart>& part : parts)
        if (auto* collider = part->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (audioManager) audioManager->PlaySound(successSound);
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Place");
    // Toggle tests Enabled, so this also stops calls by name from hiding the finished board.
    if (picture) picture->SetEnabled(false);
}

void Level027MiniGame::SolveFirst(size_t count) {
    if (_solved) return;
    count = std::min(count, parts.size());
    for (size_t i = 0; i < count; ++i)
        if (parts[i]) parts[i]->MoveToTarget(SOLVED_Z);
    // Finishes the board if the remaining parts were already in place, even after Solve50.
    CheckPuzzle();
}

void Level027MiniGame::Solve50() {
    // Rounds down: with 5 parts, the first 2 of the list are moved.
    SolveFirst(parts.size() / 2);
}

void Level027MiniGame::Solve100() {
    SolveFirst(parts.size());
}

void Level027MiniGame::PlayWindSound() {
    if (audioManager) audioManager->PlaySound(windSound);
}

void Level027MiniGame::OpenRoom() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
