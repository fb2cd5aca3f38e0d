#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <string>

namespace vr {

class Level030Controller;

/// One of room 30's coloured buttons: it sinks while held and, released over itself, gives its colour to the
/// controller.
class Level030Button : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    eng::Vec3 normalScale{1, 1, 1};
    eng::Vec3 downScale{0.8f, 0.8f, 0.8f};
    std::string color;
    eng::Ref<Level030Controller> controller;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> touchSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    /// True while a finger holds the button down.
    bool IsPressed() const { return _pressed; }

private:
    bool ReleasedOverButton(const eng::PointerEventData& e) const;

    bool _pressed = false;
    static constexpr float PRESS_SECONDS = 0.1f;
};

} // namespace vr
