/*
 * Plays one clip when OnPlaySound is called by its registered name, through an audio manager that
 * Start looks up in the scene if none is set.
 */
#include "game/rooms/room028/Level028Alarm.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level028Alarm::Register(eng::Registry& r) {
    r.Add<Level028Alarm>("Level028Alarm")
        .Field("audioManager", &Level028Alarm::audioManager)
        .Field("alarmSound", &Level028Alarm::alarmSound)
        .Method("OnPlaySound", &Level028Alarm::OnPlaySound);
}

void Level028Alarm::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level028Alarm::OnPlaySound() {
    // Without a manager or a clip the call does nothing.
    if (audioManager && alarmSound) audioManager->PlaySound(alarmSound);
}

} // namespace vr
