#pragma once
#include "engine/render/Renderer.h"

#include <string_view>

namespace eng {

class Picture;
class RectTransform;
class Transform;

/// What canvas graphics draw through, in screen pixels; the canvas pass hands them one backed by the
/// Renderer.
class UiPainter {
public:
    virtual ~UiPainter() = default;

    virtual void DrawPicture(const Picture& picture, const Rect* source, const DrawParams& p) = 0;
    virtual void DrawSliced(const Picture& picture, const DrawParams& p, float borderScale) = 0;
    virtual void FillRect(const DrawParams& p) = 0;
    virtual void DrawText(std::string_view text, const TextStyle& style, const DrawParams& box) = 0;
    /// Size in pixels of one unwrapped line of text.
    virtual Vec2 MeasureText(std::string_view text, const TextStyle& style) = 0;

    /// Where a rectangle given in `t`'s local units lands on the screen: size, rotation and mirroring
    /// follow the transform, so the rectangle turns about the transform's origin.
    static DrawParams Place(const Transform& t, const Rect& local, Color color);
    /// Screen pixels per local unit of `t` (vertical).
    static float PixelScale(const Transform& t);
};

/// A painter that draws straight through a Renderer.
class RendererPainter : public UiPainter {
public:
    explicit RendererPainter(Renderer& r) : _renderer(r) {}
    void DrawPicture(const Picture& picture, const Rect* source, const DrawParams& p) override;
    void DrawSliced(const Picture& picture, const DrawParams& p, float borderScale) override;
    void FillRect(const DrawParams& p) override;
    void DrawText(std::string_view text, const TextStyle& style, const DrawParams& box) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;

private:
    Renderer& _renderer;
};

} // namespace eng
