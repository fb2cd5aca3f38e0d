/*
 * Builds keyframe curves from points or JSON and evaluates them. Construction leaves the keys
 * sorted by time with their slopes filled in, and Evaluate relies on that order for its binary
 * search. JSON input is parsed into temporaries before anything is assigned, so a failed read
 * leaves the target curve as it was.
 */
#include "engine/tween/AnimationCurve.h"

#include "engine/data/Registry.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<std::pair<float, float>> points, Tangents mode) {
    // A stable sort keeps keys of equal time in their given order, which lets two of them form a
    // step.
    std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
    const size_t n = points.size();
    for (auto& [t, v] : points)
        _keys.push_back({t, v, 0, 0});
    auto slope = [&](size_t a, size_t b) {
        float dt = _keys[b].time - _keys[a].time;
        // Keys at practically the same time get slope 0 instead of a division by zero.
        return dt > 1e-9f ? (_keys[b].value - _keys[a].value) / dt : 0.0f;
    };
    for (size_t i = 0; i < n; ++i) {
        Key& k = _keys[i];
        float in = i > 0 ? slope(i - 1, i) : 0, out = i + 1 < n ? slope(i, i + 1) : 0;
        if (mode == Tangents::Linear) {
            // The end keys borrow the slope of their one neighbouring segment; a lone key gets 0.
            k.inTangent = i > 0 ? in : out;
            k.outTangent = i + 1 < n ? out : in;
        } else {
            // An inner key takes the slope between its neighbours: for (0,0), (1,1), (2,0) the
            // middle slope is 0, so the curve peaks there without a corner.
            float s = i == 0 ? out : i + 1 == n ? in : slope(i - 1, i + 1);
            k.inTangent = k.outTangent = s;
        }
    }
}

void AnimationCurve::Sort() {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key later than `time`. The two checks above guarantee that it exists and has
    // a predecessor; on a step between the ends, the later key's value wins.
    auto it =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *it;
    const Key& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 1e-9f) return b.value;
    float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time, so dt scales them to the segment. With the smooth keys above,
    // time 0.5 gives 0.125 * 1 + 0.5 * 1 = 0.625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

std::function<float(float)> AnimationCurve::AsEase() const {
    // The lambda holds its own copy, so it may outlive this curve.
    return [curve = *this](float t) { return curve.Evaluate(t); };
}

bool AnimationCurve::FromJson(const nlohmann::json& j, AnimationCurve& out, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    Tangents mode = Tangents::Smooth;
    const nlohmann::json* keys = &j;
    if (j.is_object()) {
        if (j.contains("tangents")) {
            const auto& m = j["tangents"];
            if (m == "linear")
                mode = Tangents::Linear;
            else if (m != "smooth")
                return fail("tangents must be \"linear\" or \"smooth\", got " + m.dump());
        }
        if (!j.contains("keys")) return fail("a curve object needs \"keys\"");
        keys = &j["keys"];
    }
    if (!keys->is_array() || keys->empty()) return fail("expected curve keys [[t, v], ...]");
    std::vector<std::pair<float, float>> pairs;
    std::vector<Key> full;
    for (const auto& k : *keys) {
        bool numbers = k.is_array() && std::all_of(k.begin(), k.end(), [](auto& x) { return x.is_number(); });
        if (!numbers || (k.size() != 2 && k.size() != 4))
            return fail("a curve key is [t, v] or [t, v, inTangent, outTangent], got " + k.dump());
        // Explicit slopes are stored as given; `tangents` affects just the two-number keys.
        if (k.size() == 4)
            full.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
        else
            pairs.emplace_back(k[0].get<float>(), k[1].get<float>());
    }
    // Mixed forms are refused because the two lists would lose the keys' relative order.
    if (!full.empty() && !pairs.empty()) return fail("curve keys must all have tangents or none");
    out = full.empty() ? AnimationCurve(std::move(pairs), mode) : AnimationCurve(std::move(full));
    return true;
}

FieldKind FieldTraits<AnimationCurve>::Kind() {
    return FieldKind::Json;
}

void FieldTraits<AnimationCurve>::Read(const nlohmann::json& j, const FieldSlot<AnimationCurve>& slot,
                                       FieldContext& ctx) {
    std::string error;
    AnimationCurve curve;
    if (!AnimationCurve::FromJson(j, curve, &error)) return ctx.Error(error);
    slot() = std::move(curve);
}

} // namespace eng
