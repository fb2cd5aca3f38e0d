#pragma once

namespace eng {
class Registry;
class Resources;

/// Registers the Animator component and the engine's animated properties.
void RegisterAnimTypes(Registry& registry);
/// Registers the animator controller and clip loaders.
void RegisterAnimLoaders(Resources& resources);
} // namespace eng
