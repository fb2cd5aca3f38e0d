#pragma once
#include "engine/core/Math.h"
#include "game/help/HintRule.h"

#include <memory>

namespace eng {
class SpriteRenderer;
class Picture;
} // namespace eng

namespace vr {

/// Holds while a picture renderer is switched on or off, shows a given picture, or has a given colour; only
/// the first switched-on check counts, in that order.
class HintSpriteRendererRule : public HintRule {
public:
    /// How far each colour channel may be from the required one.
    static constexpr float COLOR_STEP = 0.1f;

    eng::Ref<eng::SpriteRenderer> _targetSpriteRenderer;
    bool _checkComponentState = false;
    bool _requiredComponentState = false;
    bool _checkSprite = false;
    std::shared_ptr<eng::Picture> _requiredSprite;
    bool _checkColor = false;
    eng::Color _requiredColor;

    static void Register(eng::Registry& r);

    bool IsSatisfied() const override;
    /// Whether every channel of `a` (red, green, blue, alpha) is within `step` of the one of `b`.
    static bool IsColorsEquals(eng::Color a, eng::Color b, float step);
};

} // namespace vr
