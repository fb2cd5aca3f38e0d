#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>

namespace eng {
class Registry;
class Camera;
class AspectRatioFitter;
} // namespace eng

namespace vr {

/// Draws the scene at an aspect between 0.6 and 1 and stretches it vertically to fill other screens; a
/// window resized to another shape is adapted to again.
class StretchCamera : public eng::Component {
public:
    void Awake() override;
    void Update() override;
    /// The vertical scale factor for a screen aspect (width over height): a + 1 - clamp(a, 0.6, 1).
    static float VerticalFactor(float aspect);
    static float ClampedAspect(float aspect);

    static void Register(eng::Registry& registry);

private:
    void Apply();

    eng::Ref<eng::Camera> _hintsCamera;
    eng::Ref<eng::AspectRatioFitter> _guiAspectFitter;
    std::optional<eng::Affine2> _baseMatrix; // the main camera's own matrix, before the stretch
    int _screenWidth = 0, _screenHeight = 0; // the screen the cameras were adapted to
};

} // namespace vr
