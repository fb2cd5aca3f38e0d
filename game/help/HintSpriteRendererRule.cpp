/*
 * Checks a picture renderer against a required switch state, picture or colour, reading its
 * current values at each call. A single check gives the answer, and a missing renderer fails it.
 */
#include "game/help/HintSpriteRendererRule.h"

#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace vr {

void HintSpriteRendererRule::Register(eng::Registry& r) {
    r.Add<HintSpriteRendererRule>("HintSpriteRendererRule")
        .Base<HintRule>()
        .Field("_targetSpriteRenderer", &HintSpriteRendererRule::_targetSpriteRenderer)
        .Field("_checkComponentState", &HintSpriteRendererRule::_checkComponentState)
        .Field("_requiredComponentState", &HintSpriteRendererRule::_requiredComponentState)
        .Field("_checkSprite", &HintSpriteRendererRule::_checkSprite)
        .Field("_requiredSprite", &HintSpriteRendererRule::_requiredSprite)
        .Field("_checkColor", &HintSpriteRendererRule::_checkColor)
        .Field("_requiredColor", &HintSpriteRendererRule::_requiredColor);
}

bool HintSpriteRendererRule::IsColorsEquals(eng::Color a, eng::Color b, float step) {
    // Channels are judged one by one: with a step of 0.1, 0.50 against 0.58 passes, but one
    // channel at 0.65 fails the whole colour.
    return std::fabs(a.r - b.r) <= step && std::fabs(a.g - b.g) <= step && std::fabs(a.b - b.b) <= step &&
           std::fabs(a.a - b.a) <= step;
}

bool HintSpriteRendererRule::IsSatisfied() const {
    const eng::SpriteRenderer* sprite = _targetSpriteRenderer.Get();
    if (_checkComponentState) return sprite && sprite->Enabled() == _requiredComponentState;
    // This compares which picture object is shown, not its pixels. With no required picture, a
    // renderer showing none matches.
    if (_checkSprite) return sprite && sprite->GetPicture() == _requiredSprite;
    if (_checkColor) return sprite && IsColorsEquals(sprite->GetColor(), _requiredColor, COLOR_STEP);
    // With no check switched on the rule fails.
    return false;
}

} // namespace vr
