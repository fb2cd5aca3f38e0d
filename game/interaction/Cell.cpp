/*
 * Handles taps on one inventory slot and the item in it. A tap on a selected cell unselects it; a
 * tap on another filled cell either combines its item with the selected one or moves the selection
 * here. Entity::Push fills a cell through SetEntity, and Clean empties it again.
 */
#include "game/interaction/Cell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Cell::Register(eng::Registry& r) {
    r.Add<Cell>("Cell")
        .Field("cleanupSound", &Cell::cleanupSound)
        .Field("selection", &Cell::selection)
        .Method("Clean", &Cell::Clean);
}

void Cell::Start() {
    if (eng::GameObject* game = GetScene().Find("GameManager", true)) {
        audioManager = game->GetComponent<AudioManager>();
        gameManager = game->GetComponent<GameManager>();
    }
    // Brings the selection picture in line with `_selected`, whatever state the data left it in.
    SetSelected(_selected);
}

Entity* Cell::GetEntity() const {
    Entity* e = entity.Get();
    // An item counts as gone once it or its object starts being destroyed, so the cell reads as
    // empty even while `entity` is still set.
    return e && !e->IsDestroying() && !e->GetGameObject().IsDestroying() ? e : nullptr;
}

void Cell::SetEntity(Entity* e) {
    entity = e;
}

bool Cell::isEmpty() const {
    return GetEntity() == nullptr;
}

void Cell::SetSelected(bool on) {
    _selected = on;
    if (eng::GameObject* s = selection.Get()) s->SetActive(on);
}

void Cell::Clean() {
    if (Entity* e = GetEntity()) e->GetGameObject().Destroy();
    entity = nullptr;
    SetSelected(false);
    AudioManager* audio = audioManager.Get();
    if (!audio) audio = AudioManager::Instance();
    if (audio) audio->PlaySound(cleanupSound);
}

void Cell::OnPointerClick(eng::PointerEventData&) {
    if (_selected) {
        SetSelected(false);
        // SetSelected runs no hooks, so the item has to be told separately.
        if (Entity* e = GetEntity()) e->OnDeselect();
        return;
    }
    Entity* mine = GetEntity();
    if (!mine) return;

    GameManager* game = gameManager.Get();
    if (!game) game = GameManager::Instance();
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    if (!inventory) return;

    Cell* selected = inventory->FindSelectedCell();
    Entity* other = selected ? selected->GetEntity() : nullptr;
    // Only the selected item's own partners count: the tapped item must be named by it.
    if (other && other->GetCombineWith() && other->EqualsCombineWith(mine)) {
        // The result is fetched first because Clean destroys `other`, which names it. Both cells
        // are emptied before Push asks the inventory for a free one. Its duration of 0 makes the
        // flight time 0, so the result arrives without a flight.
        eng::Ref<Entity> result(other->GetCombineResult());
        selected->Clean();
        Clean();
        if (Entity* r = result.Get()) r->Push(0);
        return;
    }
    // The old selection is cleared before this cell is marked, so that clearing cannot undo the
    // new one.
    inventory->Deselect();
    SetSelected(true);
    mine->OnSelect();
}

} // namespace vr
