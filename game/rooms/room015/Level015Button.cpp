/*
 * Opens the exit once both tape sprites are fully opaque. The only link with the taping is the
 * sprites' alpha, which Level015Tape sets, so the button needs no reference to the joins or the
 * wire. Press works at most once while the component stays disabled afterwards.
 */
#include "game/rooms/room015/Level015Button.h"

#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level015Button::Register(eng::Registry& r) {
    r.Add<Level015Button>("Level015Button")
        .Field("levelController", &Level015Button::levelController)
        .Field("tapeLeft", &Level015Button::tapeLeft)
        .Field("tapeRight", &Level015Button::tapeRight)
        .Field("activeButtonDrawable", &Level015Button::activeButtonDrawable)
        .Field("gameManager", &Level015Button::gameManager)
        .Field("audioManager", &Level015Button::audioManager);
}

void Level015Button::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
    if (!audioManager) audioManager = GetScene().FindObjectOfType<AudioManager>();
}

void Level015Button::OnPointerClick(eng::PointerEventData&) {
    Press();
}

void Level015Button::Press() {
    if (!Enabled() || !tapeLeft || !tapeRight) return;
    // The exact comparison suits an alpha assigned as 1 outright; a sprite still fading at 0.99
    // would refuse the press.
    if (tapeLeft->GetColor().a != 1.0f || tapeRight->GetColor().a != 1.0f) return;
    if (levelController && (levelController->isRoomOpened() || levelController->IsOpening())) return;
    // The disabled state doubles as the "already pressed" flag tested at the top.
    SetEnabled(false);
    if (activeButtonDrawable) activeButtonDrawable->SetActive(true);
    if (levelController) levelController->OpenRoom();
}

} // namespace vr
