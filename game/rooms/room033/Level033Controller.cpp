/*
 * Opens the card panel from the table on the wall, by a tap or by the registered OpenGame method.
 * The panel object is activated, grown into view and announced with a sound, while the table's own
 * collider is switched off.
 */
#include "game/rooms/room033/Level033Controller.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room033/Level033MiniController.h"

namespace vr {

void Level033Controller::Register(eng::Registry& r) {
    r.Add<Level033Controller>("Level033Controller")
        .Field("controller", &Level033Controller::controller)
        .Field("beginSound", &Level033Controller::beginSound)
        .Method("OpenGame", &Level033Controller::OpenGame);
}

void Level033Controller::OnPointerClick(eng::PointerEventData&) {
    OpenGame();
}

void Level033Controller::OpenGame() {
    // The flag is set only when a panel is assigned. It also stops repeated calls by name, which
    // the disabled collider would not.
    if (_opened || !controller) return;
    _opened = true;
    controller->GetGameObject().SetActive(true);
    controller->Show();
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(beginSound);
}

} // namespace vr
