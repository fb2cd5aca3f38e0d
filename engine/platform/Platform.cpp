/*
 * Hands links, the data folder and screen sleep to the system, and quitting to a handler. Links
 * and the sleep setting are recorded before the headless check, so the getters work in headless
 * runs too.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/AndroidDevice.h"

#include <SDL2/SDL.h>
#include <cstdio>

namespace eng {

void Platform::OpenUrl(const std::string& url) {
    _lastUrl = url;
    _urls.push_back(url);
    if (_headless || url.empty()) return;
#ifdef __ANDROID__
    // A store link opens the store app; without one, the store's web page.
    AndroidDevice::OpenUrl(url, DesktopUrl(url));
#else
    const std::string target = DesktopUrl(url);
    if (SDL_OpenURL(target.c_str()) != 0)
        std::fprintf(stderr, "platform: cannot open %s: %s\n", target.c_str(), SDL_GetError());
#endif
}

std::string Platform::DesktopUrl(const std::string& url) {
    static const std::string market = "market://details?";
    // Only the prefix is swapped, so a query such as `id=abc` carries over unchanged; a url
    // shorter than the prefix compares unequal and is returned as it came.
    if (url.compare(0, market.size(), market) == 0)
        return "https://play.google.com/store/apps/details?" + url.substr(market.size());
    return url;
}

std::string Platform::PrefPath() {
#ifdef __ANDROID__
    return AndroidDevice::StorePath();
#else
    char* path = SDL_GetPrefPath("Kestrel", "VaultRush");
    if (!path) return {};
    std::string result(path);
    // SDL allocated the path, so it is copied first and then released with SDL's own free.
    SDL_free(path);
    return result;
#endif
}

bool Platform::IsDesktop() {
#ifdef __ANDROID__
    return false;
#else
    return true;
#endif
}

void Platform::Quit() {
    if (_quit) _quit();
}

void Platform::SetNeverSleep(bool neverSleep) {
    _neverSleep = neverSleep;
    if (_headless) return;
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace eng
