#include <cstdio>

#include "engine/app/Engine.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    eng::Engine engine;
    engine.Run(1);
    std::puts("Vault Rush " VR_VERSION);
    return 0;
}
