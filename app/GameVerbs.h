#pragma once
#include <string>

namespace eng {
class Engine;
}

namespace vr {

class ScriptRunner;

/// Adds the game's script verbs: expect completed, expect room PACK:N, expect menu, expect event NAME,
/// expect analytics EVENT KEY=VALUE..., and the inventory's pick TARGET, select ITEM, use ITEM on TARGET,
/// expect item ITEM, expect no item ITEM.
void RegisterGameVerbs(ScriptRunner& runner);

/// Requests room N (1-based) of the pack named in "PACK:N" ("classic:57") and runs frames until it is
/// placed; false with `error` set on a bad argument or a room that could not be loaded.
bool StartInRoom(eng::Engine& engine, const std::string& packAndRoom, std::string& error);

} // namespace vr
