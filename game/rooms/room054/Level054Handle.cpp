/*
 * Runs the lamp puzzle from two inputs: time, which toggles the lamp at index value, and taps,
 * which move value on to the next lamp. Update gathers frame time and calls CheckPuzzle after a
 * toggle; once every lamp is Valid, the closed box is swapped for the opened one and the panel
 * folds away. locked pauses both inputs while the handle turns, and _solved stops them for good.
 * Solve reaches the same end by setting the lamps directly.
 */
#include "game/rooms/room054/Level054Handle.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room054/Level054Light.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <fmt/format.h>

namespace vr {

void Level054Handle::Register(eng::Registry& r) {
    r.Add<Level054Handle>("Level054Handle")
        .Field("controller", &Level054Handle::controller)
        .Field("lights", &Level054Handle::lights)
        .Field("locked", &Level054Handle::locked)
        .Field("rotation", &Level054Handle::rotation)
        .Field("value", &Level054Handle::value)
        .Field("lightSwitchTimer", &Level054Handle::lightSwitchTimer)
        .Field("boxClosed", &Level054Handle::boxClosed)
        .Field("boxOpened", &Level054Handle::boxOpened)
        .Field("tapSound", &Level054Handle::tapSound)
        .Field("successSound", &Level054Handle::successSound)
        .Method("CheckPuzzle", &Level054Handle::CheckPuzzle)
        .Method("Solve", &Level054Handle::Solve)
        .Check(&Level054Handle::CheckLights);
}

void Level054Handle::CheckLights(std::vector<std::string>& problems) const {
    if (lights.size() != POSITIONS)
        problems.push_back(
            fmt::format("lights: {} lamps for the handle's {} positions", lights.size(), POSITIONS));
    for (size_t i = 0; i < lights.size(); ++i)
        if (!lights[i]) problems.push_back(fmt::format("lights[{}] is empty", i));
    // value indexes lights, so with 12 positions it must lie in 0..11.
    if (value < 0 || value >= POSITIONS)
        problems.push_back(fmt::format("value: {} is not a position 0..{}", value, POSITIONS - 1));
}

void Level054Handle::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level054Handle::Update() {
    if (locked || _solved) return;
    lightSwitchTimer += eng::Engine::Get().GetClock().DeltaTime();
    // The limit itself does not count as passed: with frames of 0.5 s the timer reads 2.0 after
    // four and waits, then 2.5 after the fifth and toggles. The excess is dropped, since the timer
    // restarts from zero.
    if (lightSwitchTimer <= SWITCH_SECONDS) return;
    lightSwitchTimer = 0;
    if (value >= 0 && value < int(lights.size()) && lights[value]) lights[value]->ToggleState();
    CheckPuzzle();
}

void Level054Handle::OnPointerClick(eng::PointerEventData&) {
    if (locked || _solved) return;
    if (audioManager) audioManager->PlaySound(tapSound);
    // Set before the turn starts, so a second tap cannot stack another turn and Update cannot
    // toggle the lamp being left.
    locked = true;
    eng::Ref<Level054Handle> self(this);
    // The angle is added to the current one: at the default of -30 degrees, 12 turns make a full
    // circle, which keeps the handle's direction in step with value.
    eng::tw::Rotate(GetTransform(), rotation.z, TURN_SECONDS, eng::RotateMode::LocalAxisAdd)
        .OnComplete([self] {
            if (!self) return;
            self->locked = false;
            // The index moves on when the turn is complete, for example from 4 to 5, and from 11
            // back to 0. Clearing the timer then gives the new lamp its full wait.
            self->value = self->value >= POSITIONS - 1 ? 0 : self->value + 1;
            self->lightSwitchTimer = 0;
        });
}

void Level054Handle::CheckPuzzle() {
    if (_solved) return;
    const bool all = std::all_of(lights.begin(), lights.end(), [](const eng::Ref<Level054Light>& light) {
        return light && light->Valid();
    });
    // all_of is true for an empty list, so that case is refused separately; an empty slot already
    // counts as not valid in the test above.
    if (!all || lights.empty()) return;
    _solved = true;
    if (eng::Transform* panel = GetTransform().Parent()) {
        // The callback runs about 1 s later, after 0.5 s of delay and 0.5 s of scaling, so it
        // holds the panel by a Ref and tests it. The boxes below are swapped without that wait.
        eng::Ref<eng::GameObject> panelObject(&panel->GetGameObject());
        // The panel folds away once it has shown the last lamp settle; scaled to nothing it is put away.
        eng::tw::Scale(*panel, 0, HIDE_SECONDS).SetDelay(HIDE_DELAY).OnComplete([panelObject] {
            if (panelObject) panelObject->SetActive(false);
        });
    }
    if (boxClosed) boxClosed->SetActive(false);
    if (boxOpened) boxOpened->SetActive(true);
    if (audioManager) audioManager->PlaySound(successSound);
    SetEnabled(false);
}

void Level054Handle::Solve() {
    if (_solved) return;
    SetEnabled(false);
    for (const eng::Ref<Level054Light>& light : lights)
        if (light) light->Solve();
    // Each lamp's Solve changes its state at once and leaves just the glow to fade, so this check
    // can pass in the same call.
    CheckPuzzle();
}

} // namespace vr
