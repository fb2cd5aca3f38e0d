#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 16's frozen object: a finger held on it warms it; once the presses add up to `unfreezeTime` it thaws
/// into clear ice and lets taps through to what it held.
class Level016Froze : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    /// The alpha the ice is left at once thawed.
    static constexpr float THAWED_ALPHA = 0.55f;
    /// Seconds the thawing fade takes.
    static constexpr float THAW_FADE_SECONDS = 1;

    /// Seconds of holding that thaw the object, over any number of presses.
    float unfreezeTime = 2;
    /// Seconds held so far.
    float timer = 0;
    bool touched = false;
    std::shared_ptr<eng::AudioClip> breathingSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;

    /// Adds `dt` seconds of holding; thaws the object once the holds reach `unfreezeTime`.
    void Warm(float dt);
    /// True once the object has thawed.
    bool IsThawed() const { return _thawed; }

private:
    void Thaw();

    bool _thawed = false;
};

} // namespace vr
