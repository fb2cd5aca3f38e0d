/*
 * Turns JSON text into animator controllers and hooks that up to the resource system.
 * RegisterLoaders installs a loader for clips and one for controllers; both read the file, then
 * hand the parsed JSON and a short asset name to the matching Parse. For a controller, one
 * ControllerReader fills the object in place and gathers error messages as it goes, so a single
 * run can report several mistakes. Names are turned into indices while reading, so parameters must
 * be read before conditions, and a layer's states before its entry and transitions.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/data/JsonData.h"
#include "engine/data/Registry.h"
#include "engine/data/Resources.h"
#include "engine/platform/AssetFiles.h"

#include <cstring>

namespace eng {

// Linear search with an exact, case-sensitive match. The position it returns is what entries and
// transitions store, so the states must not be reordered once those are read.
int AnimatorLayer::FindState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return int(i);
    return -1;
}

// Returns the index that conditions keep in place of the name, or -1 when no parameter matches.
int AnimatorController::FindParameter(std::string_view n) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == n) return int(i);
    return -1;
}

/// Reads one controller, collecting every problem with where it was found.
struct ControllerReader {
    // Borrowed and written directly, so it may be half filled when errors is not empty; Parse then
    // drops it.
    AnimatorController& c;
    // May be empty: ReadClip tests it before loading a clip by path.
    const AssetFetch& fetch;
    std::vector<std::string> errors;

    // Puts the controller name in front, so "door" with "layer 0: " gives "door: layer 0: ...". It
    // returns nothing, which lets void readers write `return Error(...)` and bool readers `return
    // Error(...), false`.
    void Error(const std::string& where, const std::string& msg) {
        errors.push_back(c._name + ": " + where + msg);
    }

    // Expects an object, since the iterator's key() is only valid there; callers test the JSON
    // kind first.
    static void CheckKeys(const Json& j, std::initializer_list<const char*> allowed,
                          std::vector<std::string>& unknown) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool ok = false;
            for (const char* a : allowed)
                ok = ok || it.key() == a;
            if (!ok) unknown.push_back(it.key());
        }
    }

    void Keys(const Json& j, std::initializer_list<const char*> allowed, const std::string& where) {
        std::vector<std::string> unknown;
        CheckKeys(j, allowed, unknown);
        for (auto& k : unknown)
            Error(where, "unknown key '" + k + "'");
    }

    // Accepts a type name, a bare default value or an object with both. For example, "Open":
    // "trigger" has no default, "Count": 3 is an int starting at 3, and "Speed": 1.5 is a float
    // starting at 1.5.
    void ReadParameters(const Json& j) {
        if (!j.is_object()) return Error("", "'parameters' must map names to types");
        for (auto it = j.begin(); it != j.end(); ++it) {
            AnimatorParameter p;
            p.name = it.key();
            std::string where = "parameter '" + p.name + "': ";
            const Json& v = it.value();
            const Json* def = nullptr;
            std::string type;
            // The order of these tests matters: is_number() is also true for integers, so the
            // integer test has to come first or 3 would become a float. Written as 3.0, the same
            // value is a float.
            if (v.is_string()) {
                type = v.get<std::string>();
            } else if (v.is_boolean()) {
                type = "bool", def = &v;
            } else if (v.is_number_integer()) {
                type = "int", def = &v;
            } else if (v.is_number()) {
                type = "float", def = &v;
            } else if (v.is_object() && v.contains("type") && v["type"].is_string()) {
                Keys(v, {"type", "default"}, where);
                type = v["type"].get<std::string>();
                if (v.contains("default")) def = &v["default"];
            } else {
                Error(where, "expected \"trigger\", \"bool\", \"int\", \"float\", a default value or "
                             "{\"type\", \"default\"}");
                // The parameter is left out, so a condition that names it is reported as well, as
                // an unknown parameter.
                continue;
            }
            if (type == "trigger")
                p.type = AnimatorParameter::Type::Trigger;
            else if (type == "bool")
                p.type = AnimatorParameter::Type::Bool;
            else if (type == "int")
                p.type = AnimatorParameter::Type::Int;
            else if (type == "float")
                p.type = AnimatorParameter::Type::Float;
            else {
                Error(where, "unknown type '" + type + "' (trigger, bool, int or float)");
                continue;
            }
            // A float parameter takes an integer default such as 2, but an int parameter refuses
            // 2.5. No branch accepts a trigger, so a default on one is an error.
            if (def) {
                bool ok = true;
                if (p.type == AnimatorParameter::Type::Bool && def->is_boolean())
                    p.defaultBool = def->get<bool>();
                else if (p.type == AnimatorParameter::Type::Int && def->is_number_integer())
                    p.defaultInt = def->get<int>();
                else if (p.type == AnimatorParameter::Type::Float && def->is_number())
                    p.defaultFloat = def->get<float>();
                else
                    ok = false;
                if (!ok) Error(where, "default " + def->dump() + " does not suit a " + type);
            }
            // Added even when its default was refused, so conditions that use the name do not
            // raise a second, misleading error.
            c._parameters.push_back(std::move(p));
        }
    }

    // A string is a path loaded through fetch; an object is a clip written inline, parsed under
    // clipName. A null result means that an error has been recorded.
    std::shared_ptr<AnimationClip> ReadClip(const Json& j, const std::string& where,
                                            const std::string& clipName) {
        std::string error;
        if (j.is_string()) {
            // The cast is unchecked: it relies on fetch returning an object of the type asked for
            // by typeid.
            auto clip = fetch ? std::static_pointer_cast<AnimationClip>(
                                    fetch(typeid(AnimationClip), j.get<std::string>(), error))
                              : nullptr;
            if (!clip)
                Error(where, error.empty() ? "cannot load clip '" + j.get<std::string>() + "'" : error);
            return clip;
        }
        if (j.is_object()) {
            auto clip = AnimationClip::Parse(j, clipName, fetch, error);
            // Stored without the prefix Error would add, because clipName already holds the
            // controller name and the place.
            if (!clip) errors.push_back(error);
            return clip;
        }
        Error(where, "'clip' must be a clip path or an inline clip");
        return nullptr;
    }

    // The caller sets s.name first, as the messages and the inline clip's name are built from it.
    // A bare string is short for an object with only a clip.
    void ReadState(const Json& j, AnimatorState& s, const std::string& layerWhere) {
        std::string where = layerWhere + "state '" + s.name + "': ";
        std::string clipName = c._name + ": " + layerWhere + "state '" + s.name + "'";
        if (j.is_string()) {
            s.clip = ReadClip(j, where, clipName);
            if (s.clip) s.loop = s.clip->Loop();
            return;
        }
        if (!j.is_object()) return Error(where, "a state must be an object or a clip path");
        Keys(j, {"clip", "speed", "loop"}, where);
        // A missing or null clip is allowed and leaves the state without one.
        if (j.contains("clip") && !j["clip"].is_null()) s.clip = ReadClip(j["clip"], where, clipName);
        // The clip's own loop setting comes first, so that an explicit "loop" further down
        // overrides it.
        if (s.clip) s.loop = s.clip->Loop();
        if (j.contains("speed")) {
            if (!j["speed"].is_number())
                Error(where, "'speed' must be a number");
            else
                s.speed = j["speed"].get<float>();
        }
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean())
                Error(where, "'loop' must be true or false");
            else
                s.loop = j["loop"].get<bool>();
        }
    }

    // Strips spaces and tabs only; a blank string gives an empty one. For "  Count ", a is 2 and b
    // is 6, so 5 characters remain.
    static std::string Trim(std::string s) {
        size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    }

    // Splits the text at an operator, looks the name up and checks that the parameter's type suits
    // the test. The condition is only complete when this returns true.
    bool ReadCondition(const Json& j, AnimatorCondition& cond, const std::string& where) {
        if (!j.is_string())
            return Error(where, "a condition must be a string such as \"Open\" or \"Count > 2\""), false;
        std::string text = Trim(j.get<std::string>());
        static const std::pair<const char*, AnimatorCondition::Op> kOps[] = {
            {"==", AnimatorCondition::Op::Equals},
            {"!=", AnimatorCondition::Op::NotEquals},
            {">", AnimatorCondition::Op::Greater},
            {"<", AnimatorCondition::Op::Less}};
        std::string name = text, value;
        bool compare = false;
        // Table order decides, not position in the text. "Count > 2" splits into "Count" and "2".
        // There is no >= operator: "Count >= 2" matches ">" and leaves "= 2", which is refused
        // later as not being a number.
        for (auto& [sym, op] : kOps) {
            size_t at = text.find(sym);
            if (at == std::string::npos) continue;
            name = Trim(text.substr(0, at));
            value = Trim(text.substr(at + std::strlen(sym)));
            cond.op = op;
            compare = true;
            break;
        }
        // A leading '!' negates only a bare name, so "!Open" tests that Open is not set. In a
        // comparison it stays part of the name and the lookup fails.
        bool negated = !compare && !name.empty() && name[0] == '!';
        if (negated) name = Trim(name.substr(1));
        cond.parameter = c.FindParameter(name);
        if (cond.parameter < 0)
            return Error(where, "unknown parameter '" + name + "' in \"" + text + "\""), false;
        auto type = c._parameters[size_t(cond.parameter)].type;
        using T = AnimatorParameter::Type;
        std::string bad = "condition \"" + text + "\" does not suit the ";
        if (!compare) {
            // A bare name means "is set", which has no meaning for a number. A trigger may be used
            // bare, but neither negated nor compared.
            if (type == T::Int || type == T::Float)
                return Error(where, bad + "number '" + name + "' (compare it)"), false;
            if (negated && type == T::Trigger) return Error(where, bad + "trigger '" + name + "'"), false;
            cond.op = negated ? AnimatorCondition::Op::IsNotSet : AnimatorCondition::Op::IsSet;
            return true;
        }
        if (type == T::Trigger) return Error(where, bad + "trigger '" + name + "'"), false;
        if (type == T::Bool) {
            bool eq = cond.op == AnimatorCondition::Op::Equals,
                 ne = cond.op == AnimatorCondition::Op::NotEquals;
            if ((!eq && !ne) || (value != "true" && value != "false"))
                return Error(where, bad + "flag '" + name + "' (use == true or == false)"), false;
            // Reduces a flag comparison to IsSet or IsNotSet. "Open != false": the value is not
            // "true" and eq is false, the two agree, so IsSet. "Open == false": they differ, so
            // IsNotSet.
            cond.op =
                ((value == "true") == eq) ? AnimatorCondition::Op::IsSet : AnimatorCondition::Op::IsNotSet;
            return true;
        }
        try {
            size_t used = 0;
            cond.threshold = std::stof(value, &used);
            // std::stof stops at the first character it cannot use, so "2x" would pass as 2;
            // comparing the used length refuses it. Empty and out-of-range values throw from stof
            // itself and end in the same handler.
            if (used != value.size()) throw std::invalid_argument(value);
        } catch (const std::exception&) {
            return Error(where, "\"" + text + "\" must compare with a number"), false;
        }
        return true;
    }

    // Reads all the parts before giving up, so one transition can report several errors, and adds
    // it to the layer only if none failed.
    void ReadTransition(const Json& j, AnimatorLayer& layer, const std::string& where) {
        if (!j.is_object()) return Error(where, "a transition must be an object");
        Keys(j, {"from", "to", "when", "exit", "duration", "offset", "self"}, where);
        AnimatorTransition t;
        auto stateOf = [&](const char* key, int& out) {
            if (!j.contains(key) || !j[key].is_string())
                return Error(where, std::string("'") + key + "' must name a state"), false;
            std::string n = j[key].get<std::string>();
            // As a source, "any" is stored as -1 and counts as success. As a target it has no
            // special meaning and is looked up like other names.
            if (std::string(key) == "from" && n == "any") return out = -1, true;
            out = layer.FindState(n);
            if (out < 0) Error(where, std::string("'") + key + "': no state '" + n + "'");
            return out >= 0;
        };
        bool ok = stateOf("from", t.from);
        // The call stands left of && so that "to" is checked even when "from" has failed.
        ok = stateOf("to", t.to) && ok;
        if (j.contains("when")) {
            const Json& w = j["when"];
            if (w.is_string()) {
                AnimatorCondition cond;
                if (ReadCondition(w, cond, where))
                    t.conditions.push_back(cond);
                else
                    ok = false;
            } else if (w.is_array()) {
                // The list may be empty, but the transition then needs an "exit" time.
                for (auto& e : w) {
                    AnimatorCondition cond;
                    if (ReadCondition(e, cond, where))
                        t.conditions.push_back(cond);
                    else
                        ok = false;
                }
            } else {
                Error(where, "'when' must be a condition or a list of them");
                ok = false;
            }
        }
        // A missing key keeps the field's default. The has flag records presence separately from
        // the value, so "exit": 0 still counts as an exit time.
        auto number = [&](const char* key, float& out, bool& has) {
            if (!j.contains(key)) return;
            if (!j[key].is_number() || j[key].get<float>() < 0) {
                Error(where, std::string("'") + key + "' must be a number, not negative");
                ok = false;
                return;
            }
            out = j[key].get<float>();
            has = true;
        };
        bool unused = false;
        number("exit", t.exitTime, t.hasExitTime);
        number("duration", t.duration, unused);
        number("offset", t.offset, unused);
        if (j.contains("self")) {
            if (!j["self"].is_boolean())
                Error(where, "'self' must be true or false"), ok = false;
            else
                t.toSelf = j["self"].get<bool>();
        }
        // Tested only while ok holds: a refused condition also leaves the list empty and would
        // bring a second, misleading message.
        if (ok && t.conditions.empty() && !t.hasExitTime)
            return Error(where, "a transition needs 'when' conditions or an 'exit' time");
        if (!ok) return;
        // Taken before the push below, so it is the position the transition will get. The
        // any-state list and the states hold such indices in file order, which stay valid when the
        // vector grows.
        int index = int(layer.transitions.size());
        if (t.from < 0)
            layer.anyState.push_back(index);
        else
            layer.states[size_t(t.from)].transitions.push_back(index);
        layer.transitions.push_back(std::move(t));
    }

    void ReadLayer(const Json& j, AnimatorLayer& layer, const std::string& where) {
        const Json& states = JsonMember(j, "states");
        if (!states.is_object() || states.empty())
            return Error(where, "'states' must map state names to states");
        for (auto it = states.begin(); it != states.end(); ++it) {
            AnimatorState s;
            s.name = it.key();
            // The name is reserved because "from": "any" would hide a state called that.
            if (s.name == "any") Error(where, "a state may not be called 'any'");
            ReadState(it.value(), s, where);
            layer.states.push_back(std::move(s));
        }
        if (j.contains("entry")) {
            // The kind is tested first, since get<std::string>() throws on a value that is not a
            // string.
            if (!j["entry"].is_string() ||
                (layer.entry = layer.FindState(j["entry"].get<std::string>())) < 0) {
                Error(where, "'entry' " + j["entry"].dump() + " is not a state");
                // Falls back to a valid index so that reading can go on to the transitions; the
                // recorded error still makes Parse reject the controller.
                layer.entry = 0;
            }
        } else if (layer.states.size() > 1) {
            // Only a layer with a single state may leave out "entry".
            Error(where, "'entry' must name the state to start in");
        }
        if (j.contains("transitions")) {
            const Json& ts = j["transitions"];
            if (!ts.is_array()) return Error(where, "'transitions' must be an array");
            for (size_t i = 0; i < ts.size(); ++i)
                ReadTransition(ts[i], layer, where + "transition " + std::to_string(i) + ": ");
        }
    }

    // Supports two layouts: a "layers" array, or one layer written straight into the top object.
    // With "layers" present, a top-level "states", "entry" or "transitions" is reported as an
    // unknown key.
    void Read(const Json& j) {
        if (!j.is_object()) return Error("", "a controller must be a JSON object");
        if (j.contains("parameters")) ReadParameters(j["parameters"]);
        if (j.contains("layers")) {
            Keys(j, {"parameters", "layers"}, "");
            const Json& ls = j["layers"];
            if (!ls.is_array() || ls.empty()) return Error("", "'layers' must be a non-empty array");
            for (size_t i = 0; i < ls.size(); ++i) {
                AnimatorLayer layer;
                std::string where = "layer " + std::to_string(i) + ": ";
                if (!ls[i].is_object()) {
                    Error(where, "a layer must be an object");
                    // The layer is skipped, but later messages still count by position in the
                    // file.
                    continue;
                }
                Keys(ls[i], {"name", "weight", "entry", "states", "transitions"}, where);
                const Json& name = JsonMember(ls[i], "name");
                if (name.is_string())
                    layer.name = name.get<std::string>();
                else if (name.is_null())
                    layer.name = "Layer " + std::to_string(i);
                else
                    Error(where, "'name' must be a text");
                if (ls[i].contains("weight")) {
                    if (!ls[i]["weight"].is_number())
                        Error(where, "'weight' must be a number from 0 to 1");
                    else
                        layer.weight = Clamp01(ls[i]["weight"].get<float>());
                }
                ReadLayer(ls[i], layer, where);
                c._layers.push_back(std::move(layer));
            }
            return;
        }
        Keys(j, {"parameters", "entry", "states", "transitions"}, "");
        AnimatorLayer layer;
        layer.name = "Base";
        ReadLayer(j, layer, "");
        c._layers.push_back(std::move(layer));
    }
};

// All or nothing: a single recorded error gives null, with the messages joined by line breaks in
// error. On success error is left untouched.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const Json& j, const std::string& name,
                                                              const AssetFetch& fetch, std::string& error) {
    auto c = std::make_shared<AnimatorController>();
    c->_name = name;
    ControllerReader r{*c, fetch, {}};
    r.Read(j);
    if (r.errors.empty()) return c;
    error.clear();
    for (auto& m : r.errors)
        error += (error.empty() ? "" : "\n") + m;
    return nullptr;
}

// On false, error holds the reason and out must not be used. The "cannot open" message does not
// name the file.
static bool ReadJsonFile(const std::string& full, std::string& error, Json& out) {
    std::string text;
    if (!AssetFiles::ReadTextFile(full, text)) {
        error = "cannot open the file";
        return false;
    }
    return ParseJsonData(text, out, error);
}

namespace {
/// The asset path of a file found in one of the roots, for messages that the content author reads.
std::string AssetName(const Resources& res, const std::string& full) {
    for (const std::string& root : res.Roots()) {
        // The slash is added so that root "data" does not match "database/x.json". With root
        // "assets", "assets/anim/door.json" becomes "anim/door.json". An empty root is skipped,
        // and a path under none of the roots is returned whole.
        std::string prefix = root.empty() || root.back() == '/' ? root : root + "/";
        if (!prefix.empty() && full.compare(0, prefix.size(), prefix) == 0) return full.substr(prefix.size());
    }
    return full;
}
} // namespace

// The loaders keep a plain pointer to resources, so it must outlive any call to them.
void AnimatorController::RegisterLoaders(Resources& resources) {
    Resources* res = &resources;
    // Sends nested requests back to the same Resources, so a controller that names a clip by path
    // gets it through the clip loader. The loaders capture fetch by value because this local is
    // gone once the function returns.
    AssetFetch fetch = [res](std::type_index kind, const std::string& path, std::string& error) {
        return res->Load(kind, path, error);
    };
    resources.RegisterLoader<AnimationClip>(
        [fetch, res](const std::string& full, std::string& error) -> std::shared_ptr<AnimationClip> {
            Json j;
            if (!ReadJsonFile(full, error, j)) return nullptr;
            return AnimationClip::Parse(j, AssetName(*res, full), fetch, error);
        });
    resources.RegisterLoader<AnimatorController>(
        [fetch, res](const std::string& full, std::string& error) -> std::shared_ptr<AnimatorController> {
            Json j;
            if (!ReadJsonFile(full, error, j)) return nullptr;
            return AnimatorController::Parse(j, AssetName(*res, full), fetch, error);
        });
}

} // namespace eng
