/*
 * Loads a library and finds its functions through SDL, remembering the name that loaded for later
 * error messages.
 */
#include "engine/platform/SharedLibrary.h"

#include <SDL.h>

namespace eng {

bool SharedLibrary::Open(std::initializer_list<const char*> names, std::string& error) {
    for (const char* name : names) {
        if ((_handle = SDL_LoadObject(name))) {
            _name = name;
            return true;
        }
        // Each failure replaces the last, so the caller sees the one for the final name tried.
        error = SDL_GetError();
    }
    return false;
}

void* SharedLibrary::Find(const char* name, std::string& error) {
    void* fn = _handle ? SDL_LoadFunction(_handle, name) : nullptr;
    if (!fn) error = _name + " has no " + name;
    return fn;
}

} // namespace eng
