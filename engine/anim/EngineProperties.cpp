#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Transform.h"

namespace eng {

void RegisterEngineProperties(AnimatedProperties& props) {
    // Transform setters skip equal values so an idle clip does not bump the transform's version every frame.
    props.Add<Transform, Vec3>(
        "Transform", "position", [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vec3 v) {
            if (!(t.LocalPosition() == v)) t.SetLocalPosition(v);
        });
    props.Add<Transform, float>(
        "Transform", "rotation", [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, float v) {
            if (t.LocalRotation() != v) t.SetLocalRotation(v);
        });
    props.Add<Transform, Vec3>(
        "Transform", "scale", [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vec3 v) {
            if (!(t.LocalScale() == v)) t.SetLocalScale(v);
        });
    props.AddObjectBool(
        "active", [](const GameObject& go) { return go.ActiveSelf(); },
        [](GameObject& go, bool v) { go.SetActive(v); });
}

} // namespace eng
