/*
 * Spends the key on the switch: a tap runs Unlock, which compares the selected inventory cell's
 * entity with requiredEntity. On a match it triggers the key animation, cleans the cell and asks
 * for a delayed sound. The exit is not opened here; that is left to Level012Key, at the end of the
 * animation.
 */
#include "game/rooms/room012/Level012Door.h"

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

void Level012Door::Register(eng::Registry& r) {
    r.Add<Level012Door>("Level012Door")
        .Field("requiredEntity", &Level012Door::requiredEntity)
        .Field("keyAnimator", &Level012Door::keyAnimator)
        .Field("unlockSound", &Level012Door::unlockSound);
}

void Level012Door::Start() {
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level012Door::OnPointerClick(eng::PointerEventData&) {
    Unlock();
}

void Level012Door::Unlock() {
    if (_unlocked) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // No manager, no inventory, no selection or the wrong item all end here, before any state
    // changes, so the player can try again.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _unlocked = true;
    if (keyAnimator) keyAnimator->SetTrigger("Unlock");
    cell->Clean();
    if (audioManager) audioManager->PlaySound(unlockSound, UNLOCK_SOUND_DELAY);
}

} // namespace vr
