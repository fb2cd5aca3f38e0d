#pragma once
#include "engine/data/FieldSlot.h"

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

/// A curve through keyframes, evaluated with cubic Hermite segments; usable as a custom ease.
class AnimationCurve {
public:
    /// One key: time, value and the slopes arriving at and leaving it.
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };
    /// How keys read without explicit slopes get them: straight lines between keys, or smooth through them.
    enum class Tangents { Linear, Smooth };

    AnimationCurve() = default;
    /// Keys from (time, value) pairs, sorted by time, with tangents computed by `mode`.
    AnimationCurve(std::vector<std::pair<float, float>> points, Tangents mode = Tangents::Smooth);
    explicit AnimationCurve(std::vector<Key> keys) : _keys(std::move(keys)) { Sort(); }

    static AnimationCurve Linear01() { return AnimationCurve({{0.f, 0.f}, {1.f, 1.f}}, Tangents::Linear); }
    /// Reads `[[t, v], ...]` or `[[t, v, in, out], ...]`, or `{"tangents": "linear"|"smooth", "keys":
    /// [...]}`; returns false and fills `error` on anything else.
    static bool FromJson(const nlohmann::json& j, AnimationCurve& out, std::string* error = nullptr);

    /// The value at `time`; held flat before the first key and after the last.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    /// This curve as an ease function of progress.
    std::function<float(float)> AsEase() const;

private:
    void Sort();
    std::vector<Key> _keys;
};

class FieldContext;
enum class FieldKind;
template <class F> struct FieldTraits;

/// Lets a registered component hold a curve field written as JSON keys in data.
template <> struct FieldTraits<AnimationCurve> {
    static FieldKind Kind();
    static void Read(const nlohmann::json& j, const FieldSlot<AnimationCurve>& slot, FieldContext& ctx);
};

} // namespace eng
