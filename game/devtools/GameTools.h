#pragma once
#include <fmt/format.h>
#include <string>

namespace vr {

/// A development log buffer printed to the console; on a phone every call does nothing.
class GameTools {
public:
    /// The process-wide tools, created on first use.
    static GameTools& Instance();

    /// Appends the value's text and prints the buffer (development builds only).
    template <class T> static void Log(const T& value) {
        if (!InEditor()) return;
        GameTools& tools = Instance();
        tools.AppendLog(fmt::format("{0}", value), 0);
        tools.PrintLog();
    }
    /// True where the log is kept: the desktop development build.
    static bool InEditor();
    /// Overrides where the log is kept (tests pretend to be a phone).
    static void SetInEditor(bool inEditor);

    /// Appends `depth` indentations of three spaces, the text and a line break.
    void AppendLog(const std::string& text, int depth);
    /// Writes the buffer to the console and empties it (development builds only).
    void PrintLog();
    /// The buffer's text; emptied afterwards when `reset`.
    std::string Out(bool reset);
    void Reset() { stringBuilder.clear(); }

    std::string stringBuilder;
};

} // namespace vr
