#pragma once
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace eng {
class Registry;
}

namespace vr {

/// Saves a PNG of the game view when the space key goes down, for store images on the desktop.
class ScreenShotter : public eng::Component {
public:
    static void Register(eng::Registry& r);

    /// Captures the screen into "Screenshots/Screenshot{stamp}.png", the stamp being local time to 1/10000 s.
    void TakeScreenshot();
    /// The file the last shot went to (empty before the first).
    const std::string& LastPath() const { return _lastPath; }
    /// The folder shots go to, relative to the working directory ("Screenshots").
    void SetDirectory(std::string directory) { _directory = std::move(directory); }

    void Update() override;

private:
    std::string _directory = "Screenshots";
    std::string _lastPath;
    uint64_t _lastStamp = 0;
};

} // namespace vr
