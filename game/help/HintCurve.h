#pragma once
#include "engine/data/FieldSlot.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace vr {

/// The easing curve of a hint pointer's move, scale or turn: a Penner curve of the tweening layer by its
/// name ("InOutSine"), or one of two of its own, "LinearReverse" (from 1 down to 0) and "AlmostIdentity"
/// (close to linear, starting gently).
struct HintCurve {
    enum class Kind { Penner, LinearReverse, AlmostIdentity };

    Kind kind = Kind::Penner;
    eng::Ease::Type ease = eng::Ease::Linear;

    /// The curve at progress `t` in [0, 1].
    float Evaluate(float t) const;
    /// The curve of this name, or empty for an unknown one.
    static std::optional<HintCurve> FromName(std::string_view name);
};

} // namespace vr

namespace eng {
class FieldContext;
enum class FieldKind;
template <class F> struct FieldTraits;

/// Lets a hint component hold a curve written by name in data.
template <> struct FieldTraits<vr::HintCurve> {
    static FieldKind Kind();
    static void Read(const nlohmann::json& j, const FieldSlot<vr::HintCurve>& slot, FieldContext& ctx);
};
} // namespace eng
