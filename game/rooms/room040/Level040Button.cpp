/*
 * Toggles a lamp and those linked to it, and has the board check itself as each fade ends. A tap
 * locks the board first; CheckPuzzle unlocks it if a lamp is still dark. The `activated` flag is
 * the state the board reads, while the sprite's alpha only follows it.
 */
#include "game/rooms/room040/Level040Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room040/Level040Controller.h"

namespace vr {

void Level040Button::Register(eng::Registry& r) {
    r.Add<Level040Button>("Level040Button")
        .Field("light", &Level040Button::light)
        .Field("linkedButtons", &Level040Button::linkedButtons)
        .Field("activated", &Level040Button::activated)
        .Field("_defaultState", &Level040Button::_defaultState)
        .Field("controller", &Level040Button::controller)
        .Field("switchSound", &Level040Button::switchSound)
        .Method("ResetState", &Level040Button::ResetState)
        .Method("SwitchState", &Level040Button::SwitchState);
}

eng::SpriteRenderer* Level040Button::Glow() const {
    return light ? light->GetComponent<eng::SpriteRenderer>() : nullptr;
}

void Level040Button::Start() {
    // ResetState returns to this value; whatever was loaded into _defaultState is overwritten.
    _defaultState = activated;
    if (eng::SpriteRenderer* glow = Glow()) glow->SetColor(eng::Color(1, 1, 1, activated ? 1.f : 0.f));
}

void Level040Button::OnPointerClick(eng::PointerEventData&) {
    if (!controller || controller->IsSolved()) return;
    // Must precede SwitchState: without a lamp sprite CheckPuzzle runs at once and may unlock the
    // buttons, and locking afterwards would leave them disabled.
    controller->Lock();
    SwitchState(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(switchSound);
}

void Level040Button::ResetState() {
    activated = _defaultState;
    if (eng::SpriteRenderer* glow = Glow()) {
        // A fade still running would carry the lamp off again.
        eng::tw::Kill(glow);
        // Keeps the lamp's tint and replaces only the alpha.
        eng::Color c = glow->GetColor();
        c.a = activated ? 1.f : 0.f;
        glow->SetColor(c);
    }
}

void Level040Button::SwitchState(bool callInside) {
    // A solved board stays lit.
    if (controller && controller->IsSolved()) return;
    // Flips before the fade, so a check made meanwhile already sees the new state.
    activated = !activated;
    if (eng::SpriteRenderer* glow = Glow()) {
        // Stops an earlier fade from pulling the alpha the other way.
        eng::tw::Kill(glow);
        eng::Ref<Level040Controller> board = controller;
        eng::tw::Fade(*glow, activated ? 1.f : 0.f, FADE_SECONDS).OnComplete([board] {
            if (board) board->CheckPuzzle();
        });
    } else if (controller) {
        controller->CheckPuzzle();
    }
    if (!callInside) return;
    // Passing false stops the spread after one step: if two buttons link to each other, a tap
    // flips each once. Skipping itself matters too, as a second flip would undo the first.
    for (const eng::Ref<Level040Button>& linked : linkedButtons)
        if (linked && linked.Get() != this) linked->SwitchState(false);
}

} // namespace vr
