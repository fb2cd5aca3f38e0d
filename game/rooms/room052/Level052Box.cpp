/*
 * Opens the box from a tap or the registered "Open" method by cross-fading two objects, then plays
 * the sound. Either object may be missing.
 */
#include "game/rooms/room052/Level052Box.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level052Box::Register(eng::Registry& r) {
    r.Add<Level052Box>("Level052Box")
        .Field("boxClosed", &Level052Box::boxClosed)
        .Field("boxOpened", &Level052Box::boxOpened)
        .Field("openSound", &Level052Box::openSound)
        .Method("Open", &Level052Box::Open);
}

void Level052Box::OnPointerClick(eng::PointerEventData&) {
    Open();
}

void Level052Box::Open() {
    if (_opened) return;
    _opened = true;
    if (boxClosed) {
        // The fade ends after this call has returned, so the callback keeps its own reference and
        // tests it again before use.
        eng::Ref<eng::GameObject> closed = boxClosed;
        if (auto* sprite = closed->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 0, FADE_SECONDS).OnComplete([closed] {
                if (closed) closed->SetActive(false);
            });
        else
            closed->SetActive(false);
    }
    if (boxOpened) {
        // Made active at once, so both pictures are up during the fade; the open one fades from
        // the alpha it already has, and needs a low one for the fade to show.
        boxOpened->SetActive(true);
        if (auto* sprite = boxOpened->GetComponent<eng::SpriteRenderer>())
            eng::tw::Fade(*sprite, 1, FADE_SECONDS);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(openSound);
}

} // namespace vr
