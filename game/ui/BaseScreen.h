#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Registry;
class Canvas;
class GraphicRaycaster;
} // namespace eng

namespace vr {

/// A full screen on a canvas of its own: it stays enabled and shows or hides by switching its canvas and
/// tap receiver.
class BaseScreen : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Awake() override;
    /// Switches the canvas and its tap receiver on.
    virtual void Show();
    /// Switches the canvas and its tap receiver off.
    virtual void Hide();

    /// Whether the screen's canvas is on.
    bool IsShown() const;
    /// Whether the screen's tap receiver is on.
    bool ReceivesTaps() const;

protected:
    eng::Ref<eng::Canvas> _canvas;
    eng::Ref<eng::GraphicRaycaster> _graphicRaycaster;
};

} // namespace vr
