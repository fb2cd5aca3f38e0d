/*
 * Turns a tap with the selected torch into a one-time sequence. UseTorch empties the inventory
 * cell, triggers the torch's animation and fades in the hot door; the end of that fade calls
 * OnHeatUpComplete, which deactivates this object and lets the hot door take taps. Start has to
 * run first, because it finds the game manager that leads to the inventory and builds the callback
 * that the fade copies.
 */
#include "game/rooms/room018/Level018NormalDoor.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level018NormalDoor::Register(eng::Registry& r) {
    r.Add<Level018NormalDoor>("Level018NormalDoor")
        .Field("autogen", &Level018NormalDoor::autogen)
        .Field("hotDoor", &Level018NormalDoor::hotDoor)
        .Field("autogenAnimator", &Level018NormalDoor::autogenAnimator)
        .Field("heatingSound", &Level018NormalDoor::heatingSound)
        .Method("UseTorch", &Level018NormalDoor::UseTorch)
        .Method("OnHeatUpComplete", &Level018NormalDoor::OnHeatUpComplete);
}

void Level018NormalDoor::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level018NormalDoor> self(this);
    onHeatUpComplete = [self] {
        if (self) self->OnHeatUpComplete();
    };
}

void Level018NormalDoor::OnPointerClick(eng::PointerEventData&) {
    UseTorch();
}

void Level018NormalDoor::UseTorch() {
    if (_heated) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !autogen || cell->GetEntity() != autogen.Get()) return;
    // Set before the effects start, so another tap during the three seconds of delay (1) and fade
    // (2) cannot begin the sequence again.
    _heated = true;
    if (autogenAnimator) autogenAnimator->SetTrigger("HeatUp");
    cell->Clean();
    if (hotDoor) {
        hotDoor->SetActive(true);
        // The hot door is active from here on but must not take taps while it is still fading in;
        // OnHeatUpComplete enables the collider again.
        if (auto* collider = hotDoor->GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
        if (auto* sprite = hotDoor->GetComponent<eng::SpriteRenderer>()) {
            eng::Color c = sprite->GetColor();
            // Starting at alpha 0 makes the fade to 1 cover the full range, and the sprite keeps
            // its other colour channels.
            c.a = 0;
            sprite->SetColor(c);
            std::function<void()> done = onHeatUpComplete;
            eng::tw::Fade(*sprite, 1, GLOW_SECONDS).SetDelay(GLOW_DELAY).OnComplete([done] {
                if (done) done();
            });
        }
    }
    if (audioManager) audioManager->PlaySound(heatingSound, HEATING_SOUND_DELAY);
}

void Level018NormalDoor::OnHeatUpComplete() {
    if (hotDoor)
        if (auto* collider = hotDoor->GetComponent<eng::Collider2D>()) collider->SetEnabled(true);
    GetGameObject().SetActive(false);
}

} // namespace vr
