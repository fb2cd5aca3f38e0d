#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// The barred gate in front of room 56's exit: the full bottle poured on it eats the bars away in a cloud of
/// smoke, and the exit opens once the smoke has gone.
class Level056Door : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The smoke thickens, rises and fades over these times.
    static constexpr float SMOKE_IN_SECONDS = 0.2f;
    static constexpr float SMOKE_RISE_SECONDS = 2.0f;
    static constexpr float SMOKE_RISE_TO_Y = 1.0f;
    static constexpr float SMOKE_OUT_DELAY = 1.0f;
    static constexpr float SMOKE_OUT_SECONDS = 1.0f;

    eng::Ref<eng::SpriteRenderer> doorLeft;
    eng::Ref<eng::SpriteRenderer> doorRight;
    eng::Ref<LevelController> controller;
    eng::Ref<Entity> requiredEntity;
    eng::Ref<eng::SpriteRenderer> brokenLeftDoor;
    eng::Ref<eng::SpriteRenderer> brokenRightDoor;
    eng::Ref<eng::SpriteRenderer> smoke;
    std::shared_ptr<eng::AudioClip> sound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    bool IsBroken() const { return _broken; }

private:
    void Break();
    void OnSmokeGone();

    bool _broken = false;
};

} // namespace vr
