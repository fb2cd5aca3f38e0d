#pragma once
#include "engine/ui/Text.h"
#include "game/ui/Popup.h"

namespace vr {

/// Shows the already translated text of an error record (a locked pack, a room that could not be loaded).
class ErrorMessagePopup : public Popup<OnErrorEvent> {
public:
    static void Register(eng::Registry& r);
    void Show(const OnErrorEvent& e) override;

private:
    eng::Ref<eng::Text> _label;
};

} // namespace vr
