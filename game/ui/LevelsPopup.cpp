/*
 * Builds a fixed set of room buttons once, in Awake, and reuses them for whichever pack is shown.
 * Each Show switches on as many as the pack has rooms, sets their state from the pack's progress,
 * lets the pager lay them out and only then opens the popup.
 */
#include "game/ui/LevelsPopup.h"

#include "engine/app/Engine.h"
#include "engine/data/Template.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/LevelButton.h"
#include "game/ui/LevelButtonsPager.h"

#include <fmt/format.h>

namespace vr {

void LevelsPopup::Register(eng::Registry& r) {
    auto b = r.Add<LevelsPopup>("LevelsPopup");
    b.Field("_levelButtonTemplate", &LevelsPopup::_levelButtonTemplate)
        .Field("_buttonsContainerTransform", &LevelsPopup::_buttonsContainerTransform)
        .Field("_pager", &LevelsPopup::_pager)
        .Field("_packNameLabel", &LevelsPopup::_packNameLabel);
    Popup<OnChooseLevelRequestedEvent>::RegisterFields(b);
}

void LevelsPopup::Awake() {
    _buttons.clear();
    eng::RectTransform* container = _buttonsContainerTransform.Get();
    if (_levelButtonTemplate && container) {
        _buttons.reserve(BUTTONS_COUNT);
        auto& templates = eng::Engine::Get().Templates();
        for (int i = 0; i < BUTTONS_COUNT; ++i) {
            eng::LoadErrors errors;
            eng::GameObject* go =
                templates.Instantiate(*_levelButtonTemplate, &container->GetTransform(), errors);
            LevelButton* button = go ? go->GetComponent<LevelButton>() : nullptr;
            // Stops at the first failure but keeps the buttons already built. Show loops over the
            // list's real size, so a short or empty list is fine.
            if (!button) break; // a broken template (the linter names its faults)
            go->SetName(fmt::format("Level{}", LevelsPack::LevelNumber(i)));
            _buttons.emplace_back(button);
            button->Initialize(i);
        }
    }
    Popup<OnChooseLevelRequestedEvent>::Awake();
}

void LevelsPopup::Show(const OnChooseLevelRequestedEvent& e) {
    LevelsPack* pack = e.GetLevelsPack();
    const int count = pack ? pack->TotalLevelsCount() : 0;
    const int lastOpened = pack ? pack->LastOpenedLevelIndex() : 0;
    const int solved = pack ? pack->CompletedLevelsCount() : 0;
    for (size_t a = 0; a < _buttons.size(); ++a) {
        LevelButton* button = _buttons[a].Get();
        if (!button) continue;
        // Position in the list is the room index, so a pack with more rooms than buttons shows
        // only its first ones.
        bool active = int(a) < count;
        button->GetGameObject().SetActive(active);
        if (!active) continue;
        // With 125 rooms, last opened index 6 and 6 solved, buttons 0 to 6 are open, 0 to 5 carry
        // the tick, 6 is highlighted and 7 to 124 are locked.
        button->UpdateState(lastOpened >= int(a), pack);
        button->ShowProgress(int(a) < solved, int(a) == lastOpened);
    }
    if (auto* label = _packNameLabel.Get()) label->SetText(pack ? pack->TranslatedName() : std::string());
    // Must follow the loop above: the pager counts active children, so arranging earlier would use
    // the previous pack's set.
    if (auto* pager = _pager.Get()) pager->Arrange(lastOpened);
    Popup<OnChooseLevelRequestedEvent>::Show(e);
}

} // namespace vr
