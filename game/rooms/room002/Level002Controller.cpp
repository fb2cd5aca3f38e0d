/*
 * Plays one sound on request, through a method registered by name so that an animation can call
 * it. Start finds the audio manager; until then, or if the scene has none, the call does nothing.
 */
#include "game/rooms/room002/Level002Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level002Controller::Register(eng::Registry& r) {
    r.Add<Level002Controller>("Level002Controller")
        .Field("onLockOpen", &Level002Controller::onLockOpen)
        .Method("PlayLockOpenSound", &Level002Controller::PlayLockOpenSound);
}

void Level002Controller::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level002Controller::PlayLockOpenSound() {
    if (audioManager) audioManager->PlaySound(onLockOpen);
}

} // namespace vr
