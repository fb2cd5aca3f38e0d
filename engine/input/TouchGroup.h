#pragma once
#include "engine/core/Component.h"

namespace eng {

class Registry;
class GameObject;

/// Lets a whole part of a scene stop taking touches without touching its colliders: while `takesTouches` is
/// off, the world's pointer caster passes over every collider on this object and below it, as if it were not
/// there (a room's upper floor while the view shows the cellar). The colliders stay as they are, so the
/// room's code and its hints still see them enabled.
class TouchGroup : public Component {
public:
    bool takesTouches = true;

    static void Register(Registry& r);
    /// Whether a touch may reach `go`: no enabled group on it or above it has touches off.
    static bool Reaches(const GameObject& go);
    /// Turns touches on or off for this part (callable from data).
    void SetTakesTouches(bool on) { takesTouches = on; }
};

} // namespace eng
