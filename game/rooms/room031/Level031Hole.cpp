/*
 * Lets the player use two items on the flooded hole: a tap reads the selected inventory cell and
 * compares its item with the bucket and the net. A match triggers that item's own animation and
 * plays the shared water sound after that item's own delay, then the cell is cleaned. No progress
 * is stored here, so the two can be used in either order.
 */
#include "game/rooms/room031/Level031Hole.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level031Hole::Register(eng::Registry& r) {
    r.Add<Level031Hole>("Level031Hole")
        .Field("bucketEntity", &Level031Hole::bucketEntity)
        .Field("netEntity", &Level031Hole::netEntity)
        .Field("bucketViewAnimator", &Level031Hole::bucketViewAnimator)
        .Field("netViewAnimator", &Level031Hole::netViewAnimator)
        .Field("waterSound", &Level031Hole::waterSound);
}

void Level031Hole::Start() {
    // Only an empty reference is looked up; one that is already set is kept.
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level031Hole::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    if (!item) return;
    if (item == bucketEntity.Get()) {
        if (bucketViewAnimator) bucketViewAnimator->SetTrigger("GetWater");
        if (audioManager) audioManager->PlaySound(waterSound, BUCKET_SOUND_DELAY);
    } else if (item == netEntity.Get()) {
        if (netViewAnimator) netViewAnimator->SetTrigger("GetTheFish");
        if (audioManager) audioManager->PlaySound(waterSound, NET_SOUND_DELAY);
    } else {
        // Any other item leaves before the cell is cleaned, so a wrong choice costs the player
        // nothing.
        return;
    }
    cell->Clean();
}

} // namespace vr
