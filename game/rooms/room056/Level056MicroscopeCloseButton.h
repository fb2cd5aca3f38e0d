#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level056Microscope;

/// The cross on room 56's microscope view: a tap closes the view.
class Level056MicroscopeCloseButton : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Level056Microscope> microscope;
    std::shared_ptr<eng::AudioClip> sound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
};

} // namespace vr
