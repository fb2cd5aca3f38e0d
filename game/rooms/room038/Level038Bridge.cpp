/*
 * Counts broken chains and fires the animator's "MoveDown" trigger when the count reaches zero.
 * RemoveChain neither plays the sounds nor opens the exit: those are separate methods, registered
 * by name, that must be called on their own.
 */
#include "game/rooms/room038/Level038Bridge.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>

namespace vr {

void Level038Bridge::Register(eng::Registry& r) {
    r.Add<Level038Bridge>("Level038Bridge")
        .Field("controller", &Level038Bridge::controller)
        .Field("chainsLeft", &Level038Bridge::chainsLeft)
        .Field("creakSound", &Level038Bridge::creakSound)
        .Field("hitSound", &Level038Bridge::hitSound)
        .Method("RemoveChain", &Level038Bridge::RemoveChain)
        .Method("PlayCreakSound", &Level038Bridge::PlayCreakSound)
        .Method("PlayHitSound", &Level038Bridge::PlayHitSound)
        .Method("OpenRoom", &Level038Bridge::OpenRoom);
}

void Level038Bridge::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level038Bridge::RemoveChain(eng::GameObject* chain) {
    // With chainsLeft at 2, the first chain leaves 1, the same chain again still leaves 1, and a
    // different chain leaves 0 and drops the bridge. Null chains and calls after zero change
    // nothing.
    if (!chain || chainsLeft <= 0 || IsChainRemoved(chain)) return;
    _removedChains.push_back(chain);
    if (--chainsLeft > 0) return;
    if (auto* animator = GetComponent<eng::Animator>()) animator->SetTrigger("MoveDown");
}

bool Level038Bridge::IsChainRemoved(const eng::GameObject* chain) const {
    // Compares addresses only, so a stored pointer is never dereferenced.
    return std::find(_removedChains.begin(), _removedChains.end(), chain) != _removedChains.end();
}

void Level038Bridge::PlayCreakSound() {
    if (audioManager) audioManager->PlaySound(creakSound);
}

void Level038Bridge::PlayHitSound() {
    if (audioManager) audioManager->PlaySound(hitSound);
}

void Level038Bridge::OpenRoom() {
    if (controller) controller->OpenRoom();
}

} // namespace vr
