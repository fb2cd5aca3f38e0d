/*
 * Shows one pack's progress or its unmet requirement, and turns its two buttons into events that
 * carry the pack. The texts are rebuilt from the pack in UpdateState, which runs on enabling,
 * after a room is left and on a language change. Both subscriptions last only while the component
 * is enabled, so enabling also catches up on what changed in between.
 */
#include "game/ui/LevelsPackMenu.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Text.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/shell/TextFormat.h"
#include "game/ui/TapSound.h"

namespace vr {

void LevelsPackMenu::Register(eng::Registry& r) {
    r.Add<LevelsPackMenu>("LevelsPackMenu")
        .Field("_levelsPack", &LevelsPackMenu::_levelsPack)
        .Field("_progressLabel", &LevelsPackMenu::_progressLabel)
        .TranslationKey("_progressTranslationKey", &LevelsPackMenu::_progressTranslationKey)
        .Field("_lockBadge", &LevelsPackMenu::_lockBadge)
        .Field("_requirementLabel", &LevelsPackMenu::_requirementLabel)
        .Method("UpdateState", &LevelsPackMenu::UpdateState)
        .Method("Play", &LevelsPackMenu::Play)
        .Method("Levels", &LevelsPackMenu::Levels);
}

void LevelsPackMenu::OnEnable() {
    // The localisation service holds this callback, so it captures a Ref and checks it instead of
    // relying on a bare this.
    eng::Ref<LevelsPackMenu> self(this);
    _listenerToken = eng::Engine::Get().GetLocalization().AddListener([self](eng::Localization& service) {
        if (auto* menu = self.Get()) menu->OnLanguageChanged(service);
    });
    Listen<OnLevelLeftEvent>(this);
    UpdateState();
}

void LevelsPackMenu::OnDisable() {
    StopListening<OnLevelLeftEvent>(this);
    // At shutdown the localisation service may already be gone.
    if (_listenerToken && eng::Engine::Exists())
        eng::Engine::Get().GetLocalization().RemoveListener(_listenerToken);
    // Zero means no listener, so disabling twice does not remove the same token again.
    _listenerToken = 0;
}

void LevelsPackMenu::UpdateState() {
    auto* label = _progressLabel.Get();
    // The progress label is required: without it the badge and the requirement are left untouched
    // as well.
    if (!label || !_levelsPack) return;
    std::string format = eng::Engine::Get().GetLocalization().Get(_progressTranslationKey);
    // The index is zero-based and the label counts from one: index 6 of 125 rooms passes "7" and
    // "125" to the translated format.
    label->SetText(FormatText(format, {std::to_string(_levelsPack->LastOpenedLevelIndex() + 1),
                                       std::to_string(_levelsPack->TotalLevelsCount())}));
    const bool locked = !_levelsPack->IsRequirementSatisfied();
    if (auto* badge = _lockBadge.Get()) badge->SetActive(locked);
    if (auto* requirement = _requirementLabel.Get()) {
        requirement->GetGameObject().SetActive(locked);
        requirement->SetText(locked ? _levelsPack->RequirementErrorMessage() : std::string());
        // The progress gives way only when there is a requirement label to take its place; with
        // just a badge, both the badge and the progress show.
        label->GetGameObject().SetActive(!locked);
    }
}

void LevelsPackMenu::Play() {
    PlayTapSound();
    if (!_levelsPack) return;
    int index = _levelsPack->LastOpenedLevelIndex();
    OnLevelRequestedEvent::Trigger(_levelsPack.get(), index, _levelsPack->GetLevelPathByIndex(index));
}

void LevelsPackMenu::Levels() {
    PlayTapSound();
    // Unlike Play, this triggers even without a pack; LevelsPopup treats a null pack as one with
    // no rooms.
    OnChooseLevelRequestedEvent::Trigger(_levelsPack.get());
}

void LevelsPackMenu::OnGameEvent(const OnLevelLeftEvent&) {
    UpdateState();
}

void LevelsPackMenu::OnLanguageChanged(eng::Localization&) {
    UpdateState();
}

} // namespace vr
