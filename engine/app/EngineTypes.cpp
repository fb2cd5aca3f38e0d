#include "engine/app/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTypes.h"

namespace eng {

void RegisterEngineTypes(Registry& registry) {
    registry.Add<Transform>("Transform");
    Camera::Register(registry);
    RegisterAudioTypes(registry);
    RegisterUiTypes(registry);
    // Each engine module adds its Register...Types(registry) call here.
}

void RegisterEngineLoaders(Resources& resources) {
    TemplateLoader::RegisterLoader(resources);
    RegisterAudioLoaders(resources);
    // Each engine module adds its Register...Loaders(resources) call here.
}

} // namespace eng
