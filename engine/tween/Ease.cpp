/*
 * Maps progress to eased progress by formula and converts ease types to and from their names.
 * Evaluate first resolves Unset to a process-wide default, then handles Linear and the end points,
 * and leaves the switch to deal with progress strictly between 0 and 1. The default is looked up
 * at evaluation time, so changing it also affects Unset eases already in use. Data fields are read
 * by name through the same table that Name uses.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"
#include "engine/data/Registry.h"

#include <cmath>
#include <string>

namespace eng {

namespace {

// Indexed by the numeric value of Ease::Type, so the order here must follow the enum.
const char* const kNames[Ease::Count] = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

Ease::Type g_default = Ease::OutQuad;

// Four parabolas, each shifted to its own low point (0, 0.75, 0.9375, 0.984375). They meet at 1:
// at t = 1 / d the first gives n / (d * d) = 1, and the second returns to 0.25 + 0.75 = 1 at t = 2
// / d.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Pow(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPow(float t, int n) {
    return Pow(t, n);
}
float OutPow(float t, int n) {
    // The in-curve turned around both axes, so it starts fast and settles at 1.
    return 1 - Pow(1 - t, n);
}
float InOutPow(float t, int n) {
    // Two scaled halves that meet at 0.5: with n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
    // 0.875.
    return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

} // namespace

float Ease::Evaluate(Type type, float t, float s, float period) {
    // This comes before the Linear test because the default may itself be Linear.
    if (type == Unset) type = g_default;
    // Linear returns before the clamps, so progress outside 0 to 1 passes through unchanged.
    if (type == Linear) return t;
    // Exact ends matter for curves that merely come close: InExpo's formula would give about 0.001
    // at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float p = period > 0 ? period : 0.3f;
    switch (type) {
    case InSine:
        return 1 - std::cos(t * kPi / 2);
    case OutSine:
        return std::sin(t * kPi / 2);
    case InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case InQuad:
        return InPow(t, 2);
    case OutQuad:
        return OutPow(t, 2);
    case InOutQuad:
        return InOutPow(t, 2);
    case InCubic:
        return InPow(t, 3);
    case OutCubic:
        return OutPow(t, 3);
    case InOutCubic:
        return InOutPow(t, 3);
    case InQuart:
        return InPow(t, 4);
    case OutQuart:
        return OutPow(t, 4);
    case InOutQuart:
        return InOutPow(t, 4);
    case InQuint:
        return InPow(t, 5);
    case OutQuint:
        return OutPow(t, 5);
    case InOutQuint:
        return InOutPow(t, 5);
    case InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case InCirc:
        return 1 - std::sqrt(1 - t * t);
    case OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
    case InElastic:
        // With the 0.3 fallback the divisor is 3, and near t = 1 the sine's angle approaches -pi /
        // 2, so the negated product approaches 1.
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / (10 * p));
    case OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / (10 * p)) + 1;
    case InOutElastic: {
        const float c = 2 * kPi / (10 * p * 1.5f);
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                        : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case InBack:
        // A positive `s` pulls the curve below 0 at first: s = 1.7 at t = 0.5 gives 0.3375 - 0.425
        // = -0.0875.
        return (s + 1) * t * t * t - s * t * t;
    case OutBack:
        return 1 + (s + 1) * Pow(t - 1, 3) + s * Pow(t - 1, 2);
    case InOutBack: {
        const float s2 = s * 1.525f;
        return t < 0.5f ? (Pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2)) / 2
                        : (Pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    }
    case InBounce:
        return 1 - BounceOut(1 - t);
    case OutBounce:
        return BounceOut(t);
    case InOutBounce:
        // The first half plays the bounce backwards and the second forwards, each at half height,
        // joining at 0.5.
        return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    default:
        return t;
    }
}

std::optional<Ease::Type> Ease::FromName(std::string_view name) {
    // The match is exact, including case, and "Unset" is accepted as a name.
    for (int i = 0; i < Count; ++i)
        if (name == kNames[i]) return Type(i);
    return std::nullopt;
}

const char* Ease::Name(Type type) {
    return type < Count ? kNames[type] : "?";
}

void Ease::SetDefault(Type type) {
    // Unset must not be stored: Evaluate resolves it once, so it would then reach the switch's
    // fallback and act as linear.
    g_default = type == Unset ? OutQuad : type;
}

Ease::Type Ease::Default() {
    return g_default;
}

FieldKind FieldTraits<Ease::Type>::Kind() {
    return FieldKind::Enum;
}

void FieldTraits<Ease::Type>::Read(const nlohmann::json& j, const FieldSlot<Ease::Type>& slot,
                                   FieldContext& ctx) {
    // A value that is not a string and an unknown name end in the same error, with the slot left
    // unchanged.
    if (j.is_string())
        if (auto e = Ease::FromName(j.get<std::string>())) {
            slot() = *e;
            return;
        }
    ctx.Error("expected an ease name such as \"OutBack\", got " + j.dump());
}

} // namespace eng
