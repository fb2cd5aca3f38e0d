/*
 * Swaps the empty gun for the loaded one when it is clicked with the required item selected. Start
 * finds the GameManager, and the click reaches the inventory through it; without one a click does
 * nothing.
 */
#include "game/rooms/room055/Level055Gun.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level055Gun::Register(eng::Registry& r) {
    r.Add<Level055Gun>("Level055Gun")
        .Field("requiredEntity", &Level055Gun::requiredEntity)
        .Field("armedGunEntity", &Level055Gun::armedGunEntity);
}

void Level055Gun::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
}

void Level055Gun::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // The empty gun leaves the shelf for good, so the cartridges load it only once.
    GetGameObject().SetActive(false);
    if (armedGunEntity) armedGunEntity->GetGameObject().SetActive(true);
    // The cartridges are used up here, unlike the gun at the locks, which stays in its cell.
    cell->Clean();
}

} // namespace vr
