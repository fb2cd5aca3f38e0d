/*
 * Turns a tap on the floor into one of two steps, depending on the item in the selected inventory
 * cell. The bucket comes first: it starts the pour and sets waterOnFloor, and that flag is what
 * lets the eel be used. Each accepted item starts its animation and delayed sounds, then its cell
 * is cleaned. A tap with another item, or with none, changes nothing.
 */
#include "game/rooms/room031/Level031Floor.h"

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

void Level031Floor::Register(eng::Registry& r) {
    r.Add<Level031Floor>("Level031Floor")
        .Field("bucketEntity", &Level031Floor::bucketEntity)
        .Field("fishEntity", &Level031Floor::fishEntity)
        .Field("bucketViewAnimator", &Level031Floor::bucketViewAnimator)
        .Field("fishViewAnimation", &Level031Floor::fishViewAnimation)
        .Field("waterOnFloor", &Level031Floor::waterOnFloor)
        .Field("waterPour", &Level031Floor::waterPour)
        .Field("waterSplash", &Level031Floor::waterSplash)
        .Field("electricity", &Level031Floor::electricity);
}

void Level031Floor::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level031Floor::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    // Leaving here also keeps an empty cell from matching an entity reference that was left unset,
    // since both would compare as null.
    if (!item) return;
    if (item == bucketEntity.Get()) {
        if (bucketViewAnimator) bucketViewAnimator->SetTrigger("Pour");
        // Set at the tap, not when the pour is heard 0.7 seconds later, so the eel is accepted at
        // once.
        waterOnFloor = true;
        if (audioManager) audioManager->PlaySound(waterPour, POUR_SOUND_DELAY);
    } else if (waterOnFloor && item == fishEntity.Get()) {
        // On a dry floor the eel would only flap about: it stays in the bar until the water is down.
        if (fishViewAnimation) fishViewAnimation->SetTrigger("Use");
        if (audioManager) {
            audioManager->PlaySound(waterSplash, SPLASH_SOUND_DELAY);
            audioManager->PlaySound(electricity, ELECTRICITY_SOUND_DELAY);
        }
    } else {
        return;
    }
    // Reached only after a match; a refused item, such as the eel on a dry floor, keeps its cell.
    cell->Clean();
}

} // namespace vr
