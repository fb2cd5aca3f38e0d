/*
 * Adds the snow to the cauldron when it is tapped with the ladle selected and the fire burning. It
 * starts the ladle's animation, sets the cauldron's makingKey and schedules two sounds; from then
 * on Level035Cauldron::Update does the timing.
 */
#include "game/rooms/room035/Level035Snow.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room035/Level035Cauldron.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level035Snow::Register(eng::Registry& r) {
    r.Add<Level035Snow>("Level035Snow")
        .Field("fire", &Level035Snow::fire)
        .Field("spoonEntity", &Level035Snow::spoonEntity)
        .Field("cauldron", &Level035Snow::cauldron)
        .Field("spoonViewAnimator", &Level035Snow::spoonViewAnimator)
        .Field("poisonSound", &Level035Snow::poisonSound)
        .Field("grabSound", &Level035Snow::grabSound)
        .Field("stirSound", &Level035Snow::stirSound);
}

void Level035Snow::Start() {
    gameManager = GameManager::Instance();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level035Snow::OnPointerClick(eng::PointerEventData&) {
    // The object's own flag is not enough: a fire under an inactive parent also counts as out.
    // With no fire set, the snow cannot be used.
    if (!fire || !fire->ActiveInHierarchy()) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !spoonEntity || cell->GetEntity() != spoonEntity.Get()) return;
    if (spoonViewAnimator) spoonViewAnimator->SetTrigger("AddSnow");
    // This has the same effect as calling MakeKey.
    if (cauldron) cauldron->makingKey = true;
    if (audioManager) {
        // Both delays count from this tap. The hiss at 6 s matches the cauldron's BREW_SECONDS, so
        // changing one means changing the other; the stirring is heard earlier, at 3.5 s.
        audioManager->PlaySound(poisonSound, POISON_SOUND_DELAY);
        audioManager->PlaySound(stirSound, STIR_SOUND_DELAY);
    }
    cell->Clean();
}

} // namespace vr
