#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Registry;

/// Gives its canvas a scale factor: constant, or from the screen size against a reference resolution.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    static void Register(Registry& r);

    /// The canvas scale for a screen of this many pixels.
    float ScaleFor(float screenWidth, float screenHeight) const;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    MatchMode screenMatchMode = MatchMode::MatchWidthOrHeight;
    /// 0 follows the width, 1 the height, in between blends them.
    float matchWidthOrHeight = 0;
};

} // namespace eng
