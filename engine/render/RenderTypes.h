#pragma once

namespace eng {

class Registry;
class Resources;

/// Registers the drawing components (sprites, world text, particles).
void RegisterRenderTypes(Registry& registry);
/// Registers the picture and font loaders.
void RegisterRenderLoaders(Resources& resources);

} // namespace eng
