#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vr {

/// Everything the command line can ask of the game binary.
struct CommandLine {
    bool headless = false;
    bool drawEveryFrame = false;
    std::string scene;      // empty: the main scene
    int frames = -1;        // -1: until quit (or the script's end)
    std::string screenshot; // the last frame, as PNG
    std::string script;
    std::string record;
    std::string trace;
    std::optional<uint64_t> seed;
    std::string storeDir;
    std::string assets; // empty: found beside the binary (or VR_ASSETS)
    std::string language;
    std::string room; // "PACK:N"
    bool lint = false;
    bool strict = false; // with lint: warnings count as problems
    bool bench = false;
    bool help = false;
    bool version = false;
    int width = 540;
    int height = 960;

    /// Parses argv; on a bad option returns nullopt with `error` set.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

/// Reads "WIDTHxHEIGHT" for the screen: whole numbers from 16 to 8192 pixels each way.
bool ParseScreenSize(const std::string& text, int& width, int& height);

} // namespace vr
