#pragma once
#include <optional>

namespace vr {

/// Something on screen that answers the Back key (Escape on the desktop): a popup closes, a room pauses, a
/// sub-dialog of the menu goes back to the main dialog. Of those that take the key now, the one that sits
/// highest answers it.
class BackHandler {
public:
    /// Popups sit above every full screen, in their canvases' order.
    static constexpr int POPUP_PRIORITY = 1000;

    virtual ~BackHandler() = default;
    /// How high it sits while it takes the Back key; nothing while it does not.
    virtual std::optional<int> BackPriority() const = 0;
    /// Answers the Back key.
    virtual void OnBack() = 0;
};

} // namespace vr
