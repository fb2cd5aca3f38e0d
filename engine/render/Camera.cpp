/*
 * Maps between screen pixels and world units for each camera and keeps one list of the enabled
 * ones. OnEnable and OnDisable maintain that list, which Main and AllCameras read in the order the
 * cameras were enabled. Both point conversions go through WorldToCameraMatrix, PixelsPerUnit and
 * Aspect, so an overridden aspect or matrix changes them together.
 */
#include "engine/render/Camera.h"

#include "engine/data/Registry.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace eng {

static std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> list;
    return list;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return Cameras();
}

void Camera::Register(Registry& r) {
    r.Add<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearBackground", &Camera::clearBackground)
        .Custom("cullingMask", FieldKind::Array, [](Camera& c, const Json& j, FieldContext& ctx) {
            if (!j.is_array()) return ctx.Error("expected an array of layer names");
            c.cullingMask = 0;
            for (auto& n : j) {
                int layer = n.is_string() ? Layers::FromName(n.get<std::string>()) : -1;
                // An unknown name stops the reading here, and the mask keeps the layers named
                // before it.
                if (layer < 0) return ctx.Error("unknown layer " + n.dump());
                c.cullingMask |= Layers::Mask(layer);
            }
        });
}

// Null when no camera is enabled.
Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : Cameras()) {
        if (c->GetGameObject().Name() == "Main Camera") return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() {
    Cameras().push_back(this);
}
void Camera::OnDisable() {
    auto& l = Cameras();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    return Screen::Height() > 0 ? float(Screen::Width()) / float(Screen::Height()) : 1.0f;
}

Affine2 Camera::WorldToCameraMatrix() const {
    if (_worldToCamera) return *_worldToCamera;
    const Transform& t = GetTransform();
    // The object's own scale is left out, so scaling a camera's object does not zoom its view.
    return Affine2::TRS(t.Position().XY(), t.Rotation(), {1, 1}).Inverse();
}

float Camera::PixelsPerUnit() const {
    // A screen 720 pixels high with orthographicSize 5 shows 10 units, so 72 pixels per unit.
    return orthographicSize > 0 ? float(Screen::Height()) / (2.0f * orthographicSize) : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    // Extra horizontal stretch: a 1280 × 720 screen with the aspect set to 1 gives 1.78, so at 72
    // pixels per unit a world unit is 128 pixels wide.
    float sx = Screen::Width() / float(Screen::Height()) / Aspect();
    Vec2 cam{(screen.x - Screen::Width() * 0.5f) / ppu / sx, (screen.y - Screen::Height() * 0.5f) / ppu};
    Vec2 w = WorldToCameraMatrix().Inverse().Apply(cam);
    return {w.x, w.y, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float ppu = PixelsPerUnit();
    float sx = Screen::Width() / float(Screen::Height()) / Aspect();
    Vec2 cam = WorldToCameraMatrix().Apply(world.XY());
    return {cam.x * ppu * sx + Screen::Width() * 0.5f, cam.y * ppu + Screen::Height() * 0.5f};
}

} // namespace eng
