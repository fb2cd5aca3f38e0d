#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>
#include <vector>

namespace eng {
class Registry;
class AudioClip;
class Picture;
} // namespace eng

namespace vr {

class AudioManager;
class GameManager;
class LevelController;
class Level004Number;

/// Room 4's control box: a tap opens it; then holding it lowers the handle past the floor lamps and letting
/// go lets the handle rise. The handle at the bottom opens the exit.
class Level004Box : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    /// How far the handle travels from the top to the bottom lamp, in world units.
    static constexpr float TRAVEL = 0.47f;
    /// The index of the last lamp, reached with the handle at the bottom.
    static constexpr int LAST = 9;

    bool opened = false;
    bool movingDown = false;
    bool indexChanged = false;
    bool active = true;
    float speed = 0.2f;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::Picture> openedBoxDrawable;
    eng::Ref<eng::GameObject> handler;
    eng::Ref<LevelController> controller;
    float maxY = 0;
    float minY = 0;
    float step = TRAVEL / LAST;
    std::vector<eng::Ref<Level004Number>> numbers;
    std::shared_ptr<eng::AudioClip> openDoorSound;
    std::shared_ptr<eng::AudioClip> tapSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    /// Moves the handle for `dt` seconds of holding or letting go, then lights the lamp it points at.
    void MoveHandle(float dt);
    /// The lamp the handle points at: 0 with the handle at the top, LAST at the bottom.
    int HandleIndex() const;

private:
    void Play(const std::shared_ptr<eng::AudioClip>& clip);
};

} // namespace vr
