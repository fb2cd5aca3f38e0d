#pragma once
#include "game/ui/Popup.h"

namespace vr {

/// Opens when the hint button finds no hint for the room; offers to skip the room for a rewarded video.
class HelpPopup : public Popup<OnNoHelpFoundEvent> {
public:
    static void Register(eng::Registry& r);

    /// Skip button: asks for a rewarded video whose reward skips the room and closes the popup.
    void Skip();
};

} // namespace vr
