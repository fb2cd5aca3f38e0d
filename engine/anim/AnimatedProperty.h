#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

/// The kind of value a property holds; pictures are assets of the kind the property names.
enum class PropertyKind { Float, Vec3, Color, Bool, Picture };

/// Number of float channels a value of this kind is stored in (pictures: one index).
int ChannelCount(PropertyKind kind);

/// One property clips may animate: a typed getter and setter on one component type (or the object itself).
struct AnimatedProperty {
    std::string typeName;
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    std::type_index pictureKind = typeid(void);
    /// The object or component on `go` that holds the property; null when it has none.
    std::function<Object*(GameObject& go)> find;
    /// Reads the value as channels (x, y, z / r, g, b, a / 0 or 1); pictures read nothing.
    std::function<void(const Object&, float* out)> get;
    /// Writes channels (pictures: `picture` is set, the channels are ignored).
    std::function<void(Object&, const float* in, const std::shared_ptr<void>& picture)> set;
};

/// Every animatable property, keyed by component type name and property name ("Transform", "position").
///
/// Modules add their bindings once, from `RegisterEngineProperties`; registering the same key again keeps
/// the first binding. Read-only after engine start, so clips may look properties up on a loader thread.
class AnimatedProperties {
public:
    static AnimatedProperties& Instance();

    const AnimatedProperty* Find(std::string_view typeName, std::string_view name) const;
    const std::vector<std::unique_ptr<AnimatedProperty>>& All() const { return _props; }

    /// A property of the GameObject itself (typeName "GameObject").
    void AddObjectBool(std::string name, std::function<bool(const GameObject&)> get,
                       std::function<void(GameObject&, bool)> set);

    /// A float, Vec3, Color or bool property of component T.
    template <class T, class V>
    void Add(std::string typeName, std::string name, std::function<V(const T&)> get,
             std::function<void(T&, V)> set);

    /// A picture property of component T holding assets of kind A.
    template <class T, class A>
    void AddPicture(std::string typeName, std::string name, std::function<void(T&, std::shared_ptr<A>)> set);

private:
    AnimatedProperty* Insert(std::string typeName, std::string name, PropertyKind kind);
    std::vector<std::unique_ptr<AnimatedProperty>> _props;
};

/// Registers the properties of the engine's own components (transform, active flag, renderers, colliders).
void RegisterEngineProperties(AnimatedProperties& props);

namespace detail {
template <class V> constexpr PropertyKind KindOf() {
    if constexpr (std::is_same_v<V, float>)
        return PropertyKind::Float;
    else if constexpr (std::is_same_v<V, Vec3>)
        return PropertyKind::Vec3;
    else if constexpr (std::is_same_v<V, Color>)
        return PropertyKind::Color;
    else if constexpr (std::is_same_v<V, bool>)
        return PropertyKind::Bool;
    else
        static_assert(sizeof(V) == 0, "animated values are float, Vec3, Color or bool");
}
template <class V> void ToChannels(const V& v, float* out) {
    if constexpr (std::is_same_v<V, float>)
        out[0] = v;
    else if constexpr (std::is_same_v<V, Vec3>)
        out[0] = v.x, out[1] = v.y, out[2] = v.z;
    else if constexpr (std::is_same_v<V, Color>)
        out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a;
    else
        out[0] = v ? 1.0f : 0.0f;
}
template <class V> V FromChannels(const float* in) {
    if constexpr (std::is_same_v<V, float>)
        return in[0];
    else if constexpr (std::is_same_v<V, Vec3>)
        return {in[0], in[1], in[2]};
    else if constexpr (std::is_same_v<V, Color>)
        return {in[0], in[1], in[2], in[3]};
    else
        return in[0] >= 0.5f;
}
} // namespace detail

template <class T, class V>
void AnimatedProperties::Add(std::string typeName, std::string name, std::function<V(const T&)> get,
                             std::function<void(T&, V)> set) {
    AnimatedProperty* p = Insert(std::move(typeName), std::move(name), detail::KindOf<V>());
    if (!p) return;
    p->find = [](GameObject& go) -> Object* { return go.template GetComponent<T>(); };
    p->get = [get](const Object& o, float* out) {
        detail::ToChannels<V>(get(static_cast<const T&>(o)), out);
    };
    p->set = [set](Object& o, const float* in, const std::shared_ptr<void>&) {
        set(static_cast<T&>(o), detail::FromChannels<V>(in));
    };
}

template <class T, class A>
void AnimatedProperties::AddPicture(std::string typeName, std::string name,
                                    std::function<void(T&, std::shared_ptr<A>)> set) {
    AnimatedProperty* p = Insert(std::move(typeName), std::move(name), PropertyKind::Picture);
    if (!p) return;
    p->pictureKind = typeid(A);
    p->find = [](GameObject& go) -> Object* { return go.template GetComponent<T>(); };
    p->get = [](const Object&, float*) {};
    p->set = [set](Object& o, const float*, const std::shared_ptr<void>& picture) {
        set(static_cast<T&>(o), std::static_pointer_cast<A>(picture));
    };
}

} // namespace eng
