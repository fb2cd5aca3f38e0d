#pragma once
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace vr {

/// The world point under a screen position (pixels) as the main camera sees it; the position itself without
/// one.
inline eng::Vec3 ScreenToWorld(eng::Vec2 screen) {
    eng::Camera* cam = eng::Camera::Main();
    return cam ? cam->ScreenToWorldPoint(screen) : eng::Vec3{screen.x, screen.y, 0};
}

} // namespace vr
