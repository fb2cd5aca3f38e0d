#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 50's folded note: a tap opens it out ("Show" on the tip's animator), once.
class Level050Tip : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<eng::Animator> tipAnimator;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Shows the tip once: "Show" on `tipAnimator`, the note's tap area off.
    void Show();

    bool IsShown() const { return _shown; }

private:
    bool _shown = false;
};

} // namespace vr
