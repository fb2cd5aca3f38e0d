#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

/// How deep a data file may nest its arrays and objects. Deeper values would overflow the stack of the code
/// that copies, prints or builds them, and no real template comes near it.
constexpr int kMaxJsonDepth = 256;

/// Parses the text of a data file (comments allowed). False, with `error` saying why, on a syntax error, a
/// number beyond double range, or nesting deeper than kMaxJsonDepth.
bool ParseJsonData(const std::string& text, nlohmann::json& out, std::string& error);

/// The member `key` of `object`, or null when it has none (or is no object), without copying it.
const nlohmann::json& JsonMember(const nlohmann::json& object, const char* key);

} // namespace eng
