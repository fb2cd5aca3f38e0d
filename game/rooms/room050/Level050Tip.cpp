/*
 * The note opens from a tap or from the registered "Show" method, whichever comes first. The flag
 * is set before the animator is looked at, so the one showing is used up even with no tipAnimator.
 */
#include "game/rooms/room050/Level050Tip.h"

#include "engine/anim/Animator.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"

namespace vr {

void Level050Tip::Register(eng::Registry& r) {
    r.Add<Level050Tip>("Level050Tip")
        .Field("tipAnimator", &Level050Tip::tipAnimator)
        .Method("Show", &Level050Tip::Show);
}

void Level050Tip::OnPointerClick(eng::PointerEventData&) {
    Show();
}

void Level050Tip::Show() {
    if (_shown) return;
    _shown = true;
    if (tipAnimator) tipAnimator->SetTrigger("Show");
    if (auto* collider = GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
}

} // namespace vr
