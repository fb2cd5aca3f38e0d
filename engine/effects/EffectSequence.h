#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/CallbackList.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace eng {

class EffectStep;
class FieldContext;
class Registry;

/// Plays an ordered list of effect steps read from data (sounds, tweens, shakes, fades, animator
/// parameters, activation, calls, waits), at a position and with an intensity given per play.
///
/// Each step starts after its "delay"; the next one starts when it ends ("wait": true, the default) or with
/// it ("wait": false). `onComplete` runs once every step has ended. Steps due at the start run within the
/// call to Play. Playing again while playing starts over from the first step; destroying the player stops
/// it, and a step whose target is gone is skipped.
class EffectSequence : public Component {
public:
    static void Register(Registry& r);
    ~EffectSequence() override;

    /// Runs after the last step of a play has ended.
    CallbackList onComplete;

    /// Plays at the player's own position with intensity 1.
    void Play();
    /// Plays with the point "position" steps move their targets to and the factor punches and shakes take.
    void Play(Vec3 position, float intensity = 1);
    /// Plays at an object's position (the player's own when null).
    void PlayAt(GameObject* where);
    /// Stops the play where it is; `onComplete` does not run.
    void Stop();
    bool IsPlaying() const;

    /// Seconds one play lasts, delays and waits included.
    float Duration() const;
    const std::vector<std::shared_ptr<EffectStep>>& Steps() const { return _steps; }
    /// Appends a step built in code.
    void AddStep(std::shared_ptr<EffectStep> step);

    void OnDestroy() override;

private:
    void ReadSteps(const nlohmann::json& j, FieldContext& ctx);

    std::vector<std::shared_ptr<EffectStep>> _steps;
    Sequence _play;
    bool _starting = false;
};

} // namespace eng
