#pragma once
#include "game/ui/Popup.h"

namespace vr {

/// The pause popup over a room: back to the menu, restart the room, or skip it for a rewarded video.
/// It does not stop time; it only covers the room.
class PausePopup : public Popup<OnPauseRequestedEvent> {
public:
    static void Register(eng::Registry& r);

    /// Menu button: leaves the room for the menu.
    void Menu();
    /// Restart button: loads the same room afresh.
    void Restart();
    /// Skip button: asks for a rewarded video; once it is watched the room counts as done and the next
    /// one loads. The popup stays open meanwhile.
    void Skip();
};

} // namespace vr
