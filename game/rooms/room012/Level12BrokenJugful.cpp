/*
 * Clears the shards when the tapped object receives the right item. Clean checks the selected cell
 * against requiredEntity, then starts two animators with the same "Clean" trigger, cleans the cell
 * and queues the sound. The _cleaned flag is set only after the item matches, so wrong taps cost
 * nothing and the sweep runs once.
 */
#include "game/rooms/room012/Level12BrokenJugful.h"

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

void Level12BrokenJugful::Register(eng::Registry& r) {
    r.Add<Level12BrokenJugful>("Level12BrokenJugful")
        .Field("requiredEntity", &Level12BrokenJugful::requiredEntity)
        .Field("cleanSound", &Level12BrokenJugful::cleanSound)
        .Field("mopAnimator", &Level12BrokenJugful::mopAnimator)
        .Field("jugfulAnimator", &Level12BrokenJugful::jugfulAnimator);
}

void Level12BrokenJugful::Start() {
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level12BrokenJugful::OnPointerClick(eng::PointerEventData&) {
    Clean();
}

void Level12BrokenJugful::Clean() {
    if (_cleaned) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    _cleaned = true;
    if (mopAnimator) mopAnimator->SetTrigger("Clean");
    if (jugfulAnimator) jugfulAnimator->SetTrigger("Clean");
    cell->Clean();
    if (audioManager) {
        // One clip is requested twice up front, at 0.5 and 1.3 seconds, so the strokes are 0.8
        // seconds apart and must be kept in step with the animation by hand.
        audioManager->PlaySound(cleanSound, FIRST_STROKE_DELAY);
        audioManager->PlaySound(cleanSound, SECOND_STROKE_DELAY);
    }
}

} // namespace vr
