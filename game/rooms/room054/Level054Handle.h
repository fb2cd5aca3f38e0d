#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

class Level054Light;

/// Room 54's handle in the middle of the lamp ring: the lamp it rests on blinks every 2 s, a tap turns it on
/// to the next lamp, and the wanted pattern opens the box below.
class Level054Handle : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr int POSITIONS = 12;

    eng::Ref<LevelController> controller;
    std::vector<eng::Ref<Level054Light>> lights;
    bool locked = false;
    eng::Vec3 rotation{0, 0, -30};
    int value = 0;
    float lightSwitchTimer = 0;
    eng::Ref<eng::GameObject> boxClosed;
    eng::Ref<eng::GameObject> boxOpened;
    std::shared_ptr<eng::AudioClip> tapSound;
    std::shared_ptr<eng::AudioClip> successSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Opens the box once every lamp shows the state it should.
    void CheckPuzzle();
    /// Sets every lamp as it should be and opens the box (a hint's shortcut).
    void Solve();

    bool Solved() const { return _solved; }
    void CheckLights(std::vector<std::string>& problems) const;

private:
    bool _solved = false;

    static constexpr float SWITCH_SECONDS = 2;
    static constexpr float TURN_SECONDS = 0.5f;
    static constexpr float HIDE_DELAY = 0.5f;
    static constexpr float HIDE_SECONDS = 0.5f;
};

} // namespace vr
