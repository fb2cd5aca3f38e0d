#pragma once
#include "engine/effects/EffectStep.h"

namespace eng {

/// Which transform property a move-like step works on.
enum class StepProperty { Position, Rotation, Scale };

/// "to" or "by" of a move, rotate or scale step: a vector (with or without z) or a number.
struct StepAmount {
    bool given = false;
    bool relative = false;
    bool vectorForm = false;
    bool hasZ = false;
    Vec3 vector;
    float number = 0;
};

/// "move": tweens the target's position "to" a point or "by" an offset ("local": in its parent's space).
class MoveStep final : public TweenStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    Tween Make(GameObject& go, const EffectPlay& play) override;

private:
    StepAmount _amount;
    bool _local = false;
};

/// "rotate": tweens the target's rotation "to" an angle (the shortest way) or "by" degrees.
class RotateStep final : public TweenStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    Tween Make(GameObject& go, const EffectPlay& play) override;

private:
    StepAmount _amount;
    bool _local = false;
};

/// "scale": tweens the target's local scale "to" or "by" a number (x and y) or a vector.
class ScaleStep final : public TweenStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    Tween Make(GameObject& go, const EffectPlay& play) override;

private:
    StepAmount _amount;
};

/// "punch" and "shake": a kick that springs back, or a random shake, of the position, rotation or scale; the
/// strength is multiplied by the intensity of the play.
class WobbleStep final : public TweenStep {
public:
    explicit WobbleStep(bool shake) : _shake(shake) {}
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    Tween Make(GameObject& go, const EffectPlay& play) override;

private:
    bool _shake;
    StepProperty _property = StepProperty::Position;
    StepAmount _strength;
    int _vibrato = 10;
    float _elasticity = 1;
    float _randomness = 90;
    bool _fadeOut = true;
};

/// "fade": tweens the alpha of the target's canvas group, sprite, UI image or text "to" a value.
class FadeStep final : public TweenStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    std::string Accept(GameObject& go) override;
    Tween Make(GameObject& go, const EffectPlay& play) override;

private:
    float _to = 0;
    bool _given = false;
};

/// "color": tints the target's sprite, UI image or text "to" a colour.
class ColorStep final : public TweenStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    std::string Accept(GameObject& go) override;
    Tween Make(GameObject& go, const EffectPlay& play) override;

private:
    Color _to;
    bool _given = false;
};

} // namespace eng
