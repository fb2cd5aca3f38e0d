#pragma once
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 47's pump lever, once locked on by the key: each push pumps the water a stage lower, and the second
/// push empties the room and opens the exit.
class Level047Lever : public eng::Component, public eng::IPointerClickHandler {
public:
    bool activated = false;
    eng::Ref<eng::GameObject> water;
    int level = 0;
    eng::CallbackList onWaterHidden;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> waterSound;
    std::shared_ptr<eng::AudioClip> moveSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Pumps the water one stage lower (called by the push animation); nothing once it is gone.
    void MoveWater();
    /// The lever is back up and takes the next push (called at the end of the push animation).
    void OnPushFinished();
    /// Opens the exit once the water is gone.
    void OnWaterHidden();

    /// True from the tap that starts a push until its animation ends.
    bool IsPushing() const { return _pushing; }

    /// The stage after the last one: the water is gone and the lever pumps no more.
    static constexpr int LAST_LEVEL = 2;
    static constexpr float FIRST_Y = -4.3f;
    static constexpr float LAST_Y = -5.3f;
    static constexpr float WATER_SECONDS = 1;
    static constexpr float WATER_SOUND_DELAY = 0.3f;

private:
    bool _pushing = false;
    bool _opened = false;
};

} // namespace vr
