/*
 * Binds property names such as "position" and "color" to getters and setters, so that animation
 * can reach components by type name and property name. The templates cover properties that several
 * types share. RegisterEngineProperties adds those of Transform and GameObject itself, then
 * applies the templates type by type.
 */
#include "engine/anim/AnimatedProperty.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// T needs Enabled() and SetEnabled(bool); the value is passed on without a comparison.
template <class T> void AddEnabled(AnimatedProperties& props, const char* typeName) {
    props.Add<T, bool>(
        typeName, "enabled", [](const T& c) { return c.Enabled(); }, [](T& c, bool v) { c.SetEnabled(v); });
}

template <class T> void AddColor(AnimatedProperties& props, const char* typeName) {
    props.Add<T, Color>(
        typeName, "color", [](const T& c) { return c.GetColor(); },
        [](T& c, Color v) {
            // Negating == means Color needs no != operator.
            if (!(c.GetColor() == v)) c.SetColor(v);
        });
}

template <class T> void AddPicture(AnimatedProperties& props, const char* typeName) {
    // Only a setter is given, no getter. Pictures are compared by pointer, so two separate objects
    // with the same content count as different. The lambda owns p and may move it on.
    props.AddPicture<T, Picture>(typeName, "picture", [](T& c, std::shared_ptr<Picture> p) {
        if (c.GetPicture() != p) c.SetPicture(std::move(p));
    });
}

} // namespace

void RegisterEngineProperties(AnimatedProperties& props) {
    // Setters skip equal values so an idle clip does not bump versions or dirty flags every frame.
    props.Add<Transform, Vec3>(
        "Transform", "position", [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, Vec3 v) {
            if (!(t.LocalPosition() == v)) t.SetLocalPosition(v);
        });
    props.Add<Transform, float>(
        "Transform", "rotation", [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, float v) {
            // The comparison is exact, so even the smallest change of angle is written.
            if (t.LocalRotation() != v) t.SetLocalRotation(v);
        });
    props.Add<Transform, Vec3>(
        "Transform", "scale", [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, Vec3 v) {
            if (!(t.LocalScale() == v)) t.SetLocalScale(v);
        });
    // This flag belongs to the GameObject and not to a component, so it is added without a type
    // name.
    props.AddObjectBool(
        "active", [](const GameObject& go) { return go.ActiveSelf(); },
        [](GameObject& go, bool v) { go.SetActive(v); });

    AddColor<SpriteRenderer>(props, "SpriteRenderer");
    AddPicture<SpriteRenderer>(props, "SpriteRenderer");
    AddEnabled<SpriteRenderer>(props, "SpriteRenderer");
    AddColor<Image>(props, "Image");
    AddPicture<Image>(props, "Image");
    AddEnabled<Image>(props, "Image");
    // Text gets a colour and an enabled flag but no picture.
    AddColor<Text>(props, "Text");
    AddEnabled<Text>(props, "Text");
    AddEnabled<Collider2D>(props, "Collider2D");
    AddEnabled<BoxCollider2D>(props, "BoxCollider2D");
    AddEnabled<CircleCollider2D>(props, "CircleCollider2D");
}

} // namespace eng
