/*
 * Turns a screen size in pixels into a canvas scale, either a constant or one drawn from the width
 * and height ratios to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/data/Registry.h"

#include <cmath>

namespace eng {

void CanvasScaler::Register(Registry& r) {
    r.Add<CanvasScaler>("CanvasScaler")
        .Enum("uiScaleMode", &CanvasScaler::uiScaleMode,
              {{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
               {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}})
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Enum("screenMatchMode", &CanvasScaler::screenMatchMode,
              {{"MatchWidthOrHeight", MatchMode::MatchWidthOrHeight},
               {"Expand", MatchMode::Expand},
               {"Shrink", MatchMode::Shrink}})
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero or less would divide by zero or give log2 an invalid ratio, so the scale falls
    // back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    float sx = w / referenceResolution.x, sy = h / referenceResolution.y;
    switch (screenMatchMode) {
    // At 1600x600 against 800x600 the ratios are 2 and 1. Expand takes 1, so the whole reference
    // area fits; Shrink takes 2, so the canvas is no larger than the reference either way.
    case MatchMode::Expand:
        return std::min(sx, sy);
    case MatchMode::Shrink:
        return std::max(sx, sy);
    case MatchMode::MatchWidthOrHeight:
        break;
    }
    // Blended in log space so that halfway between a 2x and a 0.5x screen stays at 1x.
    float t = Clamp01(matchWidthOrHeight);
    // For those same ratios, t = 0.5 gives 2^0.5, about 1.41.
    return std::exp2(Lerp(std::log2(sx), std::log2(sy), t));
}

} // namespace eng
