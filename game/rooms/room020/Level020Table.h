#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 20's cabinet: a tap slides its roll front down and lets the paper and the disk inside be taken.
class Level020Table : public eng::Component, public eng::IPointerClickHandler {
public:
    /// Where the roll front comes to rest (local y) and how long the slide takes.
    static constexpr float OPEN_Y = -1.38f;
    static constexpr float OPEN_SECONDS = 0.5f;

    eng::Ref<eng::Collider2D> paper;
    eng::Ref<eng::Collider2D> disk;
    std::shared_ptr<eng::AudioClip> openSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Slides the roll front down and lets the two items inside be taken; acts once.
    void Open();
    bool IsOpened() const { return _opened; }

private:
    bool _opened = false;
};

} // namespace vr
