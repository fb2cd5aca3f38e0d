#pragma once
#include "engine/core/Object.h"

namespace eng {
class GameObject;
}

namespace vr {

/// Lets touches reach one level of a room with two (or neither, while the view travels between them): the
/// holes between the levels switch them so that only the level on screen takes touches.
void SetLevelTouches(const eng::Ref<eng::GameObject>& level, bool on);

} // namespace vr
