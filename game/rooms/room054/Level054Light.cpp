/*
 * Keeps a lamp's logical state in activated and lets the sprite's alpha follow it through a fade.
 * ToggleState flips the state and Solve copies requiredState into it; both do so at once and then
 * call FadeToState, so Valid gives the new answer before the glow has caught up.
 */
#include "game/rooms/room054/Level054Light.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/rooms/room054/Level054Handle.h"

#include <cmath>
#include <fmt/format.h>

namespace vr {

void Level054Light::Register(eng::Registry& r) {
    r.Add<Level054Light>("Level054Light")
        .Field("handle", &Level054Light::handle)
        .Field("activated", &Level054Light::activated)
        .Field("requiredState", &Level054Light::requiredState)
        .Method("ToggleState", &Level054Light::ToggleState)
        .Method("Solve", &Level054Light::Solve)
        .Check(&Level054Light::CheckGlow);
}

void Level054Light::CheckGlow(std::vector<std::string>& problems) const {
    const auto* sprite = GetGameObject().GetComponent<eng::SpriteRenderer>();
    if (!sprite) {
        problems.push_back("the lamp has no SpriteRenderer for its glow");
        return;
    }
    // The glow's alpha in data is what the player sees before the first toggle: it must say what activated
    // says.
    const float alpha = sprite->GetColor().a;
    // A lit lamp should have alpha 1 and a dark one 0, give or take 0.01: for a lit lamp 0.995
    // passes and 0.9 is reported.
    if (std::fabs(alpha - (activated ? 1.0f : 0.0f)) > 0.01f)
        problems.push_back(fmt::format("the glow's alpha is {} but activated is {}", alpha, activated));
}

void Level054Light::Awake() {
    spriteRenderer = GetComponent<eng::SpriteRenderer>();
}

void Level054Light::ToggleState() {
    activated = !activated;
    FadeToState();
}

void Level054Light::Solve() {
    activated = requiredState;
    FadeToState();
}

void Level054Light::FadeToState() {
    if (!spriteRenderer) return;
    // A toggle can arrive while the last 0.5 s fade still runs; ending that one first keeps two
    // fades from pulling the same alpha in opposite directions.
    eng::tw::Kill(spriteRenderer.Get());
    eng::tw::Fade(*spriteRenderer, activated ? 1.0f : 0.0f, FADE_SECONDS);
}

} // namespace vr
