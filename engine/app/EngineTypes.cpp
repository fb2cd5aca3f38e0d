/*
 * Gathers the component types and asset loaders of the engine's modules into two calls, which the
 * Engine constructor makes before it creates the scene.
 */
#include "engine/app/EngineTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/effects/EffectsTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace eng {

void RegisterEngineTypes(Registry& registry) {
    // Transform is added directly; the other types come in through their own register functions.
    registry.Add<Transform>("Transform");
    Camera::Register(registry);
    RegisterRenderTypes(registry);
    RegisterAudioTypes(registry);
    RegisterUiTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterInputTypes(registry);
    RegisterAnimTypes(registry);
    RegisterEffectsTypes(registry);
    // Each engine module adds its Register...Types(registry) call here.
}

// Each engine creates its own Resources and must fill it anew, whereas the types go into the
// registry that Registry::Instance() returns.
void RegisterEngineLoaders(Resources& resources) {
    TemplateLoader::RegisterLoader(resources);
    RegisterAudioLoaders(resources);
    RegisterRenderLoaders(resources);
    RegisterAnimLoaders(resources);
    // Each engine module adds its Register...Loaders(resources) call here.
}

} // namespace eng
