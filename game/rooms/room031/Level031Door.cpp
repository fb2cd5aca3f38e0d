/*
 * Uses the keys on a tapped door. The tap looks up the selected inventory cell and, if it holds
 * the keys, starts their animation and sound and empties the cell. The two managers are not
 * registered fields; Start fills them in.
 */
#include "game/rooms/room031/Level031Door.h"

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

void Level031Door::Register(eng::Registry& r) {
    r.Add<Level031Door>("Level031Door")
        .Field("keysEntity", &Level031Door::keysEntity)
        .Field("keysViewAnimator", &Level031Door::keysViewAnimator)
        .Field("keysSound", &Level031Door::keysSound);
}

void Level031Door::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level031Door::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // The test of keysEntity matters: were it unset, an empty cell's null entity would equal it
    // and pass as the keys.
    if (!cell || !keysEntity || cell->GetEntity() != keysEntity.Get()) return;
    if (keysViewAnimator) keysViewAnimator->SetTrigger("Use");
    // The sound is given a delay, while the animation trigger fires at once.
    if (audioManager) audioManager->PlaySound(keysSound, KEYS_SOUND_DELAY);
    cell->Clean();
}

} // namespace vr
