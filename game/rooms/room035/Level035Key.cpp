/*
 * Moves the cauldron out of the way when the key is picked up. Start hooks OnPickUp to the push
 * action of the Entity on the same object, and _moved lets the slide and its sound happen once.
 */
#include "game/rooms/room035/Level035Key.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Entity.h"

namespace vr {

void Level035Key::Register(eng::Registry& r) {
    r.Add<Level035Key>("Level035Key")
        .Field("cauldron", &Level035Key::cauldron)
        .Field("stoneSound", &Level035Key::stoneSound);
}

void Level035Key::Start() {
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    eng::Ref<Level035Key> self = this;
    // The action may run long after Start, so it tests its reference to this component first.
    if (auto* entity = GetComponent<Entity>())
        entity->SetOnPushAction([self] {
            if (self) self->OnPickUp();
        });
}

void Level035Key::OnPickUp() {
    if (_moved) return;
    _moved = true;
    // CAULDRON_X is the local x to end at, not a distance to add.
    if (cauldron)
        eng::tw::LocalMoveX(cauldron->GetTransform(), CAULDRON_X, CAULDRON_SECONDS)
            .SetEase(eng::Ease::InOutExpo);
    if (audioManager) audioManager->PlaySound(stoneSound);
}

} // namespace vr
