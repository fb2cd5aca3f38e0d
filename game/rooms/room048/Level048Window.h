#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 48's shut window: a tap swings it open, so what lies on the sill outside can be reached.
class Level048Window : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float FADE_TIME = 0.5f;

    /// The open window, transparent until the tap.
    eng::Ref<eng::GameObject> windowOpened;
    std::shared_ptr<eng::AudioClip> openSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// Opens the window once: its tap area goes off, the open picture fades in and the shut one out.
    void Open();

    bool IsOpened() const { return _opened; }

private:
    bool _opened = false;
};

} // namespace vr
