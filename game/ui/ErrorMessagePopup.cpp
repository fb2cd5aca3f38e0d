/*
 * Puts an error record's message into the label before the base popup shows itself, so the old
 * text is not seen first.
 */
#include "game/ui/ErrorMessagePopup.h"

namespace vr {

void ErrorMessagePopup::Register(eng::Registry& r) {
    auto b = r.Add<ErrorMessagePopup>("ErrorMessagePopup");
    b.Field("_label", &ErrorMessagePopup::_label);
    Popup<OnErrorEvent>::RegisterFields(b);
}

void ErrorMessagePopup::Show(const OnErrorEvent& e) {
    if (auto* label = _label.Get()) label->SetText(e.Message());
    Popup<OnErrorEvent>::Show(e);
}

} // namespace vr
