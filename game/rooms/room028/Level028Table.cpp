/*
 * Works as a three-step sequence driven by taps: bucket, garbage, matches. Each tap reads the item
 * in the selected inventory cell, compares it with the one the current step accepts, and on a
 * match sets that step's flag, fires its animation trigger and empties the cell. The flags are the
 * only record of progress, and Start sets the first two back to false.
 */
#include "game/rooms/room028/Level028Table.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level028Table::Register(eng::Registry& r) {
    r.Add<Level028Table>("Level028Table")
        .Field("bucketEntity", &Level028Table::bucketEntity)
        .Field("garbageEntity", &Level028Table::garbageEntity)
        .Field("matchesEntity", &Level028Table::matchesEntity)
        .Field("bucketAnimator", &Level028Table::bucketAnimator)
        .Field("garbageAnimator", &Level028Table::garbageAnimator)
        .Field("matchesAnimator", &Level028Table::matchesAnimator)
        .Field("gameManager", &Level028Table::gameManager)
        .Field("bucketPlaced", &Level028Table::bucketPlaced)
        .Field("garbagePlaced", &Level028Table::garbagePlaced)
        .Method("Use", &Level028Table::Use);
}

void Level028Table::Start() {
    bucketPlaced = false;
    garbagePlaced = false;
    if (!gameManager) gameManager = GameManager::Instance();
    // Falls back to a search by object name when Instance() gives nothing.
    if (!gameManager)
        if (eng::GameObject* gm = GetScene().Find("GameManager"))
            gameManager = gm->GetComponent<GameManager>();
}

void Level028Table::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void Level028Table::Use() {
    // Once the matches are in, the table wants nothing more.
    if (_lit) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    // A missing manager, inventory, selection or item each ends up as a null item, and the tap is
    // ignored.
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    if (!item) return;
    // Items are matched by identity, not by kind. Garbage tapped before the bucket fits no branch
    // and is left in its cell; after the bucket it passes the second test.
    if (!bucketPlaced && item == bucketEntity.Get()) {
        bucketPlaced = true;
        if (bucketAnimator) bucketAnimator->SetTrigger("Place");
    } else if (bucketPlaced && !garbagePlaced && item == garbageEntity.Get()) {
        garbagePlaced = true;
        if (garbageAnimator) garbageAnimator->SetTrigger("Place");
    } else if (garbagePlaced && item == matchesEntity.Get()) {
        _lit = true;
        if (matchesAnimator) matchesAnimator->SetTrigger("Use");
    } else {
        // Leaves before Clean, so a refused item is not used up.
        return;
    }
    cell->Clean();
}

} // namespace vr
