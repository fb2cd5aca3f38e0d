#include "game/shell/StretchCamera.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

namespace vr {

float StretchCamera::ClampedAspect(float aspect) {
    return std::clamp(aspect, 0.6f, 1.0f);
}

float StretchCamera::VerticalFactor(float aspect) {
    return aspect + 1 - ClampedAspect(aspect);
}

void StretchCamera::Awake() {
    eng::Camera* main = eng::Camera::Main();
    if (!main) return;
    float a = main->Aspect();
    float c = ClampedAspect(a);
    main->SetAspect(c);
    if (_hintsCamera) _hintsCamera->SetAspect(c);
    if (_guiAspectFitter) _guiAspectFitter->SetAspectRatio(c);
    eng::Affine2 m = main->WorldToCameraMatrix();
    m.d *= VerticalFactor(a);
    main->SetWorldToCameraMatrix(m);
    if (_hintsCamera) _hintsCamera->SetWorldToCameraMatrix(m);
}

void StretchCamera::Register(eng::Registry& registry) {
    registry.Add<StretchCamera>("StretchCamera")
        .Field("_hintsCamera", &StretchCamera::_hintsCamera)
        .Field("_guiAspectFitter", &StretchCamera::_guiAspectFitter);
}

} // namespace vr
