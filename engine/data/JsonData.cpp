#include "engine/data/JsonData.h"

#include <utility>
#include <vector>

namespace eng {

namespace {
/// The depth of the deepest value, walked without recursion; stops counting past `limit`.
int DepthOf(const nlohmann::json& root, int limit) {
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&root, 1}};
    int deepest = 0;
    while (!todo.empty()) {
        auto [value, depth] = todo.back();
        todo.pop_back();
        deepest = std::max(deepest, depth);
        if (deepest > limit) return deepest;
        if (value->is_structured())
            for (const nlohmann::json& child : *value)
                todo.push_back({&child, depth + 1});
    }
    return deepest;
}
} // namespace

bool ParseJsonData(const std::string& text, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers beyond double range (out_of_range), are both the file's fault.
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    if (DepthOf(out, kMaxJsonDepth) > kMaxJsonDepth) {
        out = nullptr;
        error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    return true;
}

const nlohmann::json& JsonMember(const nlohmann::json& object, const char* key) {
    static const nlohmann::json none;
    if (!object.is_object()) return none;
    auto it = object.find(key);
    return it == object.end() ? none : *it;
}

} // namespace eng
