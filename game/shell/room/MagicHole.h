#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

#include <functional>
#include <memory>

namespace eng {
class Registry;
class AudioClip;
} // namespace eng

namespace vr {

class AudioManager;

/// A hole between the upper and the lower part of a room: the first tap opens it, later taps go through.
class MagicHole : public eng::Component, public eng::IPointerClickHandler {
public:
    bool undergroundHole = false;
    bool holeOpened = false;
    eng::Ref<eng::GameObject> openedDoor;
    eng::Ref<eng::GameObject> room;
    std::shared_ptr<eng::AudioClip> doorOpenSound;
    eng::Vec3 insidePosition;
    eng::Vec3 outsidePosition;
    eng::Ref<AudioManager> audioManager;
    /// Set by room code; each is skipped when empty.
    std::function<void()> onOpened;
    std::function<void()> onGoDown;
    std::function<void()> onGoUp;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// The tap: go up, go down, or open the closed hole.
    void Use();
};

} // namespace vr
