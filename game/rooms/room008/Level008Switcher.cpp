/*
 * Swaps the room between its night and deepNight objects with a flicker, once the clock has been
 * turned. A tap starts the Flicker routine, which alternates the two objects through ShowLighting
 * and flips the controller's flag only at its end. The component's enabled state is the lock:
 * Switch clears it and Flicker sets it again, so one flicker runs at a time.
 */
#include "game/rooms/room008/Level008Switcher.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/coro/Waits.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room008/Level008Controller.h"

namespace vr {

void Level008Switcher::Register(eng::Registry& r) {
    r.Add<Level008Switcher>("Level008Switcher")
        .Field("night", &Level008Switcher::night)
        .Field("deepNight", &Level008Switcher::deepNight)
        .Field("controller", &Level008Switcher::controller)
        .Field("electricitySound", &Level008Switcher::electricitySound)
        .Field("switchSound", &Level008Switcher::switchSound)
        .Method("Switch", &Level008Switcher::Switch);
}

void Level008Switcher::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level008Switcher::OnPointerClick(eng::PointerEventData&) {
    Switch();
}

void Level008Switcher::Switch() {
    if (!Enabled() || !controller || !controller->IsNightOn()) return;
    SetEnabled(false);
    if (audioManager) audioManager->PlaySound(switchSound);
    // The lights end up the other way round from how they are now.
    StartRoutine(Flicker(controller->IsDeepNight()));
}

eng::Routine Level008Switcher::Flicker(bool lightsOn) {
    if (audioManager) audioManager->PlaySound(electricitySound);
    for (int i = 0; i < FLICKERS; ++i) {
        ShowLighting(lightsOn);
        // Both halves of a pass wait equally long, 0.05 s at i = 0 and 0.09 s at i = 4, so the
        // five passes take 2 * 0.35 = 0.7 s.
        eng::WaitAwaiter toNew = eng::WaitSeconds(FlickerWait(i));
        co_await toNew;
        ShowLighting(!lightsOn);
        eng::WaitAwaiter toOld = eng::WaitSeconds(FlickerWait(i));
        co_await toOld;
    }
    // Each pass ends on the old lighting, so the new one is shown once more before the flag is
    // flipped to match it.
    ShowLighting(lightsOn);
    if (controller) controller->ToggleDeepNight();
    SetEnabled(true);
}

void Level008Switcher::ShowLighting(bool lightsOn) {
    if (night) night->SetActive(lightsOn);
    if (deepNight) deepNight->SetActive(!lightsOn);
}

} // namespace vr
