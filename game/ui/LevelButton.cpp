/*
 * Drives one room button in steps: Initialize fixes its index, UpdateState hands it a pack and an
 * open flag, and OnClick turns these into a room request. Until UpdateState has opened it with a
 * pack, a tap does nothing.
 */
#include "game/ui/LevelButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/Events.h"
#include "game/shell/LevelsPack.h"
#include "game/ui/LevelsPopup.h"
#include "game/ui/TapSound.h"


namespace vr {

void LevelButton::Register(eng::Registry& r) {
    r.Add<LevelButton>("LevelButton")
        .Field("_label", &LevelButton::_label)
        .Field("_lockImage", &LevelButton::_lockImage)
        .Field("_solvedImage", &LevelButton::_solvedImage)
        .Field("_currentImage", &LevelButton::_currentImage)
        .Method("OnClick", &LevelButton::OnClick);
}

// The popup is searched for among the parents. If none is found, a tap still requests the room but
// closes nothing.
void LevelButton::Awake() {
    _levelsPopup = GetGameObject().GetComponentInParent<LevelsPopup>();
}

void LevelButton::Initialize(int index) {
    _index = index;
    if (auto* label = _label.Get()) label->SetText(LevelsPack::LevelNumber(index));
}

void LevelButton::UpdateState(bool opened, LevelsPack* levelsPack) {
    _opened = opened;
    if (auto* lock = _lockImage.Get()) lock->SetEnabled(!opened);
    if (auto* label = _label.Get()) label->SetEnabled(opened);
    // The pack is kept as a plain pointer, so it must stay alive for as long as the button can be
    // tapped.
    _levelsPack = levelsPack;
}

void LevelButton::ShowProgress(bool solved, bool current) {
    if (auto* tick = _solvedImage.Get()) tick->SetEnabled(solved);
    if (auto* ring = _currentImage.Get()) ring->SetEnabled(current);
}

void LevelButton::OnClick() {
    // The check comes before the sound, so a locked button stays silent too.
    if (!_opened || !_levelsPack) return;
    PlayTapSound();
    OnLevelRequestedEvent::Trigger(_levelsPack, _index, _levelsPack->GetLevelPathByIndex(_index));
    if (auto* popup = _levelsPopup.Get()) popup->Close();
}

} // namespace vr
