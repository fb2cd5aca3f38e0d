/*
 * Shows and hides a screen by switching its Canvas and GraphicRaycaster, while the object itself
 * stays active. Awake looks both up on the same object, so calls made before it have no effect.
 */
#include "game/ui/BaseScreen.h"

#include "engine/data/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace vr {

void BaseScreen::Register(eng::Registry& r) {
    r.Add<BaseScreen>("BaseScreen").Method("Show", &BaseScreen::Show).Method("Hide", &BaseScreen::Hide);
}

void BaseScreen::Awake() {
    _canvas = GetComponent<eng::Canvas>();
    _graphicRaycaster = GetComponent<eng::GraphicRaycaster>();
}

void BaseScreen::Show() {
    if (auto* c = _canvas.Get()) c->SetEnabled(true);
    if (auto* r = _graphicRaycaster.Get()) r->SetEnabled(true);
}

void BaseScreen::Hide() {
    if (auto* c = _canvas.Get()) c->SetEnabled(false);
    if (auto* r = _graphicRaycaster.Get()) r->SetEnabled(false);
}

bool BaseScreen::IsShown() const {
    return _canvas && _canvas->Enabled();
}

// Asked apart from IsShown, since a screen with a canvas but no raycaster is visible yet takes no
// taps.
bool BaseScreen::ReceivesTaps() const {
    return _graphicRaycaster && _graphicRaycaster->Enabled();
}

} // namespace vr
