/*
 * Opens a closed door once by fading its picture out while the open door's picture fades in. A
 * click or a call to Open activates the open door and the region behind it at once, and the closed
 * door's object is deactivated by OnDoorOpened when its fade ends. Start must run first, since it
 * binds that callback.
 */
#include "game/rooms/room016/Level016OvenDoor.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level016OvenDoor::Register(eng::Registry& r) {
    r.Add<Level016OvenDoor>("Level016OvenDoor")
        .Field("doorOpened", &Level016OvenDoor::doorOpened)
        .Field("ovenRegion", &Level016OvenDoor::ovenRegion)
        .Field("doorSound", &Level016OvenDoor::doorSound)
        .Method("Open", &Level016OvenDoor::Open)
        .Method("OnDoorOpened", &Level016OvenDoor::OnDoorOpened);
}

void Level016OvenDoor::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) audioManager = gm->GetComponent<AudioManager>();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level016OvenDoor> self = this;
    onDoorOpened = [self] {
        if (self) self->OnDoorOpened();
    };
}

void Level016OvenDoor::OnPointerClick(eng::PointerEventData&) {
    Open();
}

void Level016OvenDoor::Open() {
    if (!Enabled()) return;
    // Disabled before the fades begin, so a second tap during the one-second fade returns at the
    // check above.
    SetEnabled(false);
    if (doorOpened) doorOpened->SetActive(true);
    if (ovenRegion) ovenRegion->SetActive(true);
    if (auto* closed = GetComponent<eng::SpriteRenderer>()) {
        std::function<void()> done = onDoorOpened;
        eng::tw::Fade(*closed, 0, FADE_SECONDS).OnComplete([done] {
            if (done) done();
        });
    } else if (onDoorOpened) {
        // With no picture to fade there is no tween to wait for, so the closed door goes at once.
        onDoorOpened();
    }
    if (doorOpened)
        if (auto* open = doorOpened->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*open, 1, FADE_SECONDS);
    if (audioManager && doorSound) audioManager->PlaySound(doorSound);
}

void Level016OvenDoor::OnDoorOpened() {
    GetGameObject().SetActive(false);
}

} // namespace vr
