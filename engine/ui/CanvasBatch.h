#pragma once
#include <vector>

namespace eng {

class Canvas;
class Component;
class Graphic;
class GraphicRaycaster;

/// What one canvas (a root, or a nested canvas that sorts on its own) draws, in hierarchy order.
struct CanvasBatch {
    /// One thing to draw: a graphic, or a world sprite placed inside the canvas.
    struct Element {
        Component* component = nullptr;
        Graphic* graphic = nullptr; // null for a sprite
        float alpha = 1;
        bool blocksRaycasts = true;
        GraphicRaycaster* caster = nullptr;
    };

    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<Element> elements;

    /// Appends the batches of a root canvas's tree: the root's own first, then nested overriding ones.
    static void Collect(Canvas& root, std::vector<CanvasBatch>& out);
    /// The batches of every enabled root canvas, in draw order (back to front).
    static std::vector<CanvasBatch> CollectAll();
};

} // namespace eng
