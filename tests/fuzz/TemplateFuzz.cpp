// Builds an object tree from the bytes as a template, with every game component type, and plays a few
// frames of what was built.
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "tests/fuzz/FuzzEngine.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = vr::FuzzEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::LoadErrors errors;
    eng::GameObject* root = engine.Templates().InstantiateJson(text, "fuzz.json", nullptr, errors);
    if (!root) return 0;
    for (int frame = 0; frame < 3; ++frame)
        engine.Step();
    root->Destroy();
    engine.Step();
    return 0;
}
