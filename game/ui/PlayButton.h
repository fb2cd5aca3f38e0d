#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace eng {
class Registry;
}

namespace vr {

class LevelsPack;

/// The menu's big Play button: asks for the furthest room the player may play in its pack.
class PlayButton : public eng::Component {
public:
    static void Register(eng::Registry& r);
    /// Tap sound, then the request for the pack's furthest open room (nothing without a pack).
    void Play();

private:
    std::shared_ptr<LevelsPack> _levelsPack;
};

} // namespace vr
