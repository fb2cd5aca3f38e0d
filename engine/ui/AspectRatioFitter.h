#pragma once
#include "engine/core/Component.h"

namespace eng {

class Registry;

/// Resizes its RectTransform to keep a width-over-height ratio.
class AspectRatioFitter : public Component {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    static void Register(Registry& r);

    Mode GetMode() const { return _mode; }
    void SetMode(Mode m);
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);
    /// Writes the fitted size into the RectTransform (the layout pass calls it before placing the object).
    void Fit();

    void OnEnable() override;

private:
    void Refit();

    Mode _mode = Mode::None;
    float _aspectRatio = 1;
};

} // namespace eng
