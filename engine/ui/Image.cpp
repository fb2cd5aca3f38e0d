/*
 * Draws a rectangle as a flat colour or as a picture that is whole, sliced or cut to a fill
 * amount. Draw settles the colour, takes the local rectangle from DrawnRect and has
 * UiPainter::Place put it on the screen. CoversScreen uses the same colour, rectangle and
 * placement to predict what a flat fill will paint, so the two have to change together.
 */
#include "engine/ui/Image.h"

#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace eng {

void Image::Register(Registry& r) {
    r.Add<Image>("Image")
        .Base<Graphic>()
        .Field("picture", &Image::_picture)
        .Enum("imageType", &Image::_type,
              {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}})
        .Enum("fillMethod", &Image::_fillMethod,
              {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}})
        .Field("fillOrigin", &Image::_fillOrigin)
        .Field("fillAmount", &Image::_fillAmount)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier)
        .Enum("material", &Image::_material, {{"None", Material::None}, {"Silhouette", Material::Silhouette}})
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetFillAmount(float f) {
    _fillAmount = Clamp01(f);
}

void Image::SetNativeSize() {
    if (_picture) GetRectTransform().SetSize(_picture->PixelSize());
}

Rect Image::DrawnRect() const {
    const RectTransform& rt = GetRectTransform();
    eng::Rect r = rt.Rect();
    if (!_preserveAspect || !_picture || _type == Type::Sliced) return r;
    Vec2 ps = _picture->PixelSize();
    if (ps.x <= 0 || ps.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    float aspect = ps.x / ps.y;
    Vec2 pivot = rt.Pivot();
    // A 200x100 rect with a 50x50 picture compares 2 with 1, so w becomes 100. Shifting by the
    // spare 100 times the pivot keeps the local origin at the pivot of the narrower rect.
    if (r.w / r.h > aspect) {
        float w = r.h * aspect;
        r.x += (r.w - w) * pivot.x;
        r.w = w;
    } else {
        float h = r.w / aspect;
        r.y += (r.h - h) * pivot.y;
        r.h = h;
    }
    return r;
}

bool Image::CoversScreen(float groupAlpha, float width, float height) const {
    // A picture may have transparent pixels, so only a plain fill qualifies.
    if (_picture || _material != Material::None) return false;
    Color color = FinalColor(groupAlpha);
    // The limit is 254.5/255, about 0.998: alpha from there up rounds to 255 in eight bits.
    if (color.a < 1.0f - 0.5f / 255) return false;
    // A flat fill ignores rotation: it fills its rectangle as placed on the screen.
    Rect d = UiPainter::Place(GetTransform(), DrawnRect(), color).dest;
    return d.x <= 0 && d.y <= 0 && d.x + d.w >= width && d.y + d.h >= height;
}

void Image::Draw(UiPainter& painter, float groupAlpha) const {
    Color color = FinalColor(groupAlpha);
    // Only the colour is replaced; alpha stays, so group fades still show.
    if (_material == Material::Silhouette) color = {kSilhouette.r, kSilhouette.g, kSilhouette.b, color.a};
    if (color.a <= 0) return;
    eng::Rect r = DrawnRect();
    if (r.w <= 0 || r.h <= 0) return;
    const Transform& t = GetTransform();
    // Type and fill amount play no part without a picture, and CoversScreen relies on that.
    if (!_picture) {
        painter.FillRect(UiPainter::Place(t, r, color));
        return;
    }
    switch (_type) {
    case Type::Simple:
        painter.DrawPicture(*_picture, nullptr, UiPainter::Place(t, r, color));
        break;
    case Type::Sliced:
        // A multiplier of 2 halves the scale passed on; zero or less counts as 1, which avoids
        // dividing by zero.
        painter.DrawSliced(*_picture, UiPainter::Place(t, r, color),
                           UiPainter::PixelScale(t) /
                               (_pixelsPerUnitMultiplier > 0 ? _pixelsPerUnitMultiplier : 1));
        break;
    case Type::Filled: {
        if (_fillAmount <= 0) return;
        Vec2 ps = _picture->PixelSize();
        Rect src{0, 0, ps.x, ps.y};
        bool fromEnd = _fillOrigin == 1;
        if (_fillMethod == FillMethod::Horizontal) {
            // Source and target are cut by the same share, so the picture is cropped, not
            // squeezed. With r.x -100, width 200, a picture 50 pixels wide, amount 0.25 and origin
            // 1, w is 50, r.x becomes 50 and the source spans 37.5 to 50.
            float w = r.w * _fillAmount;
            src.w = ps.x * _fillAmount;
            if (fromEnd) {
                r.x += r.w - w;
                src.x = ps.x - src.w;
            }
            r.w = w;
        } else {
            float h = r.h * _fillAmount;
            src.h = ps.y * _fillAmount;
            if (fromEnd) {
                r.y += r.h - h;
                src.y = ps.y - src.h;
            }
            r.h = h;
        }
        painter.DrawPicture(*_picture, &src, UiPainter::Place(t, r, color));
        break;
    }
    }
}

} // namespace eng
