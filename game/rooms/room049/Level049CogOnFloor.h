#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

class Level049Box;

/// A cog lying on room 49's floor: once the box is open, a tap pushes it into the box.
class Level049CogOnFloor : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The push: the flight to the box, and the shrink that starts half-way through it.
    static constexpr float MOVE_SECONDS = 1.0f;
    static constexpr float SHRINK_DELAY = 0.5f;
    static constexpr float SHRINK_SECONDS = 0.4f;

    eng::Ref<Level049Box> box;
    std::function<void()> onCogsInserted;
    std::shared_ptr<eng::AudioClip> pushSound;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Pushes the cog into the open box; a closed box, or a cog already on its way, ignores the tap.
    void Push();
    /// The cog has shrunk into the box: it leaves the floor and the box counts it.
    void OnCogsInserted();
    bool IsPushed() const { return _pushed; }

private:
    bool _pushed = false;
};

} // namespace vr
