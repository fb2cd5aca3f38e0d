/*
 * Loads a file into a byte vector, opening at the end so the position gives the size for a single
 * read.
 */
#include "engine/data/FileBytes.h"

#include <fstream>

namespace eng {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(size_t(size));
    in.seekg(0);
    // An empty file succeeds without a read.
    return size == 0 || bool(in.read(reinterpret_cast<char*>(out.data()), size));
}

} // namespace eng
