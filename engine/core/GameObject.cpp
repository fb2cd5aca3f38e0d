/*
 * Holds an object's components and carries activity changes down the transform tree. Attach and
 * UpdateActivation wake and enable components when the object is live, then queue them with the
 * scene for Start. Both set a flag before calling its hook, so a hook that re-enters this code
 * does not run the same step twice.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"

namespace eng {

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Transform* p = _transform->Parent();
    // A root has no parent to follow, so it counts as having a live one unless it is still being
    // built.
    UpdateActivation(p ? p->GetGameObject().ActiveInHierarchy() : !_building);
}

// Recomputes liveness from the parent's state and runs the hooks only on a change. The children
// are visited either way, each applying its own active flag.
void GameObject::UpdateActivation(bool parentLive) {
    bool live = parentLive && _activeSelf && !_building;
    if (live != _activeInHierarchy) {
        _activeInHierarchy = live;
        // Indexed, with the size read on each pass, because a hook may add components and
        // reallocate the vector.
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (live) {
                // An earlier hook switched the object off again, so the remaining components must
                // not be woken.
                if (!_activeInHierarchy) break;
                if (!c->_awoken) {
                    c->_awoken = true;
                    c->Awake();
                }
                if (c->_enabled && !c->_enableCalled && _activeInHierarchy) {
                    c->_enableCalled = true;
                    c->OnEnable();
                    _scene->QueueStart(c);
                }
            } else if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
        }
    }
    // A component's step above may have changed this object's activity again; children follow the result.
    std::vector<Transform*> children = _transform->Children();
    // Walks a copy of the child list, since hooks in the children may change the parent's own
    // list.
    for (Transform* child : children)
        child->GetGameObject().UpdateActivation(_activeInHierarchy);
}

void GameObject::Destroy() {
    _scene->MarkDestroy(this);
}

std::string GameObject::Path() const {
    std::string path;
    // Climbs from this object to the root, putting each name in front: "/Play", then "/Menu/Play",
    // then "/Canvas/Menu/Play".
    for (const Transform* t = _transform; t; t = t->Parent())
        path = "/" + t->GetGameObject().Name() + path;
    return path;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_gameObject = this;
    if (!raw->_type) raw->_type = Registry::Instance().Find(std::type_index(typeid(*raw)));
    _components.push_back(std::move(c));
    // On an object that is not live, the new component waits and UpdateActivation wakes it later.
    if (_activeInHierarchy) {
        raw->_awoken = true;
        raw->Awake();
        if (raw->_enabled && !raw->_enableCalled && _activeInHierarchy) {
            raw->_enableCalled = true;
            raw->OnEnable();
            _scene->QueueStart(raw);
        }
    }
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Component> c = type.create();
    // Set before Attach, which looks the type up in the registry only when it is still null.
    c->_type = &type;
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : _components)
        if (!c->IsDestroying() && c->Type() && c->Type()->IsA(typeName)) return c.get();
    return nullptr;
}

int GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
    int called = 0;
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        if (c->IsDestroying() || !c->Type()) continue;
        if (const MethodInfo* m = c->Type()->FindMethod(method)) {
            m->invoke(*c, arg);
            ++called;
        }
    }
    return called;
}

int GameObject::SendMessage(std::string_view method) {
    return SendMessage(method, MethodArg{});
}

} // namespace eng
