#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace eng {

/// Position, rotation about z and scale of an object, relative to its parent; every object has one.
class Transform : public Component {
public:
    Transform* Parent() const { return _parent; }
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return int(_children.size()); }
    Transform* Child(int index) const { return _children[size_t(index)]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Moves this object under a new parent (null: a scene root), keeping its world placement or its local
    /// values.
    void SetParent(Transform* parent, bool keepWorld = true);
    /// A descendant by a path of child names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    /// Local-to-world transform of the x/y plane.
    const Affine2& WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    /// Bumped whenever this transform's world placement may have changed.
    unsigned Version() const { return _version; }

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void DetachFromParent();
    float WorldZ() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _position;
    float _rotation = 0;
    Vec3 _scale{1, 1, 1};
    mutable Affine2 _world;
    mutable bool _dirty = true;
    unsigned _version = 0;
};

} // namespace eng

#include "engine/core/GameObject.h"
