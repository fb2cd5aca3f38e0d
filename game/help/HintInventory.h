#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Registry;
class Animator;
} // namespace eng

namespace vr {

class Entity;

/// A hint pointer for using an item: its gesture plays once over the item in its inventory cell, once over
/// the place to use it on, and so on, one loop of the pointer's animation each.
///
/// The use place is `_targetTransform` when `_customTarget` is set, else the pointer's own place in the
/// room. Both places are followed as they move (a room that slides its view, an item that changes cells);
/// a place in a cell is where the cell shows on screen, in room units.
class HintInventory : public eng::Component {
public:
    eng::Ref<Entity> _entityTransform;
    bool _customTarget = false;
    eng::Ref<eng::GameObject> _targetTransform;
    /// Loops one gesture; each completed loop moves the pointer to the other place.
    eng::Ref<eng::Animator> _pointerAnimator;

    static void Register(eng::Registry& r);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    /// Where the item is to be used, in world units.
    eng::Vec3 UsePosition() const { return _usePosition; }
    /// Where the item shows in its cell, in world units.
    eng::Vec3 CellPosition() const { return _cellPosition; }
    /// Whether the pointer is over the item (an even number of completed loops) rather than the use place.
    bool AtCell() const;

private:
    void Capture();

    eng::Vec3 _usePosition;
    eng::Vec3 _cellPosition;
    eng::Vec3 _ownPosition;
};

/// The world point where an object shows: its position, or for an object on a canvas (an item in its
/// cell) the point of the room under it, through the main camera.
eng::Vec3 ShownWorldPosition(const eng::GameObject& go);

} // namespace vr
