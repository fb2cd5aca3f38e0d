/*
 * Each tap moves a switch one step round a ring of displays, with displayMode as the one index for
 * both the picture and the knob's notch. OpenBox has to come first, since SwitchDisplayMode
 * returns at once on a closed box. From the start of a step, _switching and the box's disabled
 * collider keep further taps out. SwitchDisplayModeCallback lifts both again, called by the knob's
 * tween or directly when the knob can't move.
 */
#include "game/rooms/room063/Level063Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level063Controller::Register(eng::Registry& r) {
    r.Add<Level063Controller>("Level063Controller")
        .Field("boxClosed", &Level063Controller::boxClosed)
        .Field("boxOpened", &Level063Controller::boxOpened)
        .Field("handler", &Level063Controller::handler)
        .Field("display00", &Level063Controller::display00)
        .Field("display01", &Level063Controller::display01)
        .Field("display02", &Level063Controller::display02)
        .Field("display03", &Level063Controller::display03)
        .Field("displayMode", &Level063Controller::displayMode)
        .Field("handlerPositions", &Level063Controller::handlerPositions)
        .Field("switchSpeed", &Level063Controller::switchSpeed)
        .Field("openBoxSound", &Level063Controller::openBoxSound)
        .Field("tapSound", &Level063Controller::tapSound)
        .Field("controller", &Level063Controller::controller)
        .Method("OpenBox", &Level063Controller::OpenBox)
        .Method("SwitchDisplayMode", &Level063Controller::SwitchDisplayMode)
        .Method("SwitchDisplayModeCallback", &Level063Controller::SwitchDisplayModeCallback);
}

void Level063Controller::Start() {
    // Drops any mode that came with the data. The knob isn't moved here, so the scene has to place
    // it at the first notch.
    displayMode = 0;
    if (boxOpened) _boxCollider = boxOpened->GetComponent<eng::Collider2D>();
    // The monitor starts on the first display whatever the pictures' colours say.
    for (int mode = 0; mode < DISPLAY_COUNT; ++mode)
        if (eng::SpriteRenderer* display = Display(mode)) {
            // Only the alpha is replaced, giving 1, 0, 0, 0 over the displays; each picture keeps
            // its tint.
            eng::Color c = display->GetColor();
            c.a = mode == displayMode ? 1.0f : 0.0f;
            display->SetColor(c);
        }
}

eng::SpriteRenderer* Level063Controller::Display(int mode) const {
    switch (mode) {
    case 0:
        return display00.Get();
    case 1:
        return display01.Get();
    case 2:
        return display02.Get();
    case 3:
        return display03.Get();
    default:
        // An index outside the ring gives null, as an unset display does, so callers need just one
        // test.
        return nullptr;
    }
}

void Level063Controller::SetBoxTappable(bool tappable) {
    if (eng::Collider2D* collider = _boxCollider.Get()) collider->SetEnabled(tappable);
}

void Level063Controller::OpenBox() {
    if (_boxOpen) return;
    _boxOpen = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(openBoxSound);
    if (boxClosed) boxClosed->SetActive(false);
    if (boxOpened) boxOpened->SetActive(true);
}

void Level063Controller::SwitchDisplayMode() {
    if (!_boxOpen || _switching) return;
    // Refused before anything is touched, so the display and the knob stay in step once the exit
    // is opening.
    if (controller && (controller->IsOpening() || controller->isRoomOpened())) return;
    _switching = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(tapSound);
    SetBoxTappable(false);

    // The old index is kept because the fade-out needs it after displayMode moves on. From 3 the
    // step gives (3 + 1) % 4 = 0, back to the first display.
    const int previous = displayMode;
    displayMode = (displayMode + 1) % DISPLAY_COUNT;
    // The two displays cross-fade. switchSpeed is a duration in seconds, so a larger value makes
    // the switch slower.
    if (eng::SpriteRenderer* from = Display(previous)) eng::tw::Fade(*from, 0, switchSpeed);
    if (eng::SpriteRenderer* to = Display(displayMode)) eng::tw::Fade(*to, 1, switchSpeed);

    eng::Ref<Level063Controller> self(this);
    const size_t notch = static_cast<size_t>(displayMode);
    // Without a knob or a position for this notch no tween would report back, and _switching would
    // block the switch for good, so the step is finished here.
    if (!handler || notch >= handlerPositions.size()) {
        SwitchDisplayModeCallback();
        return;
    }
    eng::tw::LocalMoveY(handler->GetTransform(), handlerPositions[notch], switchSpeed).OnComplete([self] {
        if (Level063Controller* box = self.Get()) box->SwitchDisplayModeCallback();
    });
}

void Level063Controller::SwitchDisplayModeCallback() {
    if (!_boxOpen) return;
    _switching = false;
    SetBoxTappable(true);
}

} // namespace vr
