#pragma once
#include "engine/data/CallbackList.h"
#include "engine/effects/EffectStep.h"

#include <memory>

namespace eng {

class AudioClip;

/// "sound": plays "clip" at "volume" through the player's audio source (added when missing), as a one-shot
/// beside other sounds unless "oneShot" is false; "pitch" is a number or a [min, max] range picked at random.
class SoundStep final : public InstantStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    /// The clip's length: a waiting step holds the next one until the sound has ended.
    float Duration() const override;
    void Run(const EffectPlay& play) override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

private:
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitchMin = 1, _pitchMax = 1;
    bool _oneShot = true;
    bool _clipGiven = false;
};

/// "animator": sets a "trigger", or a "bool" parameter to "value" (true unless set), on the target's
/// Animator.
class AnimatorStep final : public TargetActionStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    std::string Accept(GameObject& go) override;
    void Run(GameObject& go, const EffectPlay& play) override;

private:
    std::string _trigger, _bool;
    bool _value = true;
    bool _valueGiven = false;
};

/// "activate" / "deactivate": switches the target object on or off.
class ActivateStep final : public TargetActionStep {
public:
    explicit ActivateStep(bool active) : _active(active) {}
    void Run(GameObject& go, const EffectPlay& play) override;

private:
    bool _active;
};

/// "position": moves the target to the point the play was given, keeping its depth.
class PositionStep final : public TargetActionStep {
public:
    void Run(GameObject& go, const EffectPlay& play) override;
};

/// "callbacks": invokes the "calls" list, written like every callback list in data.
class CallbacksStep final : public InstantStep {
public:
    CallbackList calls;

    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    void Run(const EffectPlay& play) override;

private:
    bool _given = false;
};

/// "wait": holds the next step for "duration" seconds.
class WaitStep final : public InstantStep {
public:
    bool ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) override;
    void Finish(StepContext& in) override;
    float Duration() const override { return _duration; }
    void Run(const EffectPlay&) override {}

private:
    float _duration = 0;
    bool _given = false;
};

} // namespace eng
