#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// What the game asks of the device: external links, the data folder, platform identity, quitting.
class Platform {
public:
    /// A headless platform records opened links instead of opening them.
    explicit Platform(bool headless) : _headless(headless) {}

    /// Opens `url` in the browser or the app store (headless: only records it).
    void OpenUrl(const std::string& url);
    /// The last link given to OpenUrl, as given; empty if none.
    const std::string& LastOpenedUrl() const { return _lastUrl; }
    /// Every link given to OpenUrl, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return _urls; }
    /// The link a desktop browser opens for `url`: an app-store link becomes the store's web page.
    static std::string DesktopUrl(const std::string& url);

    /// The user's data folder for this game (created if missing, ends with a separator); empty if none.
    static std::string PrefPath();
    /// True on the desktop build (windowed or headless), false on a phone.
    static bool IsDesktop();

    /// Sets what Quit() does (the engine sets its quit request here).
    void SetQuitHandler(std::function<void()> handler) { _quit = std::move(handler); }
    /// Asks the game to quit.
    void Quit();
    /// Keeps the screen awake while the game runs (true) or lets it sleep as the system likes.
    void SetNeverSleep(bool neverSleep);
    bool NeverSleep() const { return _neverSleep; }

private:
    bool _headless;
    bool _neverSleep = false;
    std::string _lastUrl;
    std::vector<std::string> _urls;
    std::function<void()> _quit;
};

} // namespace eng
