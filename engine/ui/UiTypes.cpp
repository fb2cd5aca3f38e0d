/*
 * Calls the Register function of each user-interface component in turn, so that one call makes
 * them all known to the registry.
 */
#include "engine/ui/UiTypes.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

void RegisterUiTypes(Registry& registry) {
    RectTransform::Register(registry);
    Canvas::Register(registry);
    CanvasScaler::Register(registry);
    CanvasGroup::Register(registry);
    AspectRatioFitter::Register(registry);
    GraphicRaycaster::Register(registry);
    // Order matters from here: Text names Graphic as its base and Toggle names Selectable, so each
    // base must be registered before the types that inherit its fields.
    Graphic::Register(registry);
    Image::Register(registry);
    Text::Register(registry);
    Selectable::Register(registry);
    Button::Register(registry);
    ToggleGroup::Register(registry);
    Toggle::Register(registry);
}

} // namespace eng
