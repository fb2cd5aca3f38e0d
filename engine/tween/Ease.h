#pragma once
#include "engine/data/FieldSlot.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace eng {

/// Penner's easing curves by their standard names, plus the default ease used when a tween sets none.
struct Ease {
    enum Type : unsigned char {
        Unset, // the default ease (OutQuad unless changed with SetDefault)
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InElastic,
        OutElastic,
        InOutElastic,
        InBack,
        OutBack,
        InOutBack,
        InBounce,
        OutBounce,
        InOutBounce,
        Count
    };
    static constexpr float kOvershoot = 1.70158f;

    /// Eases `t` in [0, 1]; `overshoot` drives the Back curves, `period` (0: standard) the Elastic ones.
    static float Evaluate(Type type, float t, float overshoot = kOvershoot, float period = 0);
    /// The curve named as in code ("OutBack"); empty for an unknown name.
    static std::optional<Type> FromName(std::string_view name);
    static const char* Name(Type type);
    /// The ease every tween without its own ease uses.
    static void SetDefault(Type type);
    static Type Default();
};

/// A custom easing function from progress in [0, 1] to eased progress.
using EaseFunction = std::function<float(float)>;

class FieldContext;
enum class FieldKind;
template <class F> struct FieldTraits;

/// Lets a registered component hold an ease field written by name in data.
template <> struct FieldTraits<Ease::Type> {
    static FieldKind Kind();
    static void Read(const nlohmann::json& j, const FieldSlot<Ease::Type>& slot, FieldContext& ctx);
};

} // namespace eng
