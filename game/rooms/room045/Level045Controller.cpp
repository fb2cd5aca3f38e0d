/*
 * Brings up the room's board at the first tap or OpenMiniGame call, then ignores later ones.
 */
#include "game/rooms/room045/Level045Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level045Controller::Register(eng::Registry& r) {
    r.Add<Level045Controller>("Level045Controller")
        .Field("miniGame", &Level045Controller::miniGame)
        .Field("tapSound", &Level045Controller::tapSound)
        .Method("OpenMiniGame", &Level045Controller::OpenMiniGame);
}

void Level045Controller::OnPointerClick(eng::PointerEventData&) {
    OpenMiniGame();
}

void Level045Controller::OpenMiniGame() {
    if (_opened || !miniGame) return;
    _opened = true;
    // With the collider off the box no longer catches taps; _opened still guards against direct
    // calls of the registered method.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(tapSound);
    // The object has to be active to be seen growing, so it is switched on before the tween to
    // full scale starts.
    miniGame->SetActive(true);
    eng::tw::Scale(miniGame->GetTransform(), 1, SHOW_SECONDS).SetEase(eng::Ease::OutExpo);
}

} // namespace vr
