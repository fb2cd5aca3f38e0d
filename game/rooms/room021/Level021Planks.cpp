/*
 * Lays the selected inventory item at the boards, once. A click runs UseTnt, which checks the item
 * against requiredEntity and, on a match, starts the placing animation, enables the collider and
 * empties the cell. Start has to find the GameManager first, because the inventory is reached
 * through it.
 */
#include "game/rooms/room021/Level021Planks.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level021Planks::Register(eng::Registry& r) {
    r.Add<Level021Planks>("Level021Planks")
        .Field("requiredEntity", &Level021Planks::requiredEntity)
        .Field("tntViewAnimator", &Level021Planks::tntViewAnimator)
        .Field("collider", &Level021Planks::collider)
        .Method("UseTnt", &Level021Planks::UseTnt);
}

void Level021Planks::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level021Planks::OnPointerClick(eng::PointerEventData&) {
    UseTnt();
}

void Level021Planks::UseTnt() {
    if (_placed) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The cell must hold the very Entity requiredEntity refers to. A refusal leaves _placed false,
    // so the player can try again.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _placed = true;
    if (tntViewAnimator) tntViewAnimator->SetTrigger("Place");
    if (collider) collider->SetEnabled(true);
    cell->Clean();
}

} // namespace vr
