/*
 * Opens the exit when it is tapped with the required item selected in the inventory. The tap first
 * passes guards on the level controller's state and then on the selected cell; if one fails,
 * nothing changes and the player can tap again. Once they pass, the collider goes off, the cell is
 * cleaned, the room opens and the sound plays.
 */
#include "game/rooms/room054/Level054Door.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level054Door::Register(eng::Registry& r) {
    r.Add<Level054Door>("Level054Door")
        .Field("requiredEntity", &Level054Door::requiredEntity)
        .Field("levelController", &Level054Door::levelController)
        .Field("unlockSound", &Level054Door::unlockSound);
}

void Level054Door::Start() {
    _collider = GetComponent<eng::Collider2D>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level054Door::OnPointerClick(eng::PointerEventData&) {
    // Keeps a tap during or after the opening from cleaning another cell.
    if (!levelController || levelController->IsOpening() || levelController->isRoomOpened()) return;
    // Looked up on each tap rather than in Start, so the manager need not exist yet when Start
    // runs.
    GameManager* gameManager = GameManager::Instance();
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (_collider) _collider->SetEnabled(false);
    cell->Clean();
    levelController->OpenRoom();
    if (audioManager) audioManager->PlaySound(unlockSound);
}

} // namespace vr
