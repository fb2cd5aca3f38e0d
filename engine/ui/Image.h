#pragma once
#include "engine/ui/Graphic.h"

#include <memory>

namespace eng {

class Picture;

/// A picture (or, without one, a flat colour) filling its RectTransform: whole, nine-sliced or partly
/// filled; the silhouette material draws it as a dark flat shape with its alpha kept.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };
    enum class Material { None, Silhouette };

    static void Register(Registry& r);

    const std::shared_ptr<Picture>& GetPicture() const { return _picture; }
    void SetPicture(std::shared_ptr<Picture> p) { _picture = std::move(p); }
    Type GetType() const { return _type; }
    void SetType(Type t) { _type = t; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod m) { _fillMethod = m; }
    /// 0: fill from the left (bottom); 1: from the right (top).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int o) { _fillOrigin = o; }
    float FillAmount() const { return _fillAmount; }
    /// How much of a filled image shows, 0..1.
    void SetFillAmount(float f);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }
    Material GetMaterial() const { return _material; }
    void SetMaterial(Material m) { _material = m; }
    /// Sizes the RectTransform to the picture's pixel size.
    void SetNativeSize();

    /// The colour a silhouette is drawn in (alpha comes from the image).
    static constexpr Color kSilhouette{0, 0, 0, 1};

    /// The local rectangle the picture covers (the rect, narrowed when the aspect is preserved).
    eng::Rect DrawnRect() const;
    void Draw(UiPainter& painter, float groupAlpha) const override;
    /// Whether drawing it paints every pixel of a `width` × `height` screen with an opaque flat colour.
    bool CoversScreen(float groupAlpha, float width, float height) const;

private:
    std::shared_ptr<Picture> _picture;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1;
    Material _material = Material::None;
};

} // namespace eng
