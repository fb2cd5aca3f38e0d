/*
 * Tapes one join of the cable. A tap runs Fix, which first needs the wire's placed flag and then
 * the tape in the selected cell. It locks the room, triggers the animation for this join, asks for
 * the sound and disables itself. The matching unlock is Level015Tape::Unlock, so each taping
 * animation has to reach that call.
 */
#include "game/rooms/room015/Level015TapOnWire.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/rooms/room015/Level015Wire.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level015TapOnWire::Register(eng::Registry& r) {
    r.Add<Level015TapOnWire>("Level015TapOnWire")
        .Field("requiredEntity", &Level015TapOnWire::requiredEntity)
        .Field("tapeAnimator", &Level015TapOnWire::tapeAnimator)
        .Field("position", &Level015TapOnWire::position)
        .Field("gameManager", &Level015TapOnWire::gameManager)
        .Field("wireController", &Level015TapOnWire::wireController)
        .Field("audioManager", &Level015TapOnWire::audioManager)
        .Field("fixSound", &Level015TapOnWire::fixSound)
        .Field("controller", &Level015TapOnWire::controller);
}

void Level015TapOnWire::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level015TapOnWire::OnPointerClick(eng::PointerEventData&) {
    Fix();
}

void Level015TapOnWire::Fix() {
    if (!Enabled() || !wireController || !wireController->placed) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    // Unlike the wire, the matched cell is not cleaned afterwards, because the same roll has to
    // serve the other join too.
    if (!cell || !requiredEntity || cell->GetEntity() != requiredEntity.Get()) return;
    // Without an animation to unlock it again, a lock would leave the room dead.
    if (controller && tapeAnimator) controller->Lock();
    // With position "Left" the trigger is "PlaceLeft", so the field's text must match the
    // animator's trigger names exactly.
    if (tapeAnimator) tapeAnimator->SetTrigger("Place" + position);
    if (audioManager) audioManager->PlaySound(fixSound, 0.5f);
    // Disabling the component is what makes the join tapeable only once, through the Enabled test
    // above.
    SetEnabled(false);
}

} // namespace vr
