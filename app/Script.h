#pragma once
#include <string>
#include <vector>

namespace vr {

/// One line of a player-action script, split into words ("quoted text" is one word).
struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

/// Reads a script: one action a line, `#` starts a comment, blank lines are skipped.
class Script {
public:
    /// Splits a line into words; false with `error` set on an unterminated quote.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);
    /// Parses a whole script text; false with `error` naming the line on a bad line.
    static bool Parse(const std::string& text, std::vector<ScriptLine>& lines, std::string& error);
    /// Reads and parses a script file.
    static bool Load(const std::string& path, std::vector<ScriptLine>& lines, std::string& error);
};

} // namespace vr
