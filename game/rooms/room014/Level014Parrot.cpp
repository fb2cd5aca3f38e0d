/*
 * Feeds the parrot the selected item. Feed checks the selected cell against requiredEntity, sets
 * _fed, triggers "Eat", cleans the cell and asks for the delayed squawk. Opening the exit is not
 * done in this code but hangs on the animation.
 */
#include "game/rooms/room014/Level014Parrot.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level014Parrot::Register(eng::Registry& r) {
    r.Add<Level014Parrot>("Level014Parrot")
        .Field("requiredEntity", &Level014Parrot::requiredEntity)
        .Field("birdSound", &Level014Parrot::birdSound)
        .Method("Feed", &Level014Parrot::Feed);
}

void Level014Parrot::Start() {
    gameManager = GameManager::Instance();
    audioManager = AudioManager::Instance();
}

void Level014Parrot::OnPointerClick(eng::PointerEventData&) {
    Feed();
}

void Level014Parrot::Feed() {
    if (_fed) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _fed = true;
    // The animator is looked up on this same object at the moment of feeding; without one the item
    // is still used and _fed still set.
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("Eat");
    cell->Clean();
    if (audioManager) audioManager->PlaySound(birdSound, BIRD_SOUND_DELAY);
}

} // namespace vr
