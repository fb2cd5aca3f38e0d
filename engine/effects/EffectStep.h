#pragma once
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

class EffectSequence;
class StepContext;

/// What one play of an effect sequence hands its steps: the player, where the effect happens and how hard.
struct EffectPlay {
    EffectSequence* player = nullptr;
    Vec3 position;
    float intensity = 1;
};

/// One step of an effect sequence, read from data: a delay before it, and whether the next step waits for it.
class EffectStep : public std::enable_shared_from_this<EffectStep> {
public:
    virtual ~EffectStep() = default;

    /// Seconds between the start this step is given and its own start.
    float delay = 0;
    /// True: the next step starts when this one ends; false: it starts together with this one.
    bool wait = true;

    /// Reads one key of this kind of step; false when the kind has no such key.
    virtual bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) = 0;
    /// Runs once every key is read: reports missing keys and asks for the references it needs.
    virtual void Finish(StepContext& /*in*/) {}
    /// Seconds the step lasts once started.
    virtual float Duration() const { return 0; }
    /// Adds the step to a play's timeline at `at` seconds.
    virtual void Schedule(Sequence& timeline, float at, const EffectPlay& play) = 0;
};

/// A step acting at one moment (a sound, a trigger, a call) rather than over time.
class InstantStep : public EffectStep {
public:
    void Schedule(Sequence& timeline, float at, const EffectPlay& play) override;
    /// Does the step's work, at its moment of the play.
    virtual void Run(const EffectPlay& play) = 0;
};

/// A step that works on one object: "target" is a path in the file, the player's own object when left out.
class TargetStep : public EffectStep {
public:
    Ref<GameObject> target;

    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    /// Checks the resolved target suits the step; an error text, or empty.
    virtual std::string Accept(GameObject& /*go*/) { return {}; }
    /// The target when it still exists and is not being destroyed.
    GameObject* LiveTarget() const;

private:
    std::optional<std::string> _path;
};

/// A step played as a tween of its target: "duration" (0.5 s unless set) and "ease" by name.
class TweenStep : public TargetStep {
public:
    float duration = 0.5f;
    Ease::Type ease = Ease::Unset;

    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    float Duration() const override { return duration; }
    void Schedule(Sequence& timeline, float at, const EffectPlay& play) override;
    /// Creates the tween for one play; an empty handle when there is nothing to tween.
    virtual Tween Make(GameObject& go, const EffectPlay& play) = 0;
};

/// A step that acts at one moment on its target.
class TargetActionStep : public TargetStep {
public:
    void Schedule(Sequence& timeline, float at, const EffectPlay& play) override;
    /// Does the step's work on a target that still exists.
    virtual void Run(GameObject& go, const EffectPlay& play) = 0;
};

} // namespace eng
