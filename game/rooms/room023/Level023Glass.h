#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 23's glass case: it shakes at each knock and breaks on the fourth.
class Level023Glass : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::GameObject> brokenGlass;
    eng::Ref<eng::GameObject> glass;
    int hits = 0;
    bool broken = false;
    std::shared_ptr<eng::AudioClip> hitSound;
    std::shared_ptr<eng::AudioClip> breakSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

private:
    static constexpr int KNOCKS_BEFORE_BREAK = 2;
    static constexpr float FADE_SECONDS = 1;
    static constexpr float KNOCK_X = 0.05f;
    static constexpr float PUNCH_SECONDS = 1;
    static constexpr int PUNCH_VIBRATO = 5;
};

} // namespace vr
