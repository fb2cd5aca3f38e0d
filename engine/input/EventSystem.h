#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <vector>

namespace eng {

class Registry;
class Input;
class Raycaster;

/// Turns the pointer into pointer events: asks the casters what is under it and tells the handlers.
///
/// Each frame the enabled casters are asked, highest priority first, and the first result of the first caster
/// that finds anything is the object under the pointer. Every event goes to the nearest object up from there
/// that has an enabled handler of its kind. The release goes to the object the press went to wherever the
/// pointer is then; a click needs the release over the same click handler as the press, and is lost when a
/// drag on another object takes the press over. A drag begins once the pointer moved more than
/// `pixelDragThreshold` pixels from where it went down; its begin-drag handlers hear the point where the
/// pointer went down, and its drag handlers, in the same frame, where the pointer is now.
class EventSystem : public Component {
public:
    int pixelDragThreshold = 10;

    static void Register(Registry& r);
    /// The event system in charge: the first one enabled that still is.
    static EventSystem* Current();

    /// True when the primary pointer is over a result of a user-interface caster.
    bool IsPointerOverGameObject() const { return _overUI; }
    /// The same for a pointer id; -1 (the mouse) and 0 (the first touch) are both the primary pointer.
    bool IsPointerOverGameObject(int pointerId) const;

    /// Runs one frame of pointer events from `input` (the engine calls it after reading input).
    void Process(const Input& input);
    /// Every enabled caster's results for `e`, casters by priority, each caster's results front-most first.
    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& out);
    /// The primary pointer's state as the handlers last saw it.
    const PointerEventData& PointerData() const { return _pointer; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Press(GameObject* current);
    void Release(GameObject* current);
    void Drag();
    void EnterExit(GameObject* current);
    void CancelPress();

    PointerEventData _pointer;
    Ref<GameObject> _pressClickTarget;
    bool _hasPosition = false;
    bool _overUI = false;
    std::vector<RaycastResult> _results;
    std::vector<Raycaster*> _casters;
};

} // namespace eng
