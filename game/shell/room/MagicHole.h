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
/// With `upperLevel` and `lowerLevel` set, only the level on screen takes touches: the one being left stops
/// as the view sets off, the one arrived at starts once the view is there.
class MagicHole : public eng::Component, public eng::IPointerClickHandler {
public:
    bool undergroundHole = false;
    bool holeOpened = false;
    eng::Ref<eng::GameObject> openedDoor;
    eng::Ref<eng::GameObject> room;
    eng::Ref<eng::GameObject> upperLevel;
    eng::Ref<eng::GameObject> lowerLevel;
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
    /// Lets touches reach the upper level only (true) or the lower level only (false).
    void LetTouchesReach(bool upper);
};

} // namespace vr
