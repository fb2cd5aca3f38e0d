/*
 * Turns progress into an eased value and resolves curve names found in JSON data. A name becomes a
 * kind plus an ease when the field is read, so evaluating needs no string work; curves that are
 * not handled here go to the tweening layer.
 */
#include "game/help/HintCurve.h"

#include "engine/data/Registry.h"

#include <algorithm>
#include <string>

namespace vr {

float HintCurve::Evaluate(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (kind) {
    case Kind::LinearReverse:
        return 1 - t;
    case Kind::AlmostIdentity:
        // Flat at the start and exactly 1 at the end: t = 0.5 gives 0.25 * 1.5 = 0.375.
        return t * t * (2 - t);
    case Kind::Penner:
        break;
    }
    return eng::Ease::Evaluate(ease, t);
}

std::optional<HintCurve> HintCurve::FromName(std::string_view name) {
    if (name == "LinearReverse") return HintCurve{Kind::LinearReverse};
    if (name == "AlmostIdentity") return HintCurve{Kind::AlmostIdentity};
    auto ease = eng::Ease::FromName(name);
    if (!ease || *ease == eng::Ease::Unset) return std::nullopt;
    return HintCurve{Kind::Penner, *ease};
}

} // namespace vr

namespace eng {

FieldKind FieldTraits<vr::HintCurve>::Kind() {
    return FieldKind::Enum;
}

void FieldTraits<vr::HintCurve>::Read(const nlohmann::json& j, const FieldSlot<vr::HintCurve>& slot,
                                      FieldContext& ctx) {
    if (j.is_string())
        if (auto c = vr::HintCurve::FromName(j.get<std::string>())) {
            slot() = *c;
            return;
        }
    // Reached for a non-string or an unknown name; the slot is not written.
    ctx.Error("expected a curve name such as \"InOutSine\", \"LinearReverse\" or \"AlmostIdentity\", got " +
              j.dump());
}

} // namespace eng
