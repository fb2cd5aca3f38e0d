// Splits the bytes into the lines and words of a player-action script.
#include "app/Script.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<vr::ScriptLine> lines;
    std::string error;
    vr::Script::Parse(std::string(reinterpret_cast<const char*>(data), size), lines, error);
    return 0;
}
