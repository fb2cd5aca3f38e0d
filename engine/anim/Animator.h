#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Registry;

/// Plays an animator controller on its object: parameters, state machines, clips and their events.
///
/// Evaluated by the engine after Update and tweens. Track targets (the object and descendants by path) are
/// resolved once, at the first evaluation after the controller is set (or after `Rebind`). A disabled
/// animator keeps its state and leaves its object alone; enabled again it continues from where it stopped.
/// Setting a parameter the controller does not have is ignored.
class Animator : public Component {
public:
    static void Register(Registry& r);
    ~Animator() override;

    /// Multiplies every state's speed; 0 pauses the animator.
    float speed = 1;

    /// Replaces the controller: parameters take their defaults and every layer enters its entry state.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    /// Resolves the track targets again (after the hierarchy under the object changed).
    void Rebind() { _bound = false; }

    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    /// Clears a trigger that no transition consumed.
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    /// Sets a flag parameter to true.
    void SetBoolTrue(const std::string& name) { SetBool(name, true); }
    /// Sets a flag parameter to false.
    void SetBoolFalse(const std::string& name) { SetBool(name, false); }
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    /// Switches at once to a state of the first layer that has one by this name; unknown names are ignored.
    void Play(const std::string& stateName);
    /// Switches a layer at once to a state, starting at a normalised time.
    void Play(const std::string& stateName, int layer, float normalizedTime = 0);

    int LayerCount() const { return int(_layers.size()); }
    /// The name of a layer's current state (empty without a controller).
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(const std::string& name, int layer = 0) const;
    /// Whole loops plus the fraction of the current state's clip played.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Advances `dt` seconds: fires the events passed in time order, takes transitions, writes the values.
    void Evaluate(float dt);

    /// Checks every track target and event method of a controller against an object; empty when all exist.
    static std::string CheckBinding(const AnimatorController& controller, GameObject& go);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ParamValue {
        bool b = false;
        int i = 0;
        float f = 0;
    };
    struct BoundTrack {
        const ClipTrack* track = nullptr;
        Ref<Object> target;
    };
    struct LayerState {
        int state = 0;
        double time = 0;
        bool fresh = true; // entered since the last advance: its start time is still to be passed
        int from = -1;     // the state fading out, or -1
        double fromTime = 0;
        float fade = 0, fadeDuration = 0;
        unsigned generation = 0;
    };

    ParamValue* Param(const std::string& name, AnimatorParameter::Type type);
    const ParamValue* Param(const std::string& name, AnimatorParameter::Type type) const;
    void Bind();
    void Enter(int layer, int state, float normalizedTime, float duration);
    double StateLength(int layer, int state) const;
    bool AdvanceLayer(int layer, double step);
    bool FireEvents(int layer, const AnimatorState& s, double from, double to, bool inclusive);
    void TakeTransition(int layer, double prevTime, bool inclusive);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Apply(int layer, int state, double time, float weight);

    std::shared_ptr<AnimatorController> _controller;
    std::vector<ParamValue> _params;
    std::vector<LayerState> _layers;
    std::vector<std::vector<std::vector<BoundTrack>>> _tracks; // [layer][state]
    bool _bound = false;
    unsigned _epoch = 0; // bumped by SetController, so an event that replaces the controller stops the frame
    bool _registered = false;
};

} // namespace eng
