#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// Reads a whole file in one go (a sound, a picture, a font); false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out);

} // namespace eng
