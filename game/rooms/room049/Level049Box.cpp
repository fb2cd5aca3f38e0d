/*
 * Runs two steps of the puzzle: a tap opens the box, then the cogs pushed into it are counted
 * until the gear board appears. Level049CogOnFloor asks IsOpened before it pushes and calls AddCog
 * when its shrink ends, so AddCog does not test the box state itself.
 */
#include "game/rooms/room049/Level049Box.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"

namespace vr {

void Level049Box::Register(eng::Registry& r) {
    r.Add<Level049Box>("Level049Box")
        .Field("boxOpened", &Level049Box::boxOpened)
        .Field("field", &Level049Box::field)
        .Field("opened", &Level049Box::opened)
        .Field("cogsFound", &Level049Box::cogsFound)
        .Field("openSound", &Level049Box::openSound)
        .Field("showSound", &Level049Box::showSound)
        .Method("Open", &Level049Box::Open)
        .Method("AddCog", &Level049Box::AddCog);
}

void Level049Box::OnPointerClick(eng::PointerEventData&) {
    Open();
}

void Level049Box::Open() {
    if (opened) return;
    opened = true;
    // The open box takes no more taps: its lid is already back.
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    if (auto* sprite = GetComponent<eng::SpriteRenderer>()) eng::tw::Fade(*sprite, 0, 0.5f);
    if (boxOpened)
        if (auto* sprite = boxOpened->GetComponent<eng::SpriteRenderer>()) eng::tw::Fade(*sprite, 1, 0.5f);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(openSound);
}

void Level049Box::AddCog() {
    ++cogsFound;
    // Equality rather than a minimum: counting from zero, calls one and two return, call three
    // shows the board, and a fourth would return again instead of replaying the sound and the
    // scaling.
    if (cogsFound != COGS_NEEDED) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(showSound);
    if (!field) return;
    // Switched on before the scaling, since Level049Field::Solve does nothing on an inactive
    // board.
    field->SetActive(true);
    eng::tw::Scale(field->GetTransform(), 1, 1);
}

} // namespace vr
