/*
 * Implements effect steps that play a sound, drive an animator, switch or move objects, invoke
 * callbacks or wait. While a step is loaded, ReadKey takes one key and its value and returns false
 * for a key the step does not know. Finish must come after the keys, since it reports what is
 * missing or contradictory from what they left behind. Run then carries out the step during play,
 * using the player or position in EffectPlay where it needs them.
 */
#include "engine/effects/ActionSteps.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/effects/EffectSequence.h"
#include "engine/effects/StepContext.h"

#include <algorithm>

namespace eng {

// [SECTION] sound

bool SoundStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key == "clip") {
        // Set before the value is tested, so a clip of the wrong type is not also reported as
        // missing.
        _clipGiven = true;
        if (!value.is_string())
            in.KeyError(key, std::string("expected a sound path, got ") + detail::JsonTypeName(value));
        else
            _clip = std::static_pointer_cast<AudioClip>(
                in.LoadAsset(typeid(AudioClip), value.get<std::string>()));
        return true;
    }
    if (key == "volume") {
        if (in.Number(key, value, _volume) && (_volume < 0 || _volume > 1))
            in.KeyError(key, "must be from 0 to 1");
        return true;
    }
    // The comma operator returns true whatever Flag returns: the key is known even if its value is
    // bad.
    if (key == "oneShot") return in.Flag(key, value, _oneShot), true;
    if (key == "pitch") {
        // One number is stored as min = max, a fixed pitch; [0.9, 1.1] gives a range. The members
        // change only after both tests pass, so a bad value leaves the earlier pitch in place.
        float range[2] = {1, 1};
        if (value.is_number()) {
            range[0] = range[1] = value.get<float>();
        } else if (!detail::ReadVec(value, range, 2, 2)) {
            in.KeyError(key, "expected a number or [min, max], got " + value.dump());
            return true;
        }
        if (range[0] <= 0 || range[1] < range[0]) {
            in.KeyError(key, "expected 0 < min <= max");
            return true;
        }
        _pitchMin = range[0];
        _pitchMax = range[1];
        return true;
    }
    return false;
}

void SoundStep::Finish(StepContext& in) {
    if (!_clipGiven) in.Error("a sound step needs \"clip\"");
}

float SoundStep::Duration() const {
    return _clip ? float(_clip->Length()) : 0.f;
}

void SoundStep::Run(const EffectPlay& play) {
    if (!_clip || !play.player) return;
    GameObject& go = play.player->GetGameObject();
    AudioSource* source = go.GetComponent<AudioSource>();
    if (!source) {
        // The playing object gets a source on first use, and later runs find it again. Play on
        // awake is turned off so that the new source waits for the calls below.
        source = go.AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    // A range is drawn anew on each run, so repeats vary; equal bounds leave the random generator
    // untouched.
    source->SetPitch(_pitchMin == _pitchMax ? _pitchMin
                                            : Engine::Get().GetRandom().Range(_pitchMin, _pitchMax));
    if (_oneShot) {
        source->PlayOneShot(_clip, _volume);
    } else {
        source->SetClip(_clip);
        source->SetVolume(_volume);
        source->Play();
    }
}

// [SECTION] animator, activate, position

bool AnimatorStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key == "trigger") return in.Text(key, value, _trigger), true;
    if (key == "bool") return in.Text(key, value, _bool), true;
    if (key == "value") return _valueGiven = in.Flag(key, value, _value), true;
    return TargetActionStep::ReadKey(key, value, in);
}

void AnimatorStep::Finish(StepContext& in) {
    // Equal emptiness means both are missing or both are given, so exactly one of the two must be
    // set.
    if (_trigger.empty() == _bool.empty()) in.Error("an animator step needs either \"trigger\" or \"bool\"");
    if (_valueGiven && _bool.empty()) in.KeyError("value", "only a \"bool\" takes a value");
    TargetActionStep::Finish(in);
}

std::string AnimatorStep::Accept(GameObject& go) {
    return go.GetComponent<Animator>() ? std::string() : "object '" + go.Name() + "' has no Animator";
}

void AnimatorStep::Run(GameObject& go, const EffectPlay&) {
    Animator* animator = go.GetComponent<Animator>();
    // Accept tests for the animator too, but it may have been removed by the time the step runs.
    if (!animator) return;
    if (!_trigger.empty())
        animator->SetTrigger(_trigger);
    else
        animator->SetBool(_bool, _value);
}

void ActivateStep::Run(GameObject& go, const EffectPlay&) {
    go.SetActive(_active);
}

void PositionStep::Run(GameObject& go, const EffectPlay& play) {
    Transform& t = go.GetTransform();
    // Only x and y follow the play position; the object keeps its own z.
    t.SetPosition({play.position.x, play.position.y, t.Position().z});
}

// [SECTION] callbacks, wait

bool CallbacksStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key != "calls") return false;
    _given = true;
    // A shared_ptr must already own the step here; otherwise this pointer is empty and the
    // callbacks would be read into the dummy.
    std::weak_ptr<EffectStep> self = weak_from_this();
    // The list is filled in as its targets resolve; a dummy stands in once the step has gone.
    auto slot = [self]() -> CallbackList& {
        static CallbackList gone;
        auto step = std::static_pointer_cast<CallbacksStep>(self.lock());
        return step ? step->calls : gone;
    };
    detail::ReadCallbacks(slot, value, in);
    return true;
}

void CallbacksStep::Finish(StepContext& in) {
    if (!_given) in.Error("a callbacks step needs \"calls\"");
}

void CallbacksStep::Run(const EffectPlay&) {
    calls.Invoke();
}

bool WaitStep::ReadKey(const std::string& key, const nlohmann::json& value, StepContext& in) {
    if (key != "duration") return false;
    _given = in.NonNegative(key, value, _duration);
    return true;
}

void WaitStep::Finish(StepContext& in) {
    if (!_given) in.Error("a wait step needs \"duration\"");
}

} // namespace eng
