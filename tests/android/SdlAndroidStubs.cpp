#include "tests/android/SdlAndroidStubs.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_log.h>
#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_system.h>

// Defined against SDL's own declarations, so a signature that drifts from SDL's fails to compile.
extern "C" {

const char* SDLCALL SDL_AndroidGetInternalStoragePath(void) {
    return SdlAndroidStubs::storagePath;
}

int SDLCALL SDL_OpenURL(const char* url) {
    SdlAndroidStubs::handedOver.emplace_back(url);
    return SdlAndroidStubs::appTakes(url) ? 0 : -1;
}

const char* SDLCALL SDL_GetError(void) {
    return "stub";
}

void SDLCALL SDL_Log(SDL_PRINTF_FORMAT_STRING const char*, ...) {}
}
