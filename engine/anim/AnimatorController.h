#pragma once
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources;

/// A parameter of a controller: a trigger, flag or number that transitions test.
struct AnimatorParameter {
    enum class Type { Trigger, Bool, Int, Float };
    std::string name;
    Type type = Type::Trigger;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0;
};

/// One test of a transition on one parameter.
struct AnimatorCondition {
    enum class Op { IsSet, IsNotSet, Greater, Less, Equals, NotEquals };
    int parameter = 0;
    Op op = Op::IsSet;
    float threshold = 0;
};

/// A way from one state (or from any state) to another.
struct AnimatorTransition {
    int from = -1; // -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;  // normalised time of the source state
    float duration = 0;  // seconds of cross-fade; 0 switches at once
    float offset = 0;    // normalised time the destination starts at
    bool toSelf = false; // an any-state transition may restart the state it is already in
};

/// A state: a clip played at a speed, looping or not.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip; // null: an empty state that lasts one second per loop
    float speed = 1;
    bool loop = false;
    std::vector<int> transitions; // indices into the layer's transitions, in written order
};

/// A state machine; layers above the first override the ones below by their weight.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int entry = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<int> anyState; // indices of the transitions from any state, in written order

    int FindState(std::string_view name) const;
};

/// An animator controller: parameters and layered state machines, read from compact JSON.
///
/// {"parameters": {"Open": "trigger", "Lit": "bool", "Count": 2, "Level": {"type": "float", "default": 0.5}},
///  "entry": "Idle",
///  "states": {"Idle": {"clip": "anims/door_idle.json"}, "Opening": {"clip": {inline clip}, "speed": 1,
///             "loop": false}, "Gone": {}},
///  "transitions": [{"from": "Idle", "to": "Opening", "when": ["Open", "!Lit", "Count > 2"]},
///                  {"from": "Opening", "to": "Gone", "exit": 1},
///                  {"from": "any", "to": "Idle", "when": ["Reset"], "duration": 0.25}]}
/// Parameter types: "trigger", "bool", "int", "float"; a bare true/false, integer or decimal number is a
/// bool, int or float with that default. Conditions: "Trigger", "Flag", "!Flag", "Flag == false", "Number >
/// 2", "<", "==", "!=". "exit" is the source's normalised time (under 1 on a looping state: checked each
/// loop), "duration" the cross-fade in seconds (default 0), "offset" the destination's start (normalised),
/// "self": true lets an any-state transition restart its own destination. The entry may be left out when
/// there is one state. More layers: "layers": [{"name", "weight", "entry", "states", "transitions"}] in place
/// of the top-level machine.
class AnimatorController {
public:
    /// Reads a controller; clip paths load through `fetch`. Null with `error` listing every problem.
    static std::shared_ptr<AnimatorController> Parse(const nlohmann::json& j, const std::string& name,
                                                     const AssetFetch& fetch, std::string& error);
    /// Registers the controller and clip asset kinds with the resources.
    static void RegisterLoaders(Resources& resources);

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    /// Index of a parameter, or -1.
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }

private:
    friend struct ControllerReader;
    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace eng
