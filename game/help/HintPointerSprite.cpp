/*
 * Draws a picture in screen space where a followed room object shows. Drawing projects the
 * object's origin and unit axes through a camera and derives the whole placement from those three
 * points, with nothing kept between frames.
 */
#include "game/help/HintPointerSprite.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace vr {

namespace {
/// The camera that draws objects of `layer`, else the main camera.
eng::Camera* CameraFor(int layer) {
    for (eng::Camera* c : eng::Camera::AllCameras())
        if (c->IsActiveAndEnabled() && eng::Layers::InMask(layer, c->cullingMask)) return c;
    return eng::Camera::Main();
}
} // namespace

void HintPointerSprite::Register(eng::Registry& r) {
    r.Add<HintPointerSprite>("HintPointerSprite")
        .Base<eng::SpriteRenderer>()
        .Field("_follow", &HintPointerSprite::_follow);
}

eng::Rect HintPointerSprite::Bounds() const {
    const eng::GameObject* follow = _follow.Get();
    eng::Vec2 p = follow ? follow->GetTransform().Position().XY() : eng::Vec2{};
    // A point without area at the followed object, or at the origin when there is none.
    return {p.x, p.y, 0, 0};
}

void HintPointerSprite::Draw(eng::Renderer& renderer, const eng::WorldView& view) {
    const eng::GameObject* follow = _follow.Get();
    const auto& picture = GetPicture();
    if (view.camera || !follow || !picture || GetColor().a <= 0) return;
    eng::Camera* camera = CameraFor(follow->Layer());
    if (!camera) return;
    // The pointer's own axes on screen give its place, size and turn at once.
    const eng::Affine2 m = follow->GetTransform().WorldMatrix();
    auto screen = [&](eng::Vec2 local) {
        eng::Vec2 w = m.Apply(local);
        return camera->WorldToScreenPoint({w.x, w.y, 0});
    };
    // Subtracting the origin leaves pure directions whose lengths are screen units per local unit.
    // If ax is 50 long, a picture 2 units wide is drawn 100 wide.
    const eng::Vec2 origin = screen({0, 0}), ax = screen({1, 0}) - origin, ay = screen({0, 1}) - origin;
    const eng::Vec2 size = picture->WorldSize();
    const float w = size.x * ax.Length(), h = size.y * ay.Length();
    if (w < 0.01f || h < 0.01f) return;
    eng::DrawParams p;
    p.flipX = FlipX();
    p.flipY = FlipY();
    eng::Vec2 pivot = picture->Pivot();
    // Mirroring moves the pivot to the other side, so 0.2 becomes 0.8 and the same spot of the
    // picture stays on the origin.
    if (p.flipX) pivot.x = 1 - pivot.x;
    if (p.flipY) pivot.y = 1 - pivot.y;
    p.dest = {origin.x - pivot.x * w, origin.y - pivot.y * h, w, h};
    p.pivot = pivot;
    // The turn comes from the x axis alone: an axis along (0, 1) gives 90 degrees.
    p.rotation = std::atan2(ax.y, ax.x) * eng::kRad2Deg;
    p.color = GetColor();
    renderer.DrawPicture(*picture, p);
}

} // namespace vr
