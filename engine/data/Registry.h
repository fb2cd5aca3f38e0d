#pragma once
#include "engine/core/Component.h"
#include "engine/data/CallbackList.h"
#include "engine/data/FieldContext.h"
#include "engine/data/FieldSlot.h"
#include "engine/data/MethodArg.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

using Json = nlohmann::json;

/// What kind of value a data field holds (drives reading, the linter and error messages).
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    ObjectRef,
    ComponentRef,
    Asset,
    Callbacks,
    Array,
    Json
};
const char* FieldKindName(FieldKind k);

/// One field a component type exposes to data.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    FieldKind elementKind = FieldKind::Int;   // for arrays
    std::type_index assetType = typeid(void); // for assets (or arrays of them)
    std::string detail;                       // referenced component type, enum names, ...
    bool translationKey = false; // a string naming a translation key (the linter checks both languages)
    std::function<void(Component&, const Json&, FieldContext&)> read;
};

/// One method a component type lets data, animation events and by-name calls invoke.
struct MethodInfo {
    std::string name;
    MethodArg::Kind argKind = MethodArg::Kind::None;
    std::function<void(Component&, const MethodArg&)> invoke;
};

/// A registered component type: its name, factory, base type, fields and methods.
struct TypeInfo {
    std::string name;
    std::type_index cppType = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    /// What the linter asks of a built instance beyond its fields (a room's data that must agree with
    /// itself); each problem found is one message. Null: nothing to ask.
    std::function<void(const Component&, std::vector<std::string>&)> check;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    bool IsA(std::string_view typeName) const;
    bool IsA(const TypeInfo* other) const;
};

// [SECTION] Reading field values from JSON

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct RefTarget;
template <class T> struct RefTarget<Ref<T>> { using type = T; };

const char* JsonTypeName(const Json& j);
/// Reports "expected <expected>, got <what j is>".
void WrongType(FieldContext& ctx, const char* expected, const Json& j);
bool ReadVec(const Json& j, float* out, int minCount, int maxCount);
bool ReadColor(const Json& j, Color& out);
std::string ComponentTypeNameOf(std::type_index t);
void ReadCallbacks(const FieldSlot<CallbackList>& slot, const Json& j, FieldContext& ctx);
/// Resolves `path` once the tree exists and lets `assign` store the object found into the Ref at `where`.
void ResolveRef(FieldContext& ctx, std::string path, std::function<void*()> where,
                std::string (*assign)(void* ref, GameObject* go));
/// The place of element `i` of the vector at `vector`.
std::function<void*()> ElementOf(std::function<void*()> vector, size_t i,
                                 void* (*at)(void* vector, size_t i));
template <class E> void* ElementAddress(void* vector, size_t i) {
    return &(*static_cast<std::vector<E>*>(vector))[i];
}
/// Stores `go` (or its component X) into a Ref<X>; an error text when the object has no X.
template <class X> std::string AssignRef(void* ref, GameObject* go) {
    if constexpr (std::is_same_v<X, GameObject>) {
        *static_cast<Ref<GameObject>*>(ref) = go;
    } else {
        X* c = go->GetComponent<X>();
        if (!c) return "object '" + go->Name() + "' has no " + ComponentTypeNameOf(typeid(X));
        *static_cast<Ref<X>*>(ref) = c;
    }
    return {};
}
} // namespace detail

/// Reads a constant method argument written in data (a bool, an integer, a number or a string).
bool ReadScalarArg(const Json& j, MethodArg& out);

/// How a C++ field type is read from data; specialised by type.
template <class F> struct FieldTraits {
    static FieldKind Kind() {
        if constexpr (std::is_same_v<F, bool>)
            return FieldKind::Bool;
        else if constexpr (std::is_enum_v<F>)
            return FieldKind::Enum;
        else if constexpr (std::is_integral_v<F>)
            return FieldKind::Int;
        else if constexpr (std::is_floating_point_v<F>)
            return FieldKind::Float;
        else if constexpr (std::is_same_v<F, std::string>)
            return FieldKind::String;
        else if constexpr (std::is_same_v<F, Vec2>)
            return FieldKind::Vec2;
        else if constexpr (std::is_same_v<F, Vec3>)
            return FieldKind::Vec3;
        else if constexpr (std::is_same_v<F, Color>)
            return FieldKind::Color;
        else if constexpr (std::is_same_v<F, Ref<GameObject>>)
            return FieldKind::ObjectRef;
        else if constexpr (detail::IsRef<F>::value)
            return FieldKind::ComponentRef;
        else if constexpr (detail::IsShared<F>::value)
            return FieldKind::Asset;
        else if constexpr (std::is_same_v<F, CallbackList>)
            return FieldKind::Callbacks;
        else if constexpr (detail::IsVector<F>::value)
            return FieldKind::Array;
        else if constexpr (std::is_same_v<F, Json>)
            return FieldKind::Json;
        else
            static_assert(sizeof(F) == 0, "this field type cannot be read from data");
    }

    /// Reads `j` into `out`; the setter may be called later (references resolve after the tree exists).
    static void Read(const Json& j, const FieldSlot<F>& slot, FieldContext& ctx) {
        auto wrong = [&](const char* expected) { detail::WrongType(ctx, expected, j); };
        if constexpr (std::is_same_v<F, bool>) {
            if (!j.is_boolean()) return wrong("true or false");
            slot() = j.get<bool>();
        } else if constexpr (std::is_integral_v<F>) {
            if (!j.is_number_integer()) return wrong("an integer");
            slot() = j.get<F>();
        } else if constexpr (std::is_floating_point_v<F>) {
            if (!j.is_number()) return wrong("a number");
            slot() = j.get<F>();
        } else if constexpr (std::is_same_v<F, std::string>) {
            if (!j.is_string()) return wrong("a string");
            slot() = j.get<std::string>();
        } else if constexpr (std::is_same_v<F, Vec2>) {
            float v[2] = {0, 0};
            if (!detail::ReadVec(j, v, 2, 2)) return wrong("[x, y]");
            slot() = {v[0], v[1]};
        } else if constexpr (std::is_same_v<F, Vec3>) {
            float v[3] = {0, 0, 0};
            if (!detail::ReadVec(j, v, 2, 3)) return wrong("[x, y] or [x, y, z]");
            slot() = {v[0], v[1], v[2]};
        } else if constexpr (std::is_same_v<F, Color>) {
            Color c;
            if (!detail::ReadColor(j, c)) return wrong("a colour [r, g, b, a] or \"#rrggbb[aa]\"");
            slot() = c;
        } else if constexpr (detail::IsRef<F>::value) {
            if (j.is_null()) return;
            if (!j.is_string()) return wrong("an object path");
            detail::ResolveRef(ctx, j.get<std::string>(), slot.Erased(),
                               &detail::AssignRef<typename detail::RefTarget<F>::type>);
        } else if constexpr (detail::IsShared<F>::value) {
            using A = typename F::element_type;
            if (j.is_null()) return;
            if (!j.is_string()) return wrong("an asset path");
            slot() = std::static_pointer_cast<A>(ctx.LoadAsset(typeid(A), j.get<std::string>()));
        } else if constexpr (std::is_same_v<F, CallbackList>) {
            detail::ReadCallbacks(slot, j, ctx);
        } else if constexpr (detail::IsVector<F>::value) {
            using E = typename F::value_type;
            if (!j.is_array()) return wrong("an array");
            slot().assign(j.size(), E{});
            for (size_t i = 0; i < j.size(); ++i)
                FieldTraits<E>::Read(
                    j[i], FieldSlot<E>(detail::ElementOf(slot.Erased(), i, &detail::ElementAddress<E>)), ctx);
        } else if constexpr (std::is_same_v<F, Json>) {
            slot() = j;
        }
    }
};

template <class F> struct AssetTypeOf {
    static std::type_index Get() { return typeid(void); }
};
template <class A> struct AssetTypeOf<std::shared_ptr<A>> {
    static std::type_index Get() { return typeid(A); }
};
template <class A> struct AssetTypeOf<std::vector<std::shared_ptr<A>>> {
    static std::type_index Get() { return typeid(A); }
};

// [SECTION] Type-erased members
// Registering a field or a method compiles one small accessor per component type; the readers and callers
// behind them are compiled once per field type or once in all, however many components name them.

namespace detail {
/// A data member pointer with its class erased (an offset from the component).
using MemberBytes = std::array<unsigned char, sizeof(int Component::*)>;
/// A member function pointer with its class erased.
using MethodBytes = std::array<unsigned char, sizeof(void (Component::*)())>;

template <class M> MemberBytes ErasedMember(M member) {
    static_assert(sizeof(M) == sizeof(MemberBytes));
    MemberBytes b;
    std::memcpy(b.data(), &member, sizeof member);
    return b;
}
template <class P> MethodBytes ErasedMethod(P fn) {
    static_assert(sizeof(P) == sizeof(MethodBytes));
    MethodBytes b;
    std::memcpy(b.data(), &fn, sizeof fn);
    return b;
}

template <class T, class F> void* MemberAddress(Component& c, const MemberBytes& bytes) {
    F T::*member;
    std::memcpy(&member, bytes.data(), sizeof member);
    return &(static_cast<T&>(c).*member);
}

template <class F> void ReadErased(const Json& j, const std::function<void*()>& where, FieldContext& ctx) {
    FieldTraits<F>::Read(j, FieldSlot<F>(where), ctx);
}

/// Reads one registered field from data into whichever component it is given.
struct MemberReader {
    void* (*address)(Component&, const MemberBytes&);
    void (*read)(const Json&, const std::function<void*()>&, FieldContext&);
    MemberBytes member;
    void operator()(Component& c, const Json& j, FieldContext& ctx) const;
};

/// What a field of type F is to the loader and the linter (everything but how to reach it).
template <class F> FieldInfo DescribeField(std::string name, MemberReader reader) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldTraits<F>::Kind();
    if constexpr (IsVector<F>::value) f.elementKind = FieldTraits<typename F::value_type>::Kind();
    f.assetType = AssetTypeOf<F>::Get();
    if constexpr (IsRef<F>::value && !std::is_same_v<F, Ref<GameObject>>)
        f.detail = ComponentTypeNameOf(typeid(typename RefTarget<F>::type));
    f.read = reader;
    return f;
}

template <class T> std::unique_ptr<Component> CreateComponent() {
    return std::unique_ptr<Component>(new T());
}

template <class T, class P> void CallMember(Component& c, const MethodBytes& bytes, const MethodArg& a) {
    P fn;
    std::memcpy(&fn, bytes.data(), sizeof fn);
    T& t = static_cast<T&>(c);
    if constexpr (std::is_same_v<P, void (T::*)()>)
        (t.*fn)();
    else if constexpr (std::is_same_v<P, void (T::*)(int)>)
        (t.*fn)(a.i);
    else if constexpr (std::is_same_v<P, void (T::*)(float)>)
        (t.*fn)(a.f);
    else if constexpr (std::is_same_v<P, void (T::*)(bool)>)
        (t.*fn)(a.b);
    else if constexpr (std::is_same_v<P, void (T::*)(const std::string&)>)
        (t.*fn)(a.s);
    else
        (t.*fn)(a.obj.Get());
}

/// Calls one registered method of whichever component it is given.
struct MethodCaller {
    void (*call)(Component&, const MethodBytes&, const MethodArg&);
    MethodBytes fn;
    void operator()(Component& c, const MethodArg& a) const { call(c, fn, a); }
};
} // namespace detail

// [SECTION] Registration

class Registry;

/// What every type builder does whatever its component type (compiled once).
class TypeBuilderBase {
protected:
    TypeBuilderBase(Registry& r, TypeInfo& t) : _registry(r), _type(t) {}
    void Push(FieldInfo f);
    void PushField(std::string name, FieldInfo (*describe)(std::string, detail::MemberReader),
                   const detail::MemberReader& reader);
    void PushMethod(std::string name, MethodArg::Kind kind, const detail::MethodCaller& caller);
    Registry& _registry;
    TypeInfo& _type;
};

/// Declares the fields and methods of one component type, chained: `.Field(...).Method(...)`.
template <class T> class TypeBuilder : TypeBuilderBase {
public:
    TypeBuilder(Registry& r, TypeInfo& t) : TypeBuilderBase(r, t) {}

    /// Inherits the fields and methods of an already registered base type.
    template <class B> TypeBuilder& Base();

    template <class F> TypeBuilder& Field(std::string name, F T::*member) {
        PushField(std::move(name), &detail::DescribeField<F>,
                  {&detail::MemberAddress<T, F>, &detail::ReadErased<F>, detail::ErasedMember(member)});
        return *this;
    }

    /// A string field holding a translation key; the linter checks every language has it.
    TypeBuilder& TranslationKey(std::string name, std::string T::*member) {
        Field(std::move(name), member);
        _type.fields.back().translationKey = true;
        return *this;
    }

    /// An enumeration field written in data by the names given here.
    template <class E>
    TypeBuilder& Enum(std::string name, E T::*member, std::vector<std::pair<std::string, E>> names) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldKind::Enum;
        for (auto& [n, v] : names)
            f.detail += (f.detail.empty() ? "" : ", ") + n;
        f.read = [member, names](Component& c, const Json& j, FieldContext& ctx) {
            if (j.is_string()) {
                for (auto& [n, v] : names)
                    if (n == j.get<std::string>()) {
                        static_cast<T&>(c).*member = v;
                        return;
                    }
            } else if (j.is_number_integer()) {
                static_cast<T&>(c).*member = E(j.get<int>());
                return;
            }
            std::string all;
            for (auto& [n, v] : names)
                all += (all.empty() ? "" : ", ") + n;
            ctx.Error("expected one of " + all + ", got " +
                      (j.is_string() ? "'" + j.get<std::string>() + "'" : j.dump()));
        };
        Push(std::move(f));
        return *this;
    }

    /// A field read through a custom reader (for values that need conversion).
    TypeBuilder& Custom(std::string name, FieldKind kind,
                        std::function<void(T&, const Json&, FieldContext&)> reader) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = kind;
        f.read = [reader](Component& c, const Json& j, FieldContext& ctx) {
            reader(static_cast<T&>(c), j, ctx);
        };
        Push(std::move(f));
        return *this;
    }

    TypeBuilder& Method(std::string name, void (T::*fn)()) {
        return Add(std::move(name), MethodArg::Kind::None, fn);
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(int)) {
        return Add(std::move(name), MethodArg::Kind::Int, fn);
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(float)) {
        return Add(std::move(name), MethodArg::Kind::Float, fn);
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(bool)) {
        return Add(std::move(name), MethodArg::Kind::Bool, fn);
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(const std::string&)) {
        return Add(std::move(name), MethodArg::Kind::String, fn);
    }
    /// Gives the linter a check of a built instance: `fn` appends one message a problem.
    TypeBuilder& Check(void (T::*fn)(std::vector<std::string>&) const) {
        _type.check = [fn](const Component& c, std::vector<std::string>& out) {
            (static_cast<const T&>(c).*fn)(out);
        };
        return *this;
    }
    TypeBuilder& Method(std::string name, void (T::*fn)(GameObject*)) {
        return Add(std::move(name), MethodArg::Kind::Object, fn);
    }

private:
    template <class P> TypeBuilder& Add(std::string name, MethodArg::Kind kind, P fn) {
        PushMethod(std::move(name), kind, {&detail::CallMember<T, P>, detail::ErasedMethod(fn)});
        return *this;
    }
};

/// Every component type data can name, with its fields and methods.
class Registry {
public:
    static Registry& Instance();

    /// Registers T under `name`; registering the same name again keeps the first declaration.
    template <class T> TypeBuilder<T> Add(std::string name) {
        std::unique_ptr<Component> (*create)() = nullptr;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            create = &detail::CreateComponent<T>;
        return TypeBuilder<T>(*this, AddType(std::move(name), typeid(T), create));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index cpp) const;
    template <class T> const TypeInfo* Of() const { return Find(typeid(T)); }
    const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return _types; }

private:
    /// The new type's entry; a scratch entry nobody reads when `name` is already registered.
    TypeInfo& AddType(std::string name, std::type_index cpp, std::unique_ptr<Component> (*create)());
    TypeInfo* FindMutable(std::string_view name);
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byCpp;
    TypeInfo _scratch;
};

template <class T> template <class B> TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo* b = _registry.template Of<B>();
    if (b) _type.base = b;
    return *this;
}

} // namespace eng
