/*
 * Hooks the render module into the engine: one function hands the registry to each drawing
 * component's own Register, the other gives the resources a Load function for pictures and one for
 * fonts, chosen by type.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/render/Drawable.h"
#include "engine/render/Font.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng {

void RegisterRenderTypes(Registry& registry) {
    Drawable::Register(registry);
    SpriteRenderer::Register(registry);
    TextMesh::Register(registry);
    ParticleSystem::Register(registry);
}

void RegisterRenderLoaders(Resources& resources) {
    resources.RegisterLoader<Picture>(&Picture::Load);
    resources.RegisterLoader<Font>(&Font::Load);
}

} // namespace eng
