#pragma once

namespace eng {
class Registry;

/// Registers the input component types (the event system and the world's pointer-event caster).
void RegisterInputTypes(Registry& registry);
} // namespace eng
