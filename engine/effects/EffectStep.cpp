/*
 * Places steps on a play's timeline and binds them to their target objects. Callback steps look up
 * the step, and the target if they have one, at the moment they fire. Tween steps look up the
 * target earlier, while the timeline is being built.
 */
#include "engine/effects/EffectStep.h"

#include "engine/core/GameObject.h"
#include "engine/effects/StepContext.h"

namespace eng {

void InstantStep::Schedule(Sequence& timeline, float at, const EffectPlay& play) {
    // The step must be owned by a shared_ptr, otherwise this pointer is empty and the callback
    // does nothing.
    std::weak_ptr<EffectStep> self = weak_from_this();
    timeline.InsertCallback(at, [self, play] {
        if (auto step = self.lock()) static_cast<InstantStep&>(*step).Run(play);
    });
}

bool TargetStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key != "target") return false;
    if (!value.is_string())
        in.KeyError(key, "expected an object path");
    else
        _path = value.get<std::string>();
    return true;
}

void TargetStep::Finish(StepContext& in) {
    std::weak_ptr<EffectStep> self = weak_from_this();
    in.ResolveTarget(_path, [self](GameObject* go) -> std::string {
        auto step = std::static_pointer_cast<TargetStep>(self.lock());
        if (!step) return {};
        // `target` is set only after Accept returns no error, so an unsuitable object leaves the
        // step without one.
        std::string error = step->Accept(*go);
        if (error.empty()) step->target = go;
        return error;
    });
}

GameObject* TargetStep::LiveTarget() const {
    GameObject* go = target.Get();
    return go && !go->IsDestroying() ? go : nullptr;
}

bool TweenStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    // The comma makes the result true even for a refused value, so the caller does not also report
    // the key as unknown.
    if (key == "duration") return in.NonNegative(key, value, duration), true;
    if (key == "ease") return in.EaseName(key, value, ease), true;
    return TargetStep::ReadKey(key, value, in);
}

void TweenStep::Schedule(Sequence& timeline, float at, const EffectPlay& play) {
    GameObject* go = LiveTarget();
    // Nothing is inserted, but the sequence still counts this step's duration.
    if (!go) return;
    Tween tween = Make(*go, play);
    if (!tween) return;
    if (ease != Ease::Unset) tween.SetEase(ease);
    timeline.Insert(at, tween);
}

void TargetActionStep::Schedule(Sequence& timeline, float at, const EffectPlay& play) {
    std::weak_ptr<EffectStep> self = weak_from_this();
    timeline.InsertCallback(at, [self, play] {
        auto step = std::static_pointer_cast<TargetActionStep>(self.lock());
        if (!step) return;
        if (GameObject* go = step->LiveTarget()) step->Run(*go, play);
    });
}

} // namespace eng
