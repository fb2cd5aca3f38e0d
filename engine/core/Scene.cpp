/*
 * Owns the game objects, links them into transform trees and drives their lifecycle. _objects
 * holds ownership, while _roots lists the top-level transforms from which searches and frame walks
 * begin. RunStarts must run before a newly enabled component can receive Update or LateUpdate.
 * Destroy requests only fill lists, and FlushDestroyed carries them out later, outside the frame
 * loops.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

Scene::Scene() = default;
Scene::~Scene() {
    Clear();
}

GameObject* Scene::NewObject(std::string name) {
    auto go = std::make_unique<GameObject>();
    GameObject* raw = go.get();
    raw->_name = std::move(name);
    raw->_scene = this;
    // The object's own position in _objects, which lets DeleteObject remove it without a search.
    // It must be updated whenever the object moves in the list.
    raw->_sceneIndex = _objects.size();
    _objects.push_back(std::move(go));
    auto t = std::make_unique<Transform>();
    raw->_transform = t.get();
    t->_gameObject = raw;
    // The transform is put in directly instead of through Attach, and marking it awoken keeps
    // UpdateActivation from calling Awake on it.
    t->_awoken = true;
    raw->_components.push_back(std::move(t));
    return raw;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    GameObject* go = NewObject(std::move(name));
    go->_transform->_parent = parent;
    if (parent) {
        parent->_children.push_back(go->_transform);
        // Set directly, without UpdateActivation, because the new object has no children and no
        // component but its transform. Under an inactive parent it starts inactive.
        go->_activeInHierarchy = parent->GetGameObject().ActiveInHierarchy();
    } else {
        _roots.push_back(go->_transform);
        go->_activeInHierarchy = true;
    }
    return go;
}

// The object joins neither _roots nor a parent, so searches and frame walks do not reach it, and
// _building keeps it inactive. Finish with FinishBuild or discard with AbortBuild.
GameObject* Scene::CreateUnbuilt(std::string name) {
    GameObject* go = NewObject(std::move(name));
    go->_building = true;
    return go;
}

void Scene::FinishBuild(GameObject* root, Transform* parent, bool keepWorld) {
    // Must be cleared before activation, since UpdateActivation treats an object under
    // construction as not live. Activation then wakes the tree, each parent's components ahead of
    // its children's.
    root->_building = false;
    Transform& t = root->GetTransform();
    if (parent) {
        t.SetParent(parent, keepWorld);
    } else {
        _roots.push_back(&t);
        t.MarkDirty();
        root->UpdateActivation(true);
    }
}

void Scene::AbortBuild(GameObject* root) {
    DeleteObject(root);
}

static GameObject* FindIn(Transform* t, std::string_view name, bool includeInactive) {
    GameObject& go = t->GetGameObject();
    // An inactive object hides its whole subtree. One marked for destruction is only passed over
    // itself, and its children are still searched.
    if (!includeInactive && !go.ActiveInHierarchy()) return nullptr;
    if (go.Name() == name && !go.IsDestroying()) return &go;
    for (Transform* c : t->Children())
        if (GameObject* r = FindIn(c, name, includeInactive)) return r;
    return nullptr;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (Transform* r : _roots)
        if (GameObject* go = FindIn(r, name, includeInactive)) return go;
    return nullptr;
}

GameObject* Scene::FindPath(std::string_view path) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    // "/Canvas/Menu/Play" loses its leading slash, "Canvas" selects the root and "Menu/Play" is
    // looked up below it. If that fails, the search goes on to the next root with the same name.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* r : _roots) {
        if (r->GetGameObject().Name() != rootName || r->GetGameObject().IsDestroying()) continue;
        if (slash == std::string_view::npos) return &r->GetGameObject();
        if (Transform* t = r->Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

void Scene::QueueStart(Component* c) {
    if (c->_started || c->_startQueued) return;
    c->_startQueued = true;
    _startQueue.emplace_back(c);
}

void Scene::RunStarts() {
    // Start may enable further components; they start in this same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i].Get();
        if (!c) continue;
        // Cleared before the activity test, so a component skipped here because it is disabled can
        // be queued again by its next enable.
        c->_startQueued = false;
        if (c->_started) continue;
        if (!c->IsActiveAndEnabled()) continue; // starts when it is next enabled
        // Set before the call, so a Start that switches its own component off and on does not
        // queue a second one.
        c->_started = true;
        c->Start();
    }
    _startQueue.clear();
}

void Scene::CollectLive(std::vector<Component*>& out) const {
    out.clear();
    std::vector<const Transform*>& stack = _walk; // kept between frames: a frame's walk allocates nothing
    stack.clear();
    // Pushing in reverse makes the stack pop in list order, parents before children. With roots A
    // and D, and B and C under A, the visit order is A, B, C, D.
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it)
        stack.push_back(*it);
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        GameObject& go = t->GetGameObject();
        if (!go.ActiveInHierarchy()) continue;
        for (auto& c : go.Components())
            if (c->_started && c->_enableCalled && !c->_destroying) out.push_back(c.get());
        const auto& ch = t->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it)
            stack.push_back(*it);
    }
}

void Scene::Update() {
    CollectLive(_frameList);
    // The list is a snapshot of raw pointers, so FlushDestroyed must not run during this loop. The
    // flags are tested again because an earlier Update may have disabled or destroyed a later
    // entry.
    for (Component* c : _frameList)
        if (c->_enableCalled && !c->_destroying) c->Update();
}

void Scene::LateUpdate() {
    // Collected afresh, since Update may have changed which components are live or how the tree is
    // arranged.
    CollectLive(_frameList);
    for (Component* c : _frameList)
        if (c->_enableCalled && !c->_destroying) c->LateUpdate();
    ++_frame;
}

void Scene::MarkDestroy(GameObject* go) {
    // A repeated request is ignored. Only the object's own flag is set, so its components still
    // get Update and LateUpdate until the flush.
    if (go->_destroying) return;
    go->_destroying = true;
    _destroyObjects.push_back(go);
}

void Scene::MarkDestroy(Component* c) {
    // Needs no duplicate test here, because Component::Destroy returns early once _destroying is
    // set.
    _destroyComponents.push_back(c);
}

void Scene::RemoveRoot(Transform* t) {
    _roots.erase(std::remove(_roots.begin(), _roots.end(), t), _roots.end());
}

void Scene::DeleteObject(GameObject* go) {
    // Lifecycle first: the whole tree goes dark, then every awoken component hears OnDestroy.
    if (go->_activeInHierarchy) go->UpdateActivation(false);
    // The tree is gathered before any OnDestroy runs, and the same list then drives the removal
    // below.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        tree.push_back(g);
        for (Transform* c : g->GetTransform().Children())
            stack.push_back(&c->GetGameObject());
    }
    for (GameObject* g : tree) {
        g->_destroying = true;
        for (size_t i = 0; i < g->_components.size(); ++i) {
            Component* c = g->_components[i].get();
            if (c->_awoken && !dynamic_cast<Transform*>(c)) {
                // Cleared first, so OnDestroy cannot run twice for one component.
                c->_awoken = false;
                c->OnDestroy();
            }
        }
    }
    go->GetTransform().DetachFromParent();
    for (GameObject* g : tree) {
        // The tree's objects are owned by the scene list: swap-remove each one.
        size_t idx = g->_sceneIndex;
        if (idx < _objects.size() && _objects[idx].get() == g) {
            // The last object fills the gap: removing B from [A, B, C, D] leaves [A, D, C], and
            // D's index becomes 1. This changes the order of _objects, so nothing may depend on
            // it.
            std::unique_ptr<GameObject> owned = std::move(_objects[idx]);
            if (idx + 1 != _objects.size()) {
                _objects[idx] = std::move(_objects.back());
                _objects[idx]->_sceneIndex = idx;
            }
            _objects.pop_back();
            owned->_transform->_children.clear();
            // Components are destroyed here, while the game object they point to still exists; it
            // goes when owned leaves scope.
            owned->_components.clear();
        }
    }
}

void Scene::FlushDestroyed() {
    // OnDisable and OnDestroy may mark more things for destruction, so passes repeat until both
    // lists stay empty.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        // Weak handles, because a callback or an earlier deletion in this pass may already have
        // destroyed a later entry.
        std::vector<Ref<Component>> comps(_destroyComponents.begin(), _destroyComponents.end());
        _destroyComponents.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& go = c->GetGameObject();
            if (c->_enableCalled) {
                c->_enableCalled = false;
                c->OnDisable();
            }
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
            auto& list = go._components;
            // Looked up only after the callbacks, which may have added components and moved this
            // one's slot.
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        std::vector<Ref<GameObject>> objs(_destroyObjects.begin(), _destroyObjects.end());
        _destroyObjects.clear();
        for (auto& ref : objs)
            if (GameObject* go = ref.Get()) DeleteObject(go);
    }
}

void Scene::Clear() {
    _clearing = true;
    while (!_roots.empty())
        DeleteObject(&_roots.back()->GetGameObject());
    // Unfinished trees are not roots; delete whatever is left without lifecycle calls.
    while (!_objects.empty()) {
        GameObject* go = _objects.back().get();
        Transform* t = go->_transform;
        // Climbs to the top of the unfinished tree so that it is deleted as a whole, not from a
        // child upwards.
        while (t->Parent())
            t = t->Parent();
        DeleteObject(&t->GetGameObject());
    }
    // Emptied last, as callbacks during the deletions may have added entries.
    _startQueue.clear();
    _destroyObjects.clear();
    _destroyComponents.clear();
    _clearing = false;
}

} // namespace eng
