#include "Kit.h"

#include <cstdio>
#include <filesystem>
#include <string>

/// Writes the game's sound kit (effects and music loops) as WAV files into the folder given.
int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path out(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    for (const soundgen::KitSound& s : soundgen::Kit()) {
        soundgen::Buffer b = s.make();
        std::string path = (out / s.file).string();
        if (!b.WriteWav(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-24s %5.2f s\n", s.file.c_str(), b.Seconds());
    }
    return 0;
}
