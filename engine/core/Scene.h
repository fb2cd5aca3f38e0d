#pragma once
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Owns every game object, runs their lifecycle steps and destroys them at the end of the frame.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Creates a live object under `parent` (null: a new root); its Transform exists at once.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    /// Creates a root that stays out of the lifecycle until FinishBuild (templates are built this way).
    GameObject* CreateUnbuilt(std::string name);
    /// Places a built tree under `parent` and wakes it: Awake and OnEnable for everything now live.
    void FinishBuild(GameObject* root, Transform* parent, bool keepWorld = false);
    /// Deletes a tree that was never finished, without calling any lifecycle step.
    void AbortBuild(GameObject* root);

    const std::vector<Transform*>& Roots() const { return _roots; }
    size_t ObjectCount() const { return _objects.size(); }
    /// First object with this name, in hierarchy order.
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    /// Object by an absolute path of names, such as "/Canvas/Menu/Play".
    GameObject* FindPath(std::string_view path) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* r : _roots)
            if (T* t = r->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (Transform* r : _roots)
            r->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }

    /// Start for every component enabled since the last call (before its first Update).
    void RunStarts();
    void Update();
    void LateUpdate();
    /// Destroys everything marked during the frame.
    void FlushDestroyed();
    /// Destroys every object at once (shutdown and tests).
    void Clear();
    /// Number of frames stepped; objects created this frame start next frame.
    uint64_t FrameCount() const { return _frame; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    GameObject* NewObject(std::string name);
    void QueueStart(Component* c);
    void MarkDestroy(GameObject* go);
    void MarkDestroy(Component* c);
    void DeleteObject(GameObject* go);
    void RemoveRoot(Transform* t);
    void CollectLive(std::vector<Component*>& out) const;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Ref<Component>> _startQueue;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::vector<Component*> _frameList;
    mutable std::vector<const Transform*> _walk;
    uint64_t _frame = 0;
    bool _clearing = false;
};

} // namespace eng
