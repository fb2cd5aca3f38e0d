/*
 * Remembers the pack it was last given and requests that pack's last opened room on Continue. The
 * pack is a plain pointer, so it must outlive the time in which Continue can be pressed.
 */
#include "game/ui/LevelsPackPopup.h"

#include "engine/ui/Text.h"
#include "game/shell/LevelsPack.h"

namespace vr {

void LevelsPackPopup::Register(eng::Registry& r) {
    auto b = r.Add<LevelsPackPopup>("LevelsPackPopup");
    b.Field("_packNameLabel", &LevelsPackPopup::_packNameLabel)
        .Method("Continue", &LevelsPackPopup::Continue);
    Popup<OnLevelsPackPopupRequestedEvent>::RegisterFields(b);
}

void LevelsPackPopup::Show(const OnLevelsPackPopupRequestedEvent& e) {
    Popup<OnLevelsPackPopupRequestedEvent>::Show(e);
    _levelsPack = e.GetLevelsPack();
    // A record without a pack clears the label, so the previous pack's name does not linger.
    if (auto* label = _packNameLabel.Get()) label->SetText(_levelsPack ? _levelsPack->TranslatedName() : "");
}

void LevelsPackPopup::Perform(LevelsPack* levelsPack) {
    _levelsPack = levelsPack;
}

void LevelsPackPopup::Continue() {
    if (LevelsPack* pack = _levelsPack) {
        int index = pack->LastOpenedLevelIndex();
        OnLevelRequestedEvent::Trigger(pack, index, pack->GetLevelPathByIndex(index));
    }
    // Runs without a pack too, so the button still dismisses the popup.
    Hide();
}

} // namespace vr
