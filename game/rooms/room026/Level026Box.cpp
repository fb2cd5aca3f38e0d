/*
 * Swaps the closed box for the open one and its pills, by a tap or by a call to Open by name. The
 * object's own active state serves as the "already opened" mark, so no flag is kept.
 */
#include "game/rooms/room026/Level026Box.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level026Box::Register(eng::Registry& r) {
    r.Add<Level026Box>("Level026Box")
        .Field("boxOpened", &Level026Box::boxOpened)
        .Field("pills", &Level026Box::pills)
        .Field("openSound", &Level026Box::openSound)
        .Field("audioManager", &Level026Box::audioManager)
        .Method("Open", &Level026Box::Open);
}

void Level026Box::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level026Box::OnPointerClick(eng::PointerEventData&) {
    Open();
}

void Level026Box::Open() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    if (boxOpened) boxOpened->SetActive(true);
    if (pills) pills->SetActive(true);
    if (audioManager) audioManager->PlaySound(openSound);
    // Comes last and makes any later Open return at its first line. The open box and the pills
    // must not be children of this object, or they would vanish with it.
    GetGameObject().SetActive(false);
}

} // namespace vr
