/*
 * Passes two moments of the card's animation on: one plays the swipe sound, the other tells the
 * card lock that the card was accepted. It keeps no state of its own; repeated calls are stopped
 * in OnCardUsed, which ignores a room already opening or open.
 */
#include "game/rooms/room026/Level026CardView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room026/Level026CardLock.h"

namespace vr {

void Level026CardView::Register(eng::Registry& r) {
    r.Add<Level026CardView>("Level026CardView")
        .Field("cardLock", &Level026CardView::cardLock)
        .Field("windSound", &Level026CardView::windSound)
        .Field("audioManager", &Level026CardView::audioManager)
        .Method("OnPlayWindSound", &Level026CardView::OnPlayWindSound)
        .Method("OnLockOpened", &Level026CardView::OnLockOpened);
}

void Level026CardView::Start() {
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level026CardView::OnPlayWindSound() {
    if (audioManager) audioManager->PlaySound(windSound);
}

// Without a cardLock the call ends here, and the swipe does not open the exit.
void Level026CardView::OnLockOpened() {
    if (cardLock) cardLock->OnCardUsed();
}

} // namespace vr
