/*
 * Keeps the parent/child tree and turns local placement into world placement. Parents and children
 * point at each other, and built objects without a parent sit in the scene's root list, so a move
 * has to update both sides. Setters store local values and mark the subtree dirty; a world matrix
 * is rebuilt only when read, through the parent chain, while rotation, scale and z are worked out
 * from the ancestors on each call.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

int Transform::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : GetScene().Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : GetScene()._roots;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the limit is the shortened list: in a list of four, index 9
    // becomes 3 and puts this last.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (_parent) {
        auto& c = _parent->_children;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
        _parent = nullptr;
    } else {
        GetScene().RemoveRoot(this);
    }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // A parentless object that is missing from the root list gets past this check, so it can still
    // be added there once built.
    if (parent == _parent && (parent || SiblingIndex() >= 0)) return;
    // IsChildOf counts the object itself, so this refuses both self-parenting and a cycle, either
    // of which would make the parent walks endless.
    if (parent && parent->IsChildOf(this)) return;
    // World values must be read before detaching, while the old parent still contributes to them.
    Vec3 wp = Position();
    float wr = Rotation();
    Vec3 ws = LossyScale();
    DetachFromParent();
    _parent = parent;
    GameObject& go = GetGameObject();
    if (parent) {
        parent->_children.push_back(this);
    } else if (!go._building) {
        GetScene()._roots.push_back(this);
    }
    if (keepWorld) {
        Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // Divides out the parent's scale per axis: world 6 under parent 2 gives local 3. A zero
        // parent axis keeps the world value instead of dividing by zero.
        _scale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                  ps.z != 0 ? ws.z / ps.z : ws.z};
        _rotation = parent ? wr - parent->Rotation() : wr;
        MarkDirty();
        SetPosition(wp);
    } else {
        MarkDirty();
    }
    bool parentLive = parent ? parent->GetGameObject().ActiveInHierarchy() : !go._building;
    go.UpdateActivation(parentLive);
}

// An empty path returns this object, and ".." above a root ends in null. Only the first matching
// child is followed, without backtracking.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->_parent;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->GetGameObject().Name() == part && !c->GetGameObject().IsDestroying()) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::MarkDirty() {
    ++_version;
    if (_dirty) {
        // A node that is already dirty still passes the call on, because the versions of its
        // descendants must change too.
        for (Transform* c : _children)
            c->MarkDirty();
        return;
    }
    _dirty = true;
    for (Transform* c : _children)
        c->MarkDirty();
}

const Affine2& Transform::WorldMatrix() const {
    if (_dirty) {
        Affine2 local = Affine2::TRS(_position.XY(), _rotation, _scale.XY());
        _world = _parent ? _parent->WorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

void Transform::SetLocalPosition(Vec3 p) {
    _position = p;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    _rotation = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    _scale = s;
    MarkDirty();
}

// Depth simply adds up along the chain, untouched by parent rotation or scale.
float Transform::WorldZ() const {
    return _parent ? _parent->WorldZ() + _position.z : _position.z;
}

Vec3 Transform::Position() const {
    const Affine2& m = WorldMatrix();
    return {m.tx, m.ty, WorldZ()};
}

void Transform::SetPosition(Vec3 world) {
    if (_parent) {
        Vec2 local = _parent->WorldMatrix().Inverse().Apply(world.XY());
        _position = {local.x, local.y, world.z - _parent->WorldZ()};
    } else {
        _position = world;
    }
    MarkDirty();
}

float Transform::Rotation() const {
    return _parent ? _parent->Rotation() + _rotation : _rotation;
}

void Transform::SetRotation(float worldDegrees) {
    _rotation = _parent ? worldDegrees - _parent->Rotation() : worldDegrees;
    MarkDirty();
}

Vec3 Transform::LossyScale() const {
    return _parent ? Vec3::Scale(_parent->LossyScale(), _scale) : _scale;
}

} // namespace eng
