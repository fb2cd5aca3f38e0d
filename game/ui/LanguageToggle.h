#pragma once
#include "engine/core/Component.h"

#include <string>

namespace eng {
class Registry;
}

namespace vr {

/// The store key of the chosen language.
inline constexpr const char* LANGUAGE_KEY = "lang";

/// Switches English and Russian: the tap sound, the other language ("en-US" from "en-US" is "ru", anything
/// else gives "en-US"), every label updates, and the choice is stored under "lang". Returns the new code.
std::string ChangeLanguage();

/// A button's language switch: calls ChangeLanguage().
class LanguageToggle : public eng::Component {
public:
    static void Register(eng::Registry& r);
    /// Switches to the other language and stores it.
    void ChangeLanguage();
};

} // namespace vr
