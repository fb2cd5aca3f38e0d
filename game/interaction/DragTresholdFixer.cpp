/*
 * Sets the event system's `pixelDragThreshold` once, at Awake, preferring the event system on its
 * own object over the current one.
 */
#include "game/interaction/DragTresholdFixer.h"

#include "engine/data/Registry.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace vr {

void DragTresholdFixer::Register(eng::Registry& r) {
    r.Add<DragTresholdFixer>("DragTresholdFixer")
        .Field("_designDpi", &DragTresholdFixer::_designDpi)
        .Field("_designTreshold", &DragTresholdFixer::_designTreshold);
}

int DragTresholdFixer::ThresholdFor(float dpi, float designDpi, int designTreshold) {
    // Without a usable design density there is nothing to scale by, so the threshold stays as
    // designed.
    if (designDpi <= 0) return designTreshold;
    // At 450 dpi, with 300 and 15 as the design values, this gives 1.5 * 15 = 22.5, which rounds
    // to 22.
    return int(std::nearbyint(double(dpi) / double(designDpi) * double(designTreshold)));
}

void DragTresholdFixer::Awake() {
    eng::EventSystem* events = GetComponent<eng::EventSystem>();
    if (!events) events = eng::EventSystem::Current();
    if (events) events->pixelDragThreshold = ThresholdFor(eng::Screen::Dpi(), _designDpi, _designTreshold);
}

} // namespace vr
