#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace eng {

class Font;

/// Text placed in the world: its size is in world units, so it zooms with the camera.
///
/// The block is anchored at the object's position by its alignment: left edge, centre or right edge, and top,
/// middle or bottom.
class TextMesh : public Drawable {
public:
    static void Register(Registry& r);

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text) { _text = text; }
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    /// Font size in world units.
    float Size() const { return _size; }
    void SetSize(float size) { _size = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    TextAlign Alignment() const { return _align; }
    void SetAlignment(TextAlign a) { _align = a; }
    TextVAlign VerticalAlignment() const { return _valign; }
    void SetVerticalAlignment(TextVAlign a) { _valign = a; }
    /// Wrapping width in world units; 0 keeps each line whole.
    float WrapWidth() const { return _wrapWidth; }
    void SetWrapWidth(float w) { _wrapWidth = w; }

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const WorldView& view) override;

private:
    /// The block's size in world units (measured at a fixed resolution).
    Vec2 BlockSize() const;
    Rect LocalRect(Vec2 size) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    float _size = 0.5f;
    Color _color;
    TextAlign _align = TextAlign::Center;
    TextVAlign _valign = TextVAlign::Middle;
    float _wrapWidth = 0;
};

} // namespace eng
