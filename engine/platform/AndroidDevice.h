#pragma once
#include <string>

namespace eng {

/// The phone's side of the platform: the app's internal storage and links handed to the system as intents.
class AndroidDevice {
public:
    /// The app's internal storage folder, ending with a separator; empty (the reason logged) when the system
    /// gives none.
    static std::string StorePath();
    /// Hands `url` to the system (a web page opens in the browser, a store link in the store app); when no
    /// app takes it and `fallback` is not empty, hands over `fallback` instead. False when nothing opened.
    static bool OpenUrl(const std::string& url, const std::string& fallback);
};

} // namespace eng
