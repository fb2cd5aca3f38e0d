#pragma once

namespace eng {
class Registry;
class Resources;

/// Registers every engine component type with the registry (idempotent).
void RegisterEngineTypes(Registry& registry);
/// Registers every engine asset loader (pictures, fonts, sound clips, animator controllers, ...).
void RegisterEngineLoaders(Resources& resources);
} // namespace eng
