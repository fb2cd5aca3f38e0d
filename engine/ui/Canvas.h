#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace eng {

class Registry;

/// A screen-space overlay canvas: the user-interface objects under it are laid out in canvas units and
/// drawn after the world, in sorting order. A nested canvas draws with its parent unless it overrides
/// sorting.
///
/// The root canvas's Transform sits at the screen centre, scaled by the scale factor, so world positions of
/// the objects under it are screen pixels.
class Canvas : public Component {
public:
    static void Register(Registry& r);

    /// True when no enabled canvas sits above this one.
    bool IsRootCanvas() const;
    /// The root canvas this one belongs to (itself for a root).
    Canvas* RootCanvas();
    /// The canvas that decides this one's place in the draw order: itself when root or overriding sorting.
    Canvas* SortingCanvas();
    /// The effective sorting order: its own for a root or an overriding canvas, else its parent's.
    int SortingOrder();
    int OwnSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool v) { _overrideSorting = v; }

    /// Canvas pixels per canvas unit (set by a CanvasScaler, else 1).
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float s) { _scaleFactor = s; }

    /// Places a root canvas on the screen and lays out every object under it.
    void Layout();

    void OnEnable() override;
    void OnDisable() override;
    /// Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    /// The enabled root canvases in draw order: sorting order, then the order they were enabled.
    static std::vector<Canvas*> RootsInOrder();
    /// The same into `roots`, which keeps its storage from frame to frame.
    static void RootsInOrder(std::vector<Canvas*>& roots);

private:
    Canvas* ParentCanvas() const;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1;
};

} // namespace eng
