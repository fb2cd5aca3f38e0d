#pragma once
#include <functional>
#include <string>
#include <vector>

/// Stand-ins for the phone's SDL functions, so the phone-only platform code runs on the desktop.
struct SdlAndroidStubs {
    /// What SDL_AndroidGetInternalStoragePath returns.
    static inline const char* storagePath = nullptr;
    /// Whether an app takes a link given to SDL_OpenURL (none by default).
    static inline std::function<bool(const std::string&)> appTakes = [](const std::string&) { return false; };
    /// Every link given to SDL_OpenURL, oldest first.
    static inline std::vector<std::string> handedOver;
};
