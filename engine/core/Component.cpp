/*
 * Switches components on and off and passes destruction requests to the scene. _enableCalled
 * records whether OnEnable has run without its OnDisable, which keeps the two calls paired. The
 * accessors need an attached component, as they follow _gameObject unchecked.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace eng {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
Scene& Component::GetScene() const {
    return _gameObject->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->ActiveInHierarchy() && !_destroying;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    if (!_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        if (!_awoken) {
            _awoken = true;
            Awake();
        }
        // Awake may have disabled this component or its object, or already enabled it through a
        // nested call, so all three conditions are tested again.
        if (_enabled && !_enableCalled && _gameObject->ActiveInHierarchy()) {
            _enableCalled = true;
            OnEnable();
            _gameObject->GetScene().QueueStart(this);
        }
    } else if (_enableCalled) {
        _enableCalled = false;
        OnDisable();
    }
}

void Component::Destroy() {
    if (_destroying || dynamic_cast<Transform*>(this)) return;
    _destroying = true;
    _gameObject->GetScene().MarkDestroy(this);
}

} // namespace eng
