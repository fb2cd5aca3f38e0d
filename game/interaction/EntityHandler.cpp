/*
 * A touch here tries to use the selected inventory item on this object: the item is looked up
 * through the game manager, checked against the required list and reported to both callback lists,
 * and its cell is emptied last if `_removeOnUse` is set.
 */
#include "game/interaction/EntityHandler.h"

#include "engine/data/Registry.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void EntityHandler::Register(eng::Registry& r) {
    r.Add<EntityHandler>("EntityHandler")
        .Base<InputHandler>()
        .Field("_onEntityUsed", &EntityHandler::_onEntityUsed)
        .Field("_onConcreteEntityUsed", &EntityHandler::_onConcreteEntityUsed)
        .Field("_requiredEntities", &EntityHandler::_requiredEntities)
        .Field("_removeOnUse", &EntityHandler::_removeOnUse);
}

void EntityHandler::OnTouchDown(eng::Vec3) {
    GameManager* game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell) return;
    Entity* used = cell->GetEntity();
    if (!HasEntity(used)) return;
    // Callbacks can destroy the cell, so it is held weakly and looked up again before it is
    // cleaned.
    eng::Ref<Cell> keep(cell);
    _onEntityUsed.Invoke();
    _onConcreteEntityUsed.Invoke(eng::MethodArg::Object(&used->GetGameObject()));
    if (_removeOnUse)
        if (Cell* c = keep.Get()) c->Clean();
}

// Null is refused first, since a dead reference in the list also yields null and would match it.
bool EntityHandler::HasEntity(const Entity* e) const {
    if (!e) return false;
    for (const eng::Ref<Entity>& required : _requiredEntities)
        if (required.Get() == e) return true;
    return false;
}

} // namespace vr
