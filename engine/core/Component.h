#pragma once
#include "engine/core/Object.h"

#include <coroutine>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Transform;
class Scene;
struct TypeInfo;

/// Behaviour attached to a game object; the scene calls its lifecycle steps.
///
/// Order: Awake (first time the object is live), OnEnable, Start (before its first frame),
/// Update and LateUpdate each frame, OnDisable, OnDestroy (only if it was awoken).
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    /// The registered type of this component (null for unregistered test types).
    const TypeInfo* Type() const { return _type; }

    bool Enabled() const { return _enabled; }
    /// Switches the component on or off; OnEnable/OnDisable follow when its object is live.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Marks the component for destruction at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }

    template <class T> T* GetComponent() const;

    // Lifecycle steps, in the order the scene calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Registry;
    GameObject* _gameObject = nullptr;
    const TypeInfo* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enableCalled = false;
    bool _destroying = false;
};

} // namespace eng

#include "engine/core/Transform.h"
