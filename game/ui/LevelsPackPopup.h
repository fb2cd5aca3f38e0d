#pragma once
#include "game/ui/Popup.h"

namespace eng {
class Text;
}

namespace vr {

/// Offers to continue a pack from its furthest open room.
class LevelsPackPopup : public Popup<OnLevelsPackPopupRequestedEvent> {
public:
    static void Register(eng::Registry& r);

    /// Shows the popup for the record's pack.
    void Show(const OnLevelsPackPopupRequestedEvent& e) override;
    /// Sets the pack without showing the popup.
    void Perform(LevelsPack* levelsPack);
    /// Continue button: requests the pack's furthest open room and hides the popup.
    void Continue();

    LevelsPack* Pack() const { return _levelsPack; }

private:
    LevelsPack* _levelsPack = nullptr;
    eng::Ref<eng::Text> _packNameLabel;
};

} // namespace vr
