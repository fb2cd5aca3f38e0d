/*
 * Asks SDL for the app's private folder and hands links to the system; both calls log SDL's error
 * text and signal failure through their return value.
 */
#ifdef __ANDROID__
#include "engine/platform/AndroidDevice.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_log.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_system.h>

namespace eng {

std::string AndroidDevice::StorePath() {
    const char* path = SDL_AndroidGetInternalStoragePath();
    if (!path || !*path) {
        SDL_Log("platform: the app has no internal storage, progress will not be kept: %s", SDL_GetError());
        return {};
    }
    std::string result(path);
    if (result.back() != '/') result += '/';
    return result;
}

bool AndroidDevice::OpenUrl(const std::string& url, const std::string& fallback) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    SDL_Log("platform: no app opens %s: %s", url.c_str(), SDL_GetError());
    // A fallback equal to `url` would only repeat the attempt that has just failed.
    if (fallback.empty() || fallback == url) return false;
    if (SDL_OpenURL(fallback.c_str()) == 0) return true;
    SDL_Log("platform: no app opens %s: %s", fallback.c_str(), SDL_GetError());
    return false;
}

} // namespace eng
#endif
