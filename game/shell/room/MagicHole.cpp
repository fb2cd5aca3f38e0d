/*
 * Drives a hole that is either the underground end, which brings the room back to the inside
 * position, or the upper end, which must first be opened and then moves the room to the outside
 * position. Each move takes one second, with touches off for both levels until its completion
 * turns one back on and runs the matching hook. Start has to run first, as it sets the two
 * positions.
 */
#include "game/shell/room/MagicHole.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelTouches.h"

namespace vr {

void MagicHole::Register(eng::Registry& r) {
    r.Add<MagicHole>("MagicHole")
        .Field("undergroundHole", &MagicHole::undergroundHole)
        .Field("holeOpened", &MagicHole::holeOpened)
        .Field("openedDoor", &MagicHole::openedDoor)
        .Field("room", &MagicHole::room)
        .Field("upperLevel", &MagicHole::upperLevel)
        .Field("lowerLevel", &MagicHole::lowerLevel)
        .Field("doorOpenSound", &MagicHole::doorOpenSound)
        .Field("insidePosition", &MagicHole::insidePosition)
        .Field("outsidePosition", &MagicHole::outsidePosition)
        .Method("Use", &MagicHole::Use);
}

void MagicHole::Start() {
    // These assignments replace whatever the two registered position fields held before Start.
    insidePosition = {0, 0, 0};
    outsidePosition = {0, 6, 0};
    if (eng::GameObject* gm = GetScene().Find("GameManager")) audioManager = gm->GetComponent<AudioManager>();
    // The halfway height tells which level is in view: with 6 as the outside y the limit is 3, so
    // a room at y 0 gives touches to the upper level and one at 3 or more to the lower.
    if (room) LetTouchesReach(room->GetTransform().LocalPosition().y < outsidePosition.y * 0.5f);
}

void MagicHole::LetTouchesReach(bool upper) {
    SetLevelTouches(upperLevel, upper);
    SetLevelTouches(lowerLevel, !upper);
}

void MagicHole::OnPointerClick(eng::PointerEventData&) {
    Use();
}

void MagicHole::Use() {
    eng::Ref<MagicHole> self(this);
    if (undergroundHole) {
        if (!room) return;
        // Both levels stop taking touches before the tween starts, so a tap on either can't begin
        // a second move halfway.
        SetLevelTouches(upperLevel, false);
        SetLevelTouches(lowerLevel, false);
        eng::tw::LocalMove(room->GetTransform(), insidePosition, 1)
            .SetEase(eng::Ease::InOutQuad)
            .OnComplete([self] {
                // The callback runs a second later, when this hole may be gone, hence the test.
                if (!self) return;
                self->LetTouchesReach(true);
                if (self->onGoUp) self->onGoUp();
            });
        return;
    }
    if (holeOpened) {
        if (!room) return;
        SetLevelTouches(upperLevel, false);
        SetLevelTouches(lowerLevel, false);
        eng::tw::LocalMove(room->GetTransform(), outsidePosition, 1)
            .SetEase(eng::Ease::InOutQuad)
            .OnComplete([self] {
                if (!self) return;
                self->LetTouchesReach(false);
                if (self->onGoDown) self->onGoDown();
            });
        return;
    }
    // Set before the fades begin, so a further tap during the half second of fading already takes
    // the way down.
    holeOpened = true;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) {
        eng::Ref<eng::SpriteRenderer> s(sprite);
        eng::tw::Fade(*sprite, 0, 0.5f).OnComplete([s] {
            // Once faded to alpha 0 the closed sprite is switched off.
            if (s) s->SetEnabled(false);
        });
    }
    // The onOpened hook hangs on this fade, so it isn't called when openedDoor or its sprite is
    // missing.
    if (openedDoor)
        if (auto* door = openedDoor->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*door, 1, 0.5f).OnComplete([self] {
                if (self && self->onOpened) self->onOpened();
            });
    if (audioManager) audioManager->PlaySound(doorOpenSound);
}

} // namespace vr
