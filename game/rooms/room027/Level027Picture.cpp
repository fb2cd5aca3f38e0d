/*
 * Flips the puzzle board between shown and hidden, by a tap or a call to Toggle by name.
 */
#include "game/rooms/room027/Level027Picture.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "game/shell/GameManager.h"

namespace vr {

void Level027Picture::Register(eng::Registry& r) {
    r.Add<Level027Picture>("Level027Picture")
        .Field("miniGameAnimator", &Level027Picture::miniGameAnimator)
        .Field("gameManager", &Level027Picture::gameManager)
        .Field("visible", &Level027Picture::visible)
        .Method("Toggle", &Level027Picture::Toggle);
}

void Level027Picture::Start() {
    if (!gameManager) gameManager = GameManager::Instance();
}

void Level027Picture::OnPointerClick(eng::PointerEventData&) {
    Toggle();
}

void Level027Picture::Toggle() {
    // Returns before visible changes, so the flag does not drift from the board's state when no
    // trigger can be sent.
    if (!Enabled() || !miniGameAnimator) return;
    visible = !visible;
    miniGameAnimator->SetTrigger(visible ? "Show" : "Hide");
}

} // namespace vr
