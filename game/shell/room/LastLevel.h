#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "game/shell/TextKey.h"

namespace eng {
class Registry;
}

namespace vr {

/// In the last room: a tap once the room is open makes the guide character say the closing text.
class LastLevel : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr const char* HELP_ID = TextKey("HelpLevel100");

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Shows the closing text when the current room is open.
    void ShowClosingText();
};

} // namespace vr
