#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;
class Transform;
class Scene;
struct TypeInfo;
struct MethodArg;

/// A named object of the scene: a transform, a layer, an active flag and its components.
class GameObject : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    bool ActiveSelf() const { return _activeSelf; }
    /// Live only when it and all its parents are active (and it is not still being built).
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Marks this object and its children for destruction at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return _destroying; }
    /// The path of names from the scene root, such as "/Canvas/Menu/Play".
    std::string Path() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    /// Adds a component created from its registered type.
    Component* AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    }
    /// First component of type T on this object or a descendant, depth first in child order.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// First component of type T on this object or one of its parents, nearest first.
    template <class T> T* GetComponentInParent() const;
    /// First component whose registered type is `typeName` (or derives from it).
    Component* GetComponentByTypeName(std::string_view typeName) const;

    /// Calls a data-callable method by name on every component of this object that has it; returns how many
    /// did.
    int SendMessage(std::string_view method, const MethodArg& arg);
    int SendMessage(std::string_view method);

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void UpdateActivation(bool parentLive);

    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _destroying = false;
    Scene* _scene = nullptr;
    size_t _sceneIndex = 0;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace eng

template <class T> T* eng::Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

#include "engine/core/Transform.h"

template <class T> T* eng::GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : _transform->Children())
        if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void eng::GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return;
    GetComponents<T>(out);
    for (Transform* child : _transform->Children())
        child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T> T* eng::GameObject::GetComponentInParent() const {
    for (const Transform* t = _transform; t; t = t->Parent())
        if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
}
