/*
 * Runs a one-way chain from the burning match to the open exit. OnUsed starts the sounds, the
 * flames and a timer; Update feeds frame time to Tick, which calls RaiseAlarm when the delay is
 * over. RaiseAlarm shows the warning and slides the table, and the end of that slide runs the
 * callback bound in Start.
 */
#include "game/rooms/room028/Level028Matches.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level028Matches::Register(eng::Registry& r) {
    r.Add<Level028Matches>("Level028Matches")
        .Field("levelController", &Level028Matches::levelController)
        .Field("fire", &Level028Matches::fire)
        .Field("warning", &Level028Matches::warning)
        .Field("table", &Level028Matches::table)
        .Field("timeActive", &Level028Matches::timeActive)
        .Field("timer", &Level028Matches::timer)
        .Field("audioManager", &Level028Matches::audioManager)
        .Field("matchesSound", &Level028Matches::matchesSound)
        .Field("fireSound", &Level028Matches::fireSound)
        .Method("OnUsed", &Level028Matches::OnUsed);
}

void Level028Matches::Start() {
    timeActive = false;
    timer = 0;
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    // The callback captures its own copy of the reference rather than this component, and tests it
    // when it runs.
    eng::Ref<LevelController> level = levelController;
    onTableMoved = [level] {
        if (level) level->OpenRoom();
    };
}

void Level028Matches::Update() {
    if (timeActive) Tick(eng::Engine::Get().GetClock().DeltaTime());
}

void Level028Matches::OnUsed() {
    // The garbage catches once; a replayed clip does not light it again.
    if (_used) return;
    // Set before anything else and not cleared in this file, so the timer can be started just
    // once.
    _used = true;
    if (audioManager) {
        if (matchesSound) audioManager->PlaySound(matchesSound);
        if (fireSound) audioManager->PlaySound(fireSound, FIRE_SOUND_DELAY);
    }
    if (fire) fire->SetActive(true);
    timer = 0;
    timeActive = true;
}

void Level028Matches::Tick(float dt) {
    if (!timeActive) return;
    // With steps of 0.5 s the sixth brings the timer to 3, which is no longer below ALARM_DELAY,
    // so the alarm goes off on that step.
    timer += dt;
    if (timer < ALARM_DELAY) return;
    // Stops the count first, so later frames cannot raise the alarm again.
    timeActive = false;
    RaiseAlarm();
}

void Level028Matches::RaiseAlarm() {
    if (warning) warning->SetActive(true);
    std::function<void()> moved = onTableMoved;
    // With no table to slide there is no tween to wait for, so the exit opens at once.
    if (!table) {
        if (moved) moved();
        return;
    }
    eng::tw::LocalMoveX(table->GetTransform(), TABLE_X, TABLE_SECONDS)
        .SetEase(eng::Ease::InExpo)
        .OnComplete([moved] {
            if (moved) moved();
        });
}

} // namespace vr
