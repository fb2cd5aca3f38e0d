/*
 * Reads the settings of the tweened steps and builds their tweens. ReadKey takes a step's own keys
 * and passes the rest down to TweenStep. Finish reports a missing value and then calls the base,
 * without which the target would not be resolved. TweenStep::Schedule calls Make for each play, so
 * the settings stay in the step while the tween is new, and it applies the ease afterwards.
 */
#include "engine/effects/TweenSteps.h"

#include "engine/core/GameObject.h"
#include "engine/effects/StepContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

/// Reads "to" or "by" in the forms the step takes; false for any other key.
bool ReadAmount(const std::string& key, const nlohmann::json& v, StepContext& in, StepAmount& a, bool numbers,
                bool vectors) {
    // True means the key was recognised, even if its value was refused; false lets the caller try
    // its other keys.
    if (key != "to" && key != "by") return false;
    if (a.given) {
        in.KeyError(key, "give either \"to\" or \"by\", not both");
        return true;
    }
    if (numbers && v.is_number()) {
        a.number = v.get<float>();
    } else if (vectors && v.is_array()) {
        if (!in.Vector(key, v, a.vector, a.hasZ)) return true;
        a.vectorForm = true;
    } else {
        in.KeyError(key, std::string("expected ") +
                             (numbers && vectors ? "a number or [x, y(, z)]"
                              : numbers          ? "a number"
                                                 : "[x, y(, z)]") +
                             ", got " + v.dump());
        return true;
    }
    // Set only once a value is accepted, so a refused "by" does not block a valid "to".
    a.given = true;
    a.relative = key == "by";
    return true;
}

void RequireAmount(const StepAmount& a, StepContext& in, const char* kind) {
    // A refused amount counts as missing too, so such a step gets both errors.
    if (!a.given) in.Error(std::string("a ") + kind + " step needs \"to\" or \"by\"");
}

} // namespace

// [SECTION] move, rotate, scale

bool MoveStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key == "local") return in.Flag(key, value, _local), true;
    // The amount must be an array here: "to": 3 is refused. TweenStep sees the key only when
    // ReadAmount does not know it.
    return ReadAmount(key, value, in, _amount, false, true) || TweenStep::ReadKey(key, value, in);
}

void MoveStep::Finish(StepContext& in) {
    RequireAmount(_amount, in, "move");
    TweenStep::Finish(in);
}

Tween MoveStep::Make(GameObject& go, const EffectPlay&) {
    Transform& t = go.GetTransform();
    Tween tween;
    // With [x, y] the two-component call is used. Passing the whole vector would also send z to
    // the 0 it was filled with.
    if (_amount.hasZ)
        tween = _local ? tw::LocalMove(t, _amount.vector, duration) : tw::Move(t, _amount.vector, duration);
    else
        tween = _local ? tw::LocalMove(t, _amount.vector.XY(), duration)
                       : tw::Move(t, _amount.vector.XY(), duration);
    return tween.SetRelative(_amount.relative);
}

bool RotateStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key == "local") return in.Flag(key, value, _local), true;
    // Only a number is taken, since the rotation is a single angle.
    return ReadAmount(key, value, in, _amount, true, false) || TweenStep::ReadKey(key, value, in);
}

void RotateStep::Finish(StepContext& in) {
    RequireAmount(_amount, in, "rotate");
    TweenStep::Finish(in);
}

Tween RotateStep::Make(GameObject& go, const EffectPlay&) {
    Transform& t = go.GetTransform();
    // The mode carries the difference between "to" and "by", so SetRelative is not called as it is
    // for move and scale. "to" uses Fast whether local or not; "by": 90 adds 90 about the local or
    // the world axis, depending on `_local`.
    RotateMode mode = !_amount.relative ? RotateMode::Fast
                      : _local          ? RotateMode::LocalAxisAdd
                                        : RotateMode::WorldAxisAdd;
    return _local ? tw::LocalRotate(t, _amount.number, duration, mode)
                  : tw::Rotate(t, _amount.number, duration, mode);
}

bool ScaleStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    return ReadAmount(key, value, in, _amount, true, true) || TweenStep::ReadKey(key, value, in);
}

void ScaleStep::Finish(StepContext& in) {
    RequireAmount(_amount, in, "scale");
    TweenStep::Finish(in);
}

Tween ScaleStep::Make(GameObject& go, const EffectPlay&) {
    Transform& t = go.GetTransform();
    Tween tween;
    // The number and the vector are separate fields, and `vectorForm` tells which one was filled.
    if (!_amount.vectorForm) {
        tween = tw::Scale(t, _amount.number, duration);
    } else if (_amount.hasZ) {
        tween = tw::Scale(t, _amount.vector, duration);
    } else {
        // Two components scale x and y and leave z as it is.
        Transform* p = &t;
        // The setter reads z again on each update, so a change made to z meanwhile is kept. With
        // "to": [2, 2], a scale of (1, 1, 5) ends at (2, 2, 5).
        tween = Tween::To([p] { return p->LocalScale().XY(); },
                          [p](Vec2 v) { p->SetLocalScale(Vec3(v, p->LocalScale().z)); }, _amount.vector.XY(),
                          duration)
                    .SetTarget(&t);
    }
    return tween.SetRelative(_amount.relative);
}

// [SECTION] punch, shake

bool WobbleStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key == "property") {
        std::string name;
        if (!in.Text(key, value, name)) return true;
        if (name == "position")
            _property = StepProperty::Position;
        else if (name == "rotation")
            _property = StepProperty::Rotation;
        else if (name == "scale")
            _property = StepProperty::Scale;
        else
            in.KeyError(key, "expected position, rotation or scale, got '" + name + "'");
        return true;
    }
    // A value that is not a number goes to Vector, which reports a bad one. `given` then stays
    // false, and Finish adds its own error.
    if (key == "strength") {
        if (value.is_number()) {
            _strength.number = value.get<float>();
            _strength.given = true;
        } else if (in.Vector(key, value, _strength.vector, _strength.hasZ)) {
            _strength.given = true;
            _strength.vectorForm = true;
        }
        return true;
    }
    if (key == "vibrato") return in.Integer(key, value, _vibrato), true;
    // The keys depend on the kind: "elasticity" on a shake, or "randomness" on a punch, falls
    // through to the base and ends up reported as unknown.
    if (!_shake && key == "elasticity") return in.Number(key, value, _elasticity), true;
    if (_shake && key == "randomness") return in.Number(key, value, _randomness), true;
    if (_shake && key == "fadeOut") return in.Flag(key, value, _fadeOut), true;
    return TweenStep::ReadKey(key, value, in);
}

void WobbleStep::Finish(StepContext& in) {
    if (!_strength.given)
        in.Error(_shake ? "a shake step needs \"strength\"" : "a punch step needs \"strength\"");
    else if (_property == StepProperty::Rotation && _strength.vectorForm)
        in.KeyError("strength", "a rotation takes a number of degrees");
    TweenStep::Finish(in);
}

Tween WobbleStep::Make(GameObject& go, const EffectPlay& play) {
    Transform& t = go.GetTransform();
    const float k = play.intensity;
    // Intensity scales the strength and leaves the duration alone. Strength 10 at intensity 0.5
    // gives 5 degrees for a rotation, or (5, 5, 0) for position and scale. A plain number leaves z
    // at 0, so the wobble has no depth.
    const float degrees = _strength.number * k;
    const Vec3 v =
        (_strength.vectorForm ? _strength.vector : Vec3{_strength.number, _strength.number, 0}) * k;
    if (_shake) {
        switch (_property) {
        case StepProperty::Position:
            return tw::ShakePosition(t, duration, v, _vibrato, _randomness, _fadeOut);
        case StepProperty::Rotation:
            return tw::ShakeRotation(t, duration, degrees, _vibrato, _randomness, _fadeOut);
        case StepProperty::Scale:
            return tw::ShakeScale(t, duration, v, _vibrato, _randomness, _fadeOut);
        }
    }
    switch (_property) {
    case StepProperty::Position:
        return tw::PunchPosition(t, v, duration, _vibrato, _elasticity);
    case StepProperty::Rotation:
        // Punches take the strength before the duration, shakes the other way round. For rotation
        // both are floats, so swapping them would still compile.
        return tw::PunchRotation(t, degrees, duration, _vibrato, _elasticity);
    case StepProperty::Scale:
        return tw::PunchScale(t, v, duration, _vibrato, _elasticity);
    }
    // Reached when `_property` matches no case; Schedule skips the empty tween.
    return {};
}

// [SECTION] fade, color

bool FadeStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    // `_given` takes the result of the read, so a refused value is also reported as missing by
    // Finish.
    if (key == "to") return _given = in.Number(key, value, _to), true;
    return TweenStep::ReadKey(key, value, in);
}

void FadeStep::Finish(StepContext& in) {
    if (!_given) in.Error("a fade step needs \"to\"");
    TweenStep::Finish(in);
}

std::string FadeStep::Accept(GameObject& go) {
    // Keep this list equal to the one in Make: a component accepted here but not handled there
    // would give a step that does nothing.
    if (go.GetComponent<CanvasGroup>() || go.GetComponent<SpriteRenderer>() || go.GetComponent<Graphic>() ||
        go.GetComponent<TextMesh>())
        return {};
    return "object '" + go.Name() + "' has no canvas group, sprite, image or text to fade";
}

Tween FadeStep::Make(GameObject& go, const EffectPlay&) {
    // The first component found is the only one faded, so an object with both a canvas group and a
    // graphic fades through its group. The lookup is repeated for each play and gives an empty
    // tween if none is left.
    if (auto* c = go.GetComponent<CanvasGroup>()) return tw::Fade(*c, _to, duration);
    if (auto* s = go.GetComponent<SpriteRenderer>()) return tw::Fade(*s, _to, duration);
    if (auto* g = go.GetComponent<Graphic>()) return tw::Fade(*g, _to, duration);
    if (auto* m = go.GetComponent<TextMesh>()) return tw::Fade(*m, _to, duration);
    return {};
}

bool ColorStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key == "to") return _given = in.Tint(key, value, _to), true;
    return TweenStep::ReadKey(key, value, in);
}

void ColorStep::Finish(StepContext& in) {
    if (!_given) in.Error("a color step needs \"to\"");
    TweenStep::Finish(in);
}

std::string ColorStep::Accept(GameObject& go) {
    // A canvas group alone is not enough here, although a fade accepts it. Make must handle the
    // same three components.
    if (go.GetComponent<SpriteRenderer>() || go.GetComponent<Graphic>() || go.GetComponent<TextMesh>())
        return {};
    return "object '" + go.Name() + "' has no sprite, image or text to tint";
}

Tween ColorStep::Make(GameObject& go, const EffectPlay&) {
    // The order decides here as well: with a sprite and a text on one object, only the sprite is
    // tinted.
    if (auto* s = go.GetComponent<SpriteRenderer>()) return tw::ColorTo(*s, _to, duration);
    if (auto* g = go.GetComponent<Graphic>()) return tw::ColorTo(*g, _to, duration);
    if (auto* m = go.GetComponent<TextMesh>()) return tw::ColorTo(*m, _to, duration);
    return {};
}

} // namespace eng
