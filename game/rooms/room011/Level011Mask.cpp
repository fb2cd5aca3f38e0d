/*
 * One tap uses the mask up: it switches off its own collider and component, triggers both Wear
 * animations and sets maskWeared on the puddle. That flag is how the two classes are linked, and
 * the puddle ignores taps until it is set.
 */
#include "game/rooms/room011/Level011Mask.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room011/Level011Puddle.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level011Mask::Register(eng::Registry& r) {
    r.Add<Level011Mask>("Level011Mask")
        .Field("partsAnimator", &Level011Mask::partsAnimator)
        .Field("maskAnimator", &Level011Mask::maskAnimator)
        .Field("puddleController", &Level011Mask::puddleController)
        .Field("gameManager", &Level011Mask::gameManager)
        .Field("putOnSound", &Level011Mask::putOnSound)
        .Field("audioManager", &Level011Mask::audioManager);
}

void Level011Mask::Start() {
    // References already filled in are kept; only empty ones are looked up here.
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level011Mask::OnPointerClick(eng::PointerEventData&) {
    Wear();
}

void Level011Mask::Wear() {
    // The enabled state doubles as the mark of use: the first call clears it, so a repeated call
    // leaves before any animation or sound.
    if (!Enabled()) return;
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    SetEnabled(false);
    if (partsAnimator) partsAnimator->SetTrigger("Wear");
    if (maskAnimator) maskAnimator->SetTrigger("Wear");
    if (puddleController) puddleController->maskWeared = true;
    if (audioManager) audioManager->PlaySound(putOnSound);
}

} // namespace vr
