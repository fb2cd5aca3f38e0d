/*
 * Checks the JSON values of one step and forwards errors, marked with the step's index, to the
 * wrapped context. The typed readers return false after reporting a mismatch. Apart from Tint,
 * which hands `out` to a helper, they write `out` only once the value has passed, so the caller's
 * default survives a bad one. Target lookups go to the wrapped context as a resolver that returns
 * an error text, or an empty one on success.
 */
#include "engine/effects/StepContext.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace eng {

void StepContext::ResolveObject(std::string path, std::function<std::string(GameObject*)> resolver) {
    ResolveTarget(std::move(path), std::move(resolver));
}

void StepContext::ResolveTarget(std::optional<std::string> path,
                                std::function<std::string(GameObject*)> resolver) {
    // The file's root resolves through the loader; the rest of the path is walked here so that a missing
    // object is reported with the step it belongs to.
    Ref<GameObject> self = _inner.Self();
    // The lambda owns copies of all it needs, prefix included, because it may run after this
    // short-lived context is gone. Its errors are returned rather than sent through Error, so it
    // adds the prefix itself.
    _inner.ResolveObject("", [path, self, prefix = _prefix, resolver](GameObject* root) -> std::string {
        GameObject* go = self.Get();
        if (path) {
            // An empty path or "." means the root itself.
            Transform* t =
                path->empty() || *path == "." ? &root->GetTransform() : root->GetTransform().Find(*path);
            // A leading slash is refused even if Find returned an object. For an empty path, index
            // 0 reads the string's terminating null, so the test is harmless.
            if (!t || (*path)[0] == '/') return prefix + "reference '" + *path + "' does not resolve";
            go = &t->GetGameObject();
        }
        if (!go) return prefix + "the object being read is gone";
        std::string error = resolver(go);
        return error.empty() ? error : prefix + error;
    });
}

bool StepContext::Number(const std::string& key, const nlohmann::json& v, float& out) {
    if (!v.is_number()) {
        KeyError(key, std::string("expected a number, got ") + detail::JsonTypeName(v));
        return false;
    }
    out = v.get<float>();
    return true;
}

bool StepContext::NonNegative(const std::string& key, const nlohmann::json& v, float& out) {
    // The local keeps `out` intact on a negative number: -1 for a duration of 0.5 leaves 0.5.
    float f = 0;
    if (!Number(key, v, f)) return false;
    if (f < 0) {
        KeyError(key, "must not be negative");
        return false;
    }
    out = f;
    return true;
}

bool StepContext::Integer(const std::string& key, const nlohmann::json& v, int& out) {
    // A value written as 2.0 is stored as floating point and refused here.
    if (!v.is_number_integer()) {
        KeyError(key, std::string("expected an integer, got ") + detail::JsonTypeName(v));
        return false;
    }
    out = v.get<int>();
    return true;
}

bool StepContext::Flag(const std::string& key, const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) {
        KeyError(key, std::string("expected true or false, got ") + detail::JsonTypeName(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool StepContext::Text(const std::string& key, const nlohmann::json& v, std::string& out) {
    if (!v.is_string() || v.get<std::string>().empty()) {
        KeyError(key, std::string("expected a name, got ") + detail::JsonTypeName(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool StepContext::Vector(const std::string& key, const nlohmann::json& v, Vec3& out, bool& hasZ) {
    // Two components leave z at 0, so only `hasZ` tells [1, 2] from [1, 2, 0].
    float c[3] = {0, 0, 0};
    if (!detail::ReadVec(v, c, 2, 3)) {
        KeyError(key, std::string("expected [x, y] or [x, y, z], got ") + detail::JsonTypeName(v));
        return false;
    }
    out = {c[0], c[1], c[2]};
    hasZ = v.size() == 3;
    return true;
}

bool StepContext::Tint(const std::string& key, const nlohmann::json& v, Color& out) {
    if (!detail::ReadColor(v, out)) {
        KeyError(key, std::string("expected a colour [r, g, b, a] or \"#rrggbb[aa]\", got ") +
                          detail::JsonTypeName(v));
        return false;
    }
    return true;
}

bool StepContext::EaseName(const std::string& key, const nlohmann::json& v, Ease::Type& out) {
    // A value that is not a string joins the unknown names as an empty result, so both get the
    // same error.
    auto ease = v.is_string() ? Ease::FromName(v.get<std::string>()) : std::nullopt;
    if (!ease) {
        KeyError(key, "expected an ease name such as \"OutQuad\", got " + v.dump());
        return false;
    }
    out = *ease;
    return true;
}

} // namespace eng
