/*
 * Spends the required item on the hatch. A click with that item selected disables the hatch's
 * collider, triggers the axe animation, empties the cell and schedules the blow's sound. The
 * opened hatch is not shown here: that is done by Level023Axe::OnCeilHit.
 */
#include "game/rooms/room023/Level023Ceil.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level023Ceil::Register(eng::Registry& r) {
    r.Add<Level023Ceil>("Level023Ceil")
        .Field("requiredEntity", &Level023Ceil::requiredEntity)
        .Field("axeViewAnimator", &Level023Ceil::axeViewAnimator)
        .Field("hitSound", &Level023Ceil::hitSound);
}

void Level023Ceil::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level023Ceil::OnPointerClick(eng::PointerEventData&) {
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // With no selection, another item or no requiredEntity set, the click ends here and changes
    // nothing, so the hatch can still be struck later.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // The hatch takes one blow: the axe is used up with it.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (axeViewAnimator) axeViewAnimator->SetTrigger("Hit");
    cell->Clean();
    // The delay counts from the click, as the animation does, so retiming the swing means
    // adjusting HIT_SOUND_DELAY too.
    if (audioManager) audioManager->PlaySound(hitSound, HIT_SOUND_DELAY);
}

} // namespace vr
