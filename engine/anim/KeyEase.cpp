/*
 * Holds the easing curves for keyframe segments and finds them by name. Each curve is a stateless
 * function that takes 0 to 0 and 1 to 1, up to rounding, though the Back and Elastic ones leave
 * that range in between. An Out curve is its In curve mirrored, 1 - f(1 - t), and an InOut curve
 * joins two half-size copies at t = 0.5.
 */
#include "engine/anim/KeyEase.h"

#include "engine/core/Math.h"

#include <cmath>

namespace eng {

namespace {

// Sets the overshoot of the Back curves: InBack dips to about -0.1 near t = 0.42, and OutBack
// rises to about 1.1 near t = 0.58.
constexpr float kBack = 1.70158f;
// InOutBack halves the height of each part, so it needs a larger constant to keep a dip of about
// 0.1.
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
    // For example, t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}
float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    return 1 - std::pow(1 - t, 4.0f);
}
float InOutQuart(float t) {
    return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float OutQuint(float t) {
    return 1 - std::pow(1 - t, 5.0f);
}
float InOutQuint(float t) {
    return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
}
float InExpo(float t) {
    // The power is still 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float InOutExpo(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}
float InCirc(float t) {
    // t must not exceed 1, or the square root of a negative number yields NaN.
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                    : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}
float InBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float OutBack(float t) {
    return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
}
float InOutBack(float t) {
    return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                    : (std::pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
}
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    // One swing takes 0.3 of the segment. At t = 1 the sine's argument is -pi / 2, so the formula
    // itself arrives at 1.
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}
float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float c = 2 * kPi / 4.5f;
    // At t = 0.5 the sine is -1 and the power is 1, so both branches give 0.5 and meet without a
    // jump.
    return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                    : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
}
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    // Four parabolas with one steepness. The first reaches 1 at t = 1 / 2.75, and each later one
    // starts at 1 and bottoms out higher: 0.75, 0.9375, 0.984375.
    if (t < 1 / d) return n * t * t;
    // The part before the comma shifts t to the centre of this bounce; the part after it is the
    // value returned.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

struct Named {
    std::string_view name;
    KeyEaseFn fn;
};

// A curve can be found only if it is listed here.
constexpr Named kEases[] = {
    {"Linear", Linear},           {"InSine", InSine},
    {"OutSine", OutSine},         {"InOutSine", InOutSine},
    {"InQuad", InQuad},           {"OutQuad", OutQuad},
    {"InOutQuad", InOutQuad},     {"InCubic", InCubic},
    {"OutCubic", OutCubic},       {"InOutCubic", InOutCubic},
    {"InQuart", InQuart},         {"OutQuart", OutQuart},
    {"InOutQuart", InOutQuart},   {"InQuint", InQuint},
    {"OutQuint", OutQuint},       {"InOutQuint", InOutQuint},
    {"InExpo", InExpo},           {"OutExpo", OutExpo},
    {"InOutExpo", InOutExpo},     {"InCirc", InCirc},
    {"OutCirc", OutCirc},         {"InOutCirc", InOutCirc},
    {"InBack", InBack},           {"OutBack", OutBack},
    {"InOutBack", InOutBack},     {"InElastic", InElastic},
    {"OutElastic", OutElastic},   {"InOutElastic", InOutElastic},
    {"InBounce", InBounce},       {"OutBounce", OutBounce},
    {"InOutBounce", InOutBounce},
};

} // namespace

KeyEaseFn FindKeyEase(std::string_view name) {
    // The match is exact, including case.
    for (const Named& e : kEases)
        if (e.name == name) return e.fn;
    return nullptr;
}

} // namespace eng
