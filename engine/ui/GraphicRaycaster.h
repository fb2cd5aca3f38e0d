#pragma once
#include "engine/input/Raycaster.h"

namespace eng {

class Registry;
class Canvas;

/// Finds the canvas graphics under the pointer, front-most first; sits on a canvas.
///
/// Covers its canvas's tree except nested canvases with casters of their own. Graphics hit only with
/// raycastTarget on and no canvas group above them that stops blocking raycasts.
class GraphicRaycaster : public Raycaster {
public:
    /// UI casters rank above the world caster, higher canvases first.
    static constexpr int kPriorityBase = 1000;

    static void Register(Registry& r);

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& out) override;
    int Priority() const override;
    bool IsUI() const override { return true; }

    Canvas* GetCanvas() const;
};

} // namespace eng
