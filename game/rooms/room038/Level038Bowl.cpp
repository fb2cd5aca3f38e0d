/*
 * Breaks a chain when HitRight or HitLeft is called; each passes its own chain and effect to Hit.
 * Hit asks the bridge whether that chain is already gone, then fades it, shows the effect, reports
 * the chain and plays the sound. The record of broken chains lives in the bridge, not here.
 */
#include "game/rooms/room038/Level038Bowl.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room038/Level038Bridge.h"

namespace vr {

void Level038Bowl::Register(eng::Registry& r) {
    r.Add<Level038Bowl>("Level038Bowl")
        .Field("rightChain", &Level038Bowl::rightChain)
        .Field("rightEffect", &Level038Bowl::rightEffect)
        .Field("leftChain", &Level038Bowl::leftChain)
        .Field("leftEffect", &Level038Bowl::leftEffect)
        .Field("bridgeController", &Level038Bowl::bridgeController)
        .Field("hitSound", &Level038Bowl::hitSound)
        .Method("HitRight", &Level038Bowl::HitRight)
        .Method("HitLeft", &Level038Bowl::HitLeft);
}

void Level038Bowl::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level038Bowl::HitRight() {
    Hit(rightChain.Get(), rightEffect.Get());
}

void Level038Bowl::HitLeft() {
    Hit(leftChain.Get(), leftEffect.Get());
}

void Level038Bowl::Hit(eng::GameObject* chain, eng::GameObject* effect) {
    // A chain breaks once: a second hit on its place neither counts nor sounds again.
    if (!chain || (bridgeController && bridgeController->IsChainRemoved(chain))) return;
    // Only the sprite fades: Hit neither deactivates nor destroys the chain object.
    if (auto* sprite = chain->GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, 0, CHAIN_FADE_SECONDS);
    if (effect) effect->SetActive(true);
    // This call makes the bridge remember the chain, which is what stops a repeated hit at the
    // guard above.
    if (bridgeController) bridgeController->RemoveChain(chain);
    if (audioManager) audioManager->PlaySound(hitSound);
}

} // namespace vr
