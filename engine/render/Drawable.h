#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SortingLayers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Registry;
class Renderer;
class Camera;

/// How one camera maps the world onto the screen, worked out once per camera and frame.
struct WorldView {
    const Camera* camera = nullptr;
    Affine2 worldToScreen; // world units to screen pixels (origin bottom-left, y up)
    float pixelsPerUnit = 1;
    float stretchX = 1; // extra horizontal scale when the camera's aspect differs from the screen's
    float rotation = 0; // degrees the camera's view turns world directions on screen
    Rect visible;       // world rectangle around everything the camera sees
    /// Screen pixels of a world length along x and y.
    Vec2 cameraScale{1,
                     1}; // scale the camera's world-to-camera matrix adds (a stretched camera shrinks sizes)
    Vec2 PixelScale() const {
        return {pixelsPerUnit * stretchX * cameraScale.x, pixelsPerUnit * cameraScale.y};
    }
};

/// Base of everything drawn in the world (sprites, world text, particles): sorting layer, order, bounds.
///
/// Drawables draw sorted by sorting layer, then order in layer, then z (farther first), then the order they
/// were enabled in.
class Drawable : public Component {
public:
    static void Register(Registry& r);

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    std::string_view SortingLayerName() const { return SortingLayers::Name(_sortingLayer); }
    /// Sets the sorting layer by name; an unknown name leaves it unchanged and returns false.
    bool SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// World axis-aligned box around what this draws.
    virtual Rect Bounds() const = 0;
    /// Draws through one camera's view.
    virtual void Draw(Renderer& renderer, const WorldView& view) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Every enabled drawable in drawing order (sorted again only when an order changed).
    static const std::vector<Drawable*>& Sorted();

protected:
    int _sortingLayer = SortingLayers::Default;
    int _sortingOrder = 0;

private:
    uint64_t _sequence = 0;
};

} // namespace eng
