/*
 * Collects log text in one shared buffer and writes it to stderr where the log is enabled.
 */
#include "game/devtools/GameTools.h"

#include "engine/platform/Platform.h"

#include <cstdio>
#include <optional>

namespace vr {

namespace {
std::optional<bool> g_inEditor;
}

GameTools& GameTools::Instance() {
    static GameTools tools;
    return tools;
}

bool GameTools::InEditor() {
    // An explicit override wins, even when it is false; otherwise the platform decides.
    return g_inEditor.value_or(eng::Platform::IsDesktop());
}

void GameTools::SetInEditor(bool inEditor) {
    g_inEditor = inEditor;
}

void GameTools::AppendLog(const std::string& text, int depth) {
    for (int i = 0; i < depth; ++i)
        stringBuilder += "   ";
    stringBuilder += text;
    stringBuilder += '\n';
}

void GameTools::PrintLog() {
    if (!InEditor()) return;
    std::string text = Out(true);
    std::fputs(text.c_str(), stderr);
}

std::string GameTools::Out(bool reset) {
    // The copy is taken before Reset clears the buffer it came from.
    std::string text = stringBuilder;
    if (reset) Reset();
    return text;
}

} // namespace vr
