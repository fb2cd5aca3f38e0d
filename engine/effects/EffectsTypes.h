#pragma once

namespace eng {

class Registry;

/// Registers the effect-sequence player and the engine's kinds of effect step.
void RegisterEffectsTypes(Registry& registry);

} // namespace eng
