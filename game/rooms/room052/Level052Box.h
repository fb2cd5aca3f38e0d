#pragma once
#include "game/rooms/RoomComponent.h"

namespace eng {
class GameObject;
} // namespace eng

namespace vr {

/// Room 52's closed box: a tap opens it, once; the closed picture fades out and the open one in.
class Level052Box : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr float FADE_SECONDS = 0.5f;

    eng::Ref<eng::GameObject> boxClosed;
    eng::Ref<eng::GameObject> boxOpened;
    std::shared_ptr<eng::AudioClip> openSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Opens the box; a second call does nothing.
    void Open();
    bool IsOpened() const { return _opened; }

private:
    bool _opened = false;
};

} // namespace vr
