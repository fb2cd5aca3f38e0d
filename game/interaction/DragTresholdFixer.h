#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

/// Scales the event system's drag threshold to the screen's density, from the threshold designed at one dpi.
class DragTresholdFixer : public eng::Component {
public:
    float _designDpi = 300;
    int _designTreshold = 15;

    static void Register(eng::Registry& r);

    /// The threshold in pixels for a screen of `dpi`: rounded to the nearest, halves to the even neighbour.
    static int ThresholdFor(float dpi, float designDpi, int designTreshold);

    void Awake() override;
};

} // namespace vr
