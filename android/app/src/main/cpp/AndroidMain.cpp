#include "app/App.h"
#include "app/CommandLine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_main.h>
#include <string>
#include <vector>

// SDL's activity calls this (as SDL_main) on its own thread once the surface exists; the arguments are the
// activity's, normally none.
int main(int argc, char* argv[]) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    auto cl = vr::CommandLine::Parse(args, error);
    if (!cl) {
        SDL_Log("vaultrush: %s", error.c_str());
        return 2;
    }
    return vr::App(*cl).Run();
}
