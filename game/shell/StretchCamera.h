#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Registry;
class Camera;
class AspectRatioFitter;
} // namespace eng

namespace vr {

/// Draws the scene at an aspect between 0.6 and 1 and stretches it vertically to fill other screens.
class StretchCamera : public eng::Component {
public:
    void Awake() override;
    /// The vertical scale factor for a screen aspect (width over height): a + 1 - clamp(a, 0.6, 1).
    static float VerticalFactor(float aspect);
    static float ClampedAspect(float aspect);

    static void Register(eng::Registry& registry);

private:
    eng::Ref<eng::Camera> _hintsCamera;
    eng::Ref<eng::AspectRatioFitter> _guiAspectFitter;
};

} // namespace vr
