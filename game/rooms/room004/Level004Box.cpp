/*
 * Runs a handle that sinks while the box is held and rises when it is let go, lighting one lamp at
 * a time. Pointer events only set flags; Update moves the handle by the frame time and picks the
 * lamp from its position. Start must run first, because it takes the handle's starting height as
 * the top of the slot. Reaching the last index stops the updates and opens the room.
 */
#include "game/rooms/room004/Level004Box.h"

#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room004/Level004Number.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

#include <algorithm>
#include <cmath>

namespace vr {

void Level004Box::Register(eng::Registry& r) {
    r.Add<Level004Box>("Level004Box")
        .Field("openedBoxDrawable", &Level004Box::openedBoxDrawable)
        .Field("handler", &Level004Box::handler)
        .Field("controller", &Level004Box::controller)
        .Field("numbers", &Level004Box::numbers)
        .Field("openDoorSound", &Level004Box::openDoorSound)
        .Field("tapSound", &Level004Box::tapSound);
}

void Level004Box::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) {
        gameManager = gm->GetComponent<GameManager>();
        audioManager = gm->GetComponent<AudioManager>();
    }
    // Falls back to a search of the whole scene when the game manager's object is absent or
    // carries no audio manager.
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
    speed = 0.2f;
    opened = false;
    maxY = handler ? handler->GetTransform().Position().y : GetTransform().Position().y;
    minY = maxY - TRAVEL;
    step = TRAVEL / LAST;
    active = true;
}

void Level004Box::OnPointerDown(eng::PointerEventData&) {
    // The press of the opening tap is ignored, because the box opens only on release; the handle
    // starts down with the next press.
    if (opened) movingDown = true;
}

void Level004Box::OnPointerUp(eng::PointerEventData&) {
    if (!opened) {
        opened = true;
        if (auto* sprite = GetComponent<eng::SpriteRenderer>()) sprite->SetPicture(openedBoxDrawable);
        Play(openDoorSound);
        if (handler) handler->SetActive(true);
    }
    movingDown = false;
}

void Level004Box::Update() {
    if (active) MoveHandle(eng::Engine::Get().GetClock().DeltaTime());
}

void Level004Box::MoveHandle(float dt) {
    indexChanged = false;
    if (!handler) return;
    eng::Transform& t = handler->GetTransform();
    eng::Vec3 p = t.Position();
    // The handle never leaves its slot, so a long frame cannot carry it past the last lamp.
    if (movingDown && p.y > minY) {
        p.y = std::max(minY, p.y - speed * dt);
        indexChanged = true;
    } else if (!movingDown && p.y < maxY) {
        p.y = std::min(maxY, p.y + speed * dt);
        indexChanged = true;
    }
    // With the handle resting at either end, nothing below runs, so the lamps keep their state
    // until it moves again.
    if (!indexChanged) return;
    t.SetPosition(p);

    int b = HandleIndex();
    for (size_t i = 0; i < numbers.size(); ++i) {
        Level004Number* lamp = numbers[i].Get();
        if (!lamp) continue;
        // The list runs against the handle: index 0 at the top lights numbers[9], index 9 at the
        // bottom lights numbers[0]. The sound plays only for a lamp that was not yet lit, not on
        // every frame.
        if (int(i) != LAST - b) {
            lamp->SetActive(false);
        } else if (!lamp->IsActive()) {
            Play(tapSound);
            lamp->SetActive(true);
        }
    }
    // Rounding gives 9 once the handle is more than 8.5 steps down, about 0.444 of 0.47 units, or
    // some 2.2 s of holding at speed 0.2. Clearing `active` leaves the handle there and keeps
    // Update from opening the room again.
    if (b == LAST) {
        active = false;
        if (controller) controller->OpenRoom();
    }
}

// Distance below the top divided by the lamp spacing of about 0.0522: a handle 0.2 units down
// gives 3.83, so index 4.
int Level004Box::HandleIndex() const {
    if (!handler) return 0;
    // Rounded half to even, the default rounding mode.
    return int(std::nearbyint((maxY - handler->GetTransform().Position().y) / step));
}

void Level004Box::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (audioManager && clip) audioManager->PlaySound(clip);
}

} // namespace vr
