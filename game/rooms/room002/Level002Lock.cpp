/*
 * Checks a click on the padlock against the item selected in the inventory. Start finds the game
 * manager, which leads to the inventory and its selected cell. On a match the lock animation is
 * triggered, the cell is emptied and the sound is played; nothing here opens the room itself.
 */
#include "game/rooms/room002/Level002Lock.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level002Lock::Register(eng::Registry& r) {
    r.Add<Level002Lock>("Level002Lock")
        .Field("requiredEntity", &Level002Lock::requiredEntity)
        .Field("levelController", &Level002Lock::levelController)
        .Field("unlockSound", &Level002Lock::unlockSound);
}

void Level002Lock::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
}

void Level002Lock::OnPointerClick(eng::PointerEventData&) {
    UseKey();
}

void Level002Lock::UseKey() {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The test for an unset requiredEntity matters: without it, a cell holding no entity would
    // compare equal to null and pass as the key.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    if (levelController)
        if (auto* animator = levelController->GetComponent<eng::Animator>())
            animator->SetTrigger("RemoveLock");
    // The key is spent on use, so this must stay below the comparison that reads the cell's
    // entity.
    cell->Clean();
    if (AudioManager* sounds = AudioManager::Instance()) sounds->PlaySound(unlockSound);
}

} // namespace vr
