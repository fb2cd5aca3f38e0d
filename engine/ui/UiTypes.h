#pragma once

namespace eng {

class Registry;

/// Registers every user-interface component type with its fields and methods.
void RegisterUiTypes(Registry& registry);

} // namespace eng
