/*
 * Fits the main and hints cameras and the GUI to the screen's shape, at start and whenever the
 * screen size changes.
 */
#include "game/shell/StretchCamera.h"

#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

namespace vr {

float StretchCamera::ClampedAspect(float aspect) {
    return std::clamp(aspect, 0.6f, 1.0f);
}

float StretchCamera::VerticalFactor(float aspect) {
    // Gives 1 inside the range; aspect 1.5 gives 1.5, and 0.5 gives 0.9.
    return aspect + 1 - ClampedAspect(aspect);
}

void StretchCamera::Awake() {
    Apply();
}

void StretchCamera::Update() {
    if (eng::Screen::Width() != _screenWidth || eng::Screen::Height() != _screenHeight) Apply();
}

void StretchCamera::Apply() {
    eng::Camera* main = eng::Camera::Main();
    // Returning before the size is stored lets Update try again on a later frame.
    if (!main || eng::Screen::Height() <= 0) return;
    _screenWidth = eng::Screen::Width();
    _screenHeight = eng::Screen::Height();
    // Captured once, before the first stretch; taking it again after a resize would multiply one
    // stretch onto another.
    if (!_baseMatrix) _baseMatrix = main->WorldToCameraMatrix();
    float a = float(_screenWidth) / float(_screenHeight);
    float c = ClampedAspect(a);
    main->SetAspect(c);
    if (_hintsCamera) _hintsCamera->SetAspect(c);
    if (_guiAspectFitter) _guiAspectFitter->SetAspectRatio(c);
    eng::Affine2 m = *_baseMatrix;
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
