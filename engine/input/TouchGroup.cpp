/*
 * Registers the touch switch with the data layer and answers whether touches reach an object.
 */
#include "engine/input/TouchGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"

namespace eng {

void TouchGroup::Register(Registry& r) {
    r.Add<TouchGroup>("TouchGroup")
        .Field("takesTouches", &TouchGroup::takesTouches)
        .Method("SetTakesTouches", &TouchGroup::SetTakesTouches);
}

bool TouchGroup::Reaches(const GameObject& go) {
    // The walk starts at the object itself, and one closed group anywhere up the chain decides; a
    // disabled group is ignored.
    for (const Transform* t = &go.GetTransform(); t; t = t->Parent())
        if (const TouchGroup* g = t->GetGameObject().GetComponent<TouchGroup>();
            g && g->Enabled() && !g->takesTouches)
            return false;
    return true;
}

} // namespace eng
