/*
 * Keeps the shared table that maps a type name and a property name to type-erased find, get and
 * set functions, through which values travel as float channels. Insert creates the entry; its
 * caller then fills in the functions.
 */
#include "engine/anim/AnimatedProperty.h"

namespace eng {

int ChannelCount(PropertyKind kind) {
    switch (kind) {
    case PropertyKind::Vec3:
        return 3;
    case PropertyKind::Color:
        return 4;
    default:
        return 1;
    }
}

AnimatedProperties& AnimatedProperties::Instance() {
    static AnimatedProperties props;
    return props;
}

const AnimatedProperty* AnimatedProperties::Find(std::string_view typeName, std::string_view name) const {
    for (auto& p : _props)
        if (p->typeName == typeName && p->name == name) return p.get();
    return nullptr;
}

AnimatedProperty* AnimatedProperties::Insert(std::string typeName, std::string name, PropertyKind kind) {
    // A duplicate key yields null, which tells the caller to leave the first binding untouched.
    if (Find(typeName, name)) return nullptr;
    auto p = std::make_unique<AnimatedProperty>();
    p->typeName = std::move(typeName);
    p->name = std::move(name);
    p->kind = kind;
    // Entries are allocated one by one, so pointers handed out stay valid when the vector grows.
    _props.push_back(std::move(p));
    return _props.back().get();
}

void AnimatedProperties::AddObjectBool(std::string name, std::function<bool(const GameObject&)> get,
                                       std::function<void(GameObject&, bool)> set) {
    AnimatedProperty* p = Insert("GameObject", std::move(name), PropertyKind::Bool);
    if (!p) return;
    p->find = [](GameObject& go) -> Object* { return &go; };
    p->get = [get](const Object& o, float* out) {
        out[0] = get(static_cast<const GameObject&>(o)) ? 1.0f : 0.0f;
    };
    // A flag is written as true from 0.5 upwards.
    p->set = [set](Object& o, const float* in, const std::shared_ptr<void>&) {
        set(static_cast<GameObject&>(o), in[0] >= 0.5f);
    };
}

} // namespace eng
