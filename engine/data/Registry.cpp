/*
 * Keeps the table of component types and turns JSON into field values and method calls on them.
 * Types enter through AddType, and the builder then pushes fields and methods into the entry it
 * returned. Reading runs in two phases: plain values are stored at once, while object paths go to
 * FieldContext::ResolveObject with a lambda that finishes the job once the tree exists. Those
 * lambdas recompute the destination's address when they run instead of keeping a pointer.
 * CallbackList::Invoke later runs the calls that ReadCallbacks bound.
 */
#include "engine/data/Registry.h"

namespace eng {

// The switch has no default, so compilers that check enum switches can point out a kind added
// without a name; "?" covers values outside the enum.
const char* FieldKindName(FieldKind k) {
    switch (k) {
    case FieldKind::Bool:
        return "bool";
    case FieldKind::Int:
        return "int";
    case FieldKind::Float:
        return "float";
    case FieldKind::String:
        return "string";
    case FieldKind::Enum:
        return "enum";
    case FieldKind::Vec2:
        return "vector2";
    case FieldKind::Vec3:
        return "vector3";
    case FieldKind::Color:
        return "colour";
    case FieldKind::ObjectRef:
        return "object";
    case FieldKind::ComponentRef:
        return "component";
    case FieldKind::Asset:
        return "asset";
    case FieldKind::Callbacks:
        return "callbacks";
    case FieldKind::Array:
        return "array";
    case FieldKind::Json:
        return "json";
    }
    return "?";
}

const char* MethodArg::KindName(Kind k) {
    switch (k) {
    case Kind::None:
        return "no argument";
    case Kind::Int:
        return "an int";
    case Kind::Float:
        return "a float";
    case Kind::Bool:
        return "a bool";
    case Kind::String:
        return "a string";
    case Kind::Object:
        return "an object";
    }
    return "?";
}

// Walks from the type itself up the base chain, so a field declared in a derived type hides a base
// field of the same name. The result points into the type's vector and lasts only until another
// field is pushed there.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

// A type counts as its own kind: the walk starts at this type, then follows base.
bool TypeInfo::IsA(std::string_view typeName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->name == typeName) return true;
    return false;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

// Built on first use, so a registration running during static initialisation finds a ready
// registry whatever the order of the source files.
Registry& Registry::Instance() {
    static Registry registry;
    return registry;
}

// The map is keyed by std::string and has no lookup by string_view, hence the temporary copy.
const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index cpp) const {
    auto it = _byCpp.find(cpp);
    return it == _byCpp.end() ? nullptr : it->second;
}

void TypeBuilderBase::Push(FieldInfo f) {
    // "type" names the component in data and "enabled" switches it: no field may take either name.
    if (f.name == "type" || f.name == "enabled")
        throw std::logic_error(_type.name + ": the field name '" + f.name + "' is reserved");
    _type.fields.push_back(std::move(f));
}

void TypeBuilderBase::PushField(std::string name, FieldInfo (*describe)(std::string, detail::MemberReader),
                                const detail::MemberReader& reader) {
    Push(describe(std::move(name), reader));
}

void TypeBuilderBase::PushMethod(std::string name, MethodArg::Kind kind, const detail::MethodCaller& caller) {
    _type.methods.push_back({std::move(name), kind, caller});
}

// Returns the entry the builder goes on to fill. For a name already taken it hands out the scratch
// entry, emptied first, so the repeated declaration's fields and methods never reach the
// registered type.
TypeInfo& Registry::AddType(std::string name, std::type_index cpp, std::unique_ptr<Component> (*create)()) {
    if (FindMutable(name)) {
        _scratch = TypeInfo{};
        return _scratch;
    }
    auto t = std::make_unique<TypeInfo>();
    t->name = std::move(name);
    t->cppType = cpp;
    // Abstract types and types without a default constructor arrive with null here and keep an
    // empty create, which callers must test before using.
    if (create) t->create = create;
    TypeInfo& ref = *t;
    // A C++ type registered again under a second name is found by its type_index as the newer
    // entry, while both names stay valid.
    _byCpp[t->cppType] = t.get();
    _byName[ref.name] = t.get();
    // Moves only the owning pointer; the TypeInfo stays where it is, so the two maps, base links
    // and the returned reference survive growth of the vector.
    _types.push_back(std::move(t));
    return ref;
}

TypeInfo* Registry::FindMutable(std::string_view name) {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

// Integers must be tested before is_number, which accepts them too. So 3 becomes an Int and 2.5 a
// Float, and each also fills the other numeric member: 2.5 gives f = 2.5 and i = 2. Null, arrays
// and objects return false and leave out untouched.
bool ReadScalarArg(const Json& j, MethodArg& out) {
    if (j.is_boolean())
        out = MethodArg::Bool(j.get<bool>());
    else if (j.is_number_integer())
        out = MethodArg::Int(j.get<int>());
    else if (j.is_number())
        out = MethodArg::Float(j.get<float>());
    else if (j.is_string())
        out = MethodArg::String(j.get<std::string>());
    else
        return false;
    return true;
}

namespace detail {

const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unexpected value";
    }
}

// The names carry their own articles, so text given for an integer field reads "expected an
// integer, got a string".
void WrongType(FieldContext& ctx, const char* expected, const Json& j) {
    std::string message = "expected ";
    message.append(expected).append(", got ").append(JsonTypeName(j));
    ctx.Error(std::move(message));
}

// The caller's array must hold maxCount floats. Elements absent from the data keep what the caller
// put there: [1, 2] read as a Vec3 leaves z at 0. A non-number midway returns false with the
// earlier elements already written, so callers read into a local first.
bool ReadVec(const Json& j, float* out, int minCount, int maxCount) {
    if (!j.is_array() || int(j.size()) < minCount || int(j.size()) > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool ReadColor(const Json& j, Color& out) {
    if (j.is_string()) return Color::FromHex(j.get<std::string>().c_str(), out);
    // Alpha starts at 1, so [1, 0, 0] becomes opaque red.
    float v[4] = {1, 1, 1, 1};
    if (!ReadVec(j, v, 3, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Calls where() only when the object has been found, because a vector holding the Ref may have
// moved its elements since the read.
void ResolveRef(FieldContext& ctx, std::string path, std::function<void*()> where,
                std::string (*assign)(void* ref, GameObject* go)) {
    ctx.ResolveObject(std::move(path),
                      [where = std::move(where), assign](GameObject* go) { return assign(where(), go); });
}

// Composes addresses lazily: each call asks for the vector's place again and then indexes it.
// Nested arrays work by wrapping one such function in another.
std::function<void*()> ElementOf(std::function<void*()> vector, size_t i,
                                 void* (*at)(void* vector, size_t i)) {
    return [vector = std::move(vector), i, at]() { return at(vector(), i); };
}

// The lambda copies the address function and member bytes, since a deferred reference may call it
// long after this read returns.
void MemberReader::operator()(Component& c, const Json& j, FieldContext& ctx) const {
    Ref<Component> self(&c);
    read(
        j, [self, address = address, member = member]() { return address(*self.Get(), member); }, ctx);
}

// An unregistered type falls back to type_info's own name. DescribeField stores the result at
// registration, so a referenced component type should be registered before the types that point to
// it.
std::string ComponentTypeNameOf(std::type_index t) {
    if (const TypeInfo* info = Registry::Instance().Find(t)) return info->name;
    return t.name();
}

static bool ReadConstant(const Json& j, MethodArg& out, FieldContext& ctx,
                         const FieldSlot<CallbackList>& slot, size_t index) {
    if (ReadScalarArg(j, out)) return true;
    if (j.is_object() && j.contains("object") && j["object"].is_string()) {
        // The kind is known now and the object only later. Returning true meanwhile lets
        // ReadCallbacks mark the constant as present and check its kind against the method.
        out.kind = MethodArg::Kind::Object;
        ctx.ResolveObject(j["object"].get<std::string>(), [slot, index](GameObject* go) {
            slot().calls[index].constant.obj = go;
            return std::string();
        });
    } else {
        ctx.Error("callback " + std::to_string(index) +
                  ": 'arg' must be a number, bool, string or {\"object\": path}");
        return false;
    }
    return true;
}

void ReadCallbacks(const FieldSlot<CallbackList>& slot, const Json& j, FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.Error(std::string("expected an array of calls, got ") + JsonTypeName(j));
        return;
    }
    CallbackList& list = slot();
    // One entry per array element, bad ones included, so index i means the same call in the data,
    // the messages and the deferred lambdas.
    list.calls.assign(j.size(), BoundCall{});
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        std::string where = "callback " + std::to_string(i) + ": ";
        if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
            ctx.Error(where +
                      "expected {\"target\": path, \"method\": name} with optional \"type\" and \"arg\"");
            continue;
        }
        // An unknown key is reported, but the rest of the entry is still read.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "target" && it.key() != "type" && it.key() != "method" && it.key() != "arg")
                ctx.Error(where + "unknown key '" + it.key() + "'");
        BoundCall& call = list.calls[i];
        call.method = e["method"].get<std::string>();
        if (e.contains("type")) {
            if (!e["type"].is_string() ||
                !(call.type = Registry::Instance().Find(e["type"].get<std::string>()))) {
                ctx.Error(where + "unknown component type " + e["type"].dump());
                continue;
            }
            if (!call.type->FindMethod(call.method)) {
                ctx.Error(where + call.type->name + " has no method '" + call.method + "'");
                continue;
            }
        }
        if (e.contains("arg")) {
            call.hasConstant = ReadConstant(e["arg"], call.constant, ctx, slot, i);
            if (!call.hasConstant) continue;
        }
        if (e.contains("target") && !e["target"].is_string()) {
            ctx.Error(where + "'target' must be an object path, got " + JsonTypeName(e["target"]));
            continue;
        }
        std::string target = e.contains("target") ? e["target"].get<std::string>() : std::string();
        // Runs once the target is found; the returned text is the error, empty on success.
        ctx.ResolveObject(target, [slot, i](GameObject* go) -> std::string {
            BoundCall& c = slot().calls[i];
            const MethodInfo* m = nullptr;
            if (c.type) {
                Component* comp = go->GetComponentByTypeName(c.type->name);
                if (!comp) return "object '" + go->Name() + "' has no " + c.type->name;
                m = c.type->FindMethod(c.method);
            } else {
                // Without a type, the first component that has the method decides, and its
                // argument kind is the one checked below.
                for (auto& comp : go->Components())
                    if (comp->Type() && (m = comp->Type()->FindMethod(c.method))) break;
                if (!m) return "no component of object '" + go->Name() + "' has a method '" + c.method + "'";
            }
            if (c.hasConstant) {
                auto k = c.constant.kind;
                // Int and Float constants are interchangeable because MethodArg fills both
                // members: 2 passed to a float method arrives as 2.0. A bool constant is refused
                // for an int method.
                bool numeric = (k == MethodArg::Kind::Int || k == MethodArg::Kind::Float) &&
                               (m->argKind == MethodArg::Kind::Int || m->argKind == MethodArg::Kind::Float);
                if (m->argKind == MethodArg::Kind::None) return "method '" + c.method + "' takes no argument";
                if (k != m->argKind && !numeric)
                    return "method '" + c.method + "' takes " + MethodArg::KindName(m->argKind) + ", not " +
                           MethodArg::KindName(k);
            }
            // Stored only after the checks pass; Invoke skips a call whose target is null.
            c.target = go;
            return std::string();
        });
    }
}

} // namespace detail

void CallbackList::Invoke(const MethodArg& passed) const {
    // Copy first: a call may rebind or destroy the list's owner.
    std::vector<BoundCall> snapshot = calls;
    auto listeners = _listeners;
    for (const BoundCall& c : snapshot) {
        GameObject* go = c.target.Get();
        if (!go) continue;
        // A constant written in data wins over what the caller passes.
        const MethodArg& arg = c.hasConstant ? c.constant : passed;
        if (c.type) {
            if (Component* comp = go->GetComponentByTypeName(c.type->name))
                if (const MethodInfo* m = comp->Type()->FindMethod(c.method)) m->invoke(*comp, arg);
            continue;
        }
        for (auto& comp : go->Components()) {
            // Components being destroyed are passed over, so a later one with the same method can
            // take the call.
            if (comp->IsDestroying() || !comp->Type()) continue;
            if (const MethodInfo* m = comp->Type()->FindMethod(c.method)) {
                m->invoke(*comp, arg);
                // Stops after one component, which also keeps the loop from stepping through a
                // component list the call may have changed.
                break;
            }
        }
    }
    // Listeners run after the data calls and receive the caller's argument, never a constant.
    for (auto& l : listeners)
        l(passed);
}

} // namespace eng
