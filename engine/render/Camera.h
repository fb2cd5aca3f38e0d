#pragma once
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace eng {

class Registry;

/// An orthographic camera: shows `orthographicSize` world units above and below its centre.
///
/// Screen points are pixels with the origin at the bottom-left corner and y pointing up.
class Camera : public Component {
public:
    float orthographicSize = 5;
    float depth = 0; // cameras draw in increasing depth
    uint32_t cullingMask = Layers::Everything;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool clearBackground = true;

    static void Register(Registry& r);
    /// The main camera: the first enabled camera on an object named or tagged "Main Camera", else the first
    /// one.
    static Camera* Main();

    /// Width over height of the screen, unless overridden.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    /// World to camera space (the camera's inverse placement unless overridden).
    Affine2 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Affine2& m) { _worldToCamera = m; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }

    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// Pixels per world unit on the screen.
    float PixelsPerUnit() const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<Camera*>& AllCameras();

private:
    std::optional<float> _aspect;
    std::optional<Affine2> _worldToCamera;
};

} // namespace eng
