/*
 * Accepts three inventory items in a fixed order, each by a tap with that item selected. The flags
 * bodyPlaced and leverPlaced carry the progress from tap to tap, and the key finally sets
 * activated on the lever, which ignores taps until then.
 */
#include "game/rooms/room047/Level047PumpStand.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room047/Level047Lever.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level047PumpStand::Register(eng::Registry& r) {
    r.Add<Level047PumpStand>("Level047PumpStand")
        .Field("pumpBodyEntity", &Level047PumpStand::pumpBodyEntity)
        .Field("pumpLeverEntity", &Level047PumpStand::pumpLeverEntity)
        .Field("keyEntity", &Level047PumpStand::keyEntity)
        .Field("pumpBodyAnimator", &Level047PumpStand::pumpBodyAnimator)
        .Field("pumpLeverAnimator", &Level047PumpStand::pumpLeverAnimator)
        .Field("keyAnimator", &Level047PumpStand::keyAnimator)
        .Field("bodyPlaced", &Level047PumpStand::bodyPlaced)
        .Field("leverPlaced", &Level047PumpStand::leverPlaced)
        .Field("leverController", &Level047PumpStand::leverController);
}

void Level047PumpStand::OnPointerClick(eng::PointerEventData&) {
    if (_keyFixed) return;
    if (auto* own = GetComponent<eng::Collider2D>(); own && !own->Enabled()) return;
    GameManager* manager = GameManager::Instance();
    InventoryController* inventory = manager ? manager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    // From here on item is not null, so an entity field left unset can never match it.
    if (!item) return;
    // Items are compared by identity, so it has to be the very entity set in the field. The flags
    // make a lever tapped in before the body, or a key before the lever, fall through to the last
    // branch.
    if (!bodyPlaced && item == pumpBodyEntity.Get()) {
        if (pumpBodyAnimator) pumpBodyAnimator->SetTrigger("Place");
        bodyPlaced = true;
    } else if (bodyPlaced && !leverPlaced && item == pumpLeverEntity.Get()) {
        if (pumpLeverAnimator) pumpLeverAnimator->SetTrigger("Place");
        leverPlaced = true;
    } else if (leverPlaced && item == keyEntity.Get()) {
        if (keyAnimator) keyAnimator->SetTrigger("Fix");
        if (leverController) leverController->activated = true;
        _keyFixed = true;
        // The bracket's work is done, so its collider no longer catches taps.
        if (auto* own = GetComponent<eng::Collider2D>()) own->SetEnabled(false);
    } else {
        // A wrong or early item leaves before Clean, so its inventory cell is left alone and it
        // can be used later.
        return;
    }
    cell->Clean();
}

} // namespace vr
