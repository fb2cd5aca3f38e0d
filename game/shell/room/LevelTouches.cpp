/*
 * Switches a level's touches through its TouchGroup, adding the group on first use. An empty level
 * reference is ignored, so callers needn't test it.
 */
#include "game/shell/room/LevelTouches.h"

#include "engine/core/GameObject.h"
#include "engine/input/TouchGroup.h"

namespace vr {

void SetLevelTouches(const eng::Ref<eng::GameObject>& level, bool on) {
    if (!level) return;
    auto* group = level->GetComponent<eng::TouchGroup>();
    if (!group) group = level->AddComponent<eng::TouchGroup>();
    group->SetTakesTouches(on);
}

} // namespace vr
