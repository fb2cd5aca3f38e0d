#pragma once
#include "engine/render/Drawable.h"

#include <memory>

namespace eng {

class Picture;

/// Draws a picture at its object's placement: tinted, mirrored, stretched, nine-sliced or tiled.
class SpriteRenderer : public Drawable {
public:
    /// Simple draws the picture at its own size; Sliced and Tiled fill `Size()` world units.
    enum class DrawMode { Simple, Sliced, Tiled };

    static void Register(Registry& r);

    const std::shared_ptr<Picture>& GetPicture() const { return _picture; }
    void SetPicture(std::shared_ptr<Picture> picture) { _picture = std::move(picture); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }
    DrawMode GetDrawMode() const { return _drawMode; }
    void SetDrawMode(DrawMode m) { _drawMode = m; }
    /// Size in world units: the picture's own in Simple mode, the set size otherwise.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const WorldView& view) override;

private:
    std::shared_ptr<Picture> _picture;
    Color _color;
    bool _flipX = false;
    bool _flipY = false;
    DrawMode _drawMode = DrawMode::Simple;
    Vec2 _size{1, 1};
};

/// The world box around a local rectangle (relative to the object) placed by a world matrix.
Rect WorldBoundsOf(const Affine2& world, const Rect& local);

} // namespace eng
