/*
 * Plays a state machine of clips on an object. Each frame Evaluate runs the layers in order:
 * AdvanceLayer moves the clocks, fires events and may take a transition, then Apply writes the
 * sampled tracks to the bound targets. Events call into other components, which may destroy,
 * disable or re-enter this animator, so the epoch and generation counters tell the running code
 * whether to go on. Parameters, layer states and bindings share the controller's indices, and
 * SetController resets them together.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/app/Engine.h"
#include "engine/data/Registry.h"

#include <cmath>

namespace eng {

namespace {

const std::string kNoName;
const MethodArg kNoArg;

// A state without a clip counts as one second long, so exit times and normalised time still work
// on it.
double LengthOf(const AnimatorState& s) {
    return s.clip ? s.clip->Length() : 1.0;
}

/// The clip time a state's elapsed time shows.
float ClipTime(const AnimatorState& s, double time) {
    double len = LengthOf(s);
    if (len <= 0) return 0;
    // With a length of 2, a time of 5 shows 1 on a looping state and 2 on any other.
    if (s.loop) return float(std::fmod(time, len));
    return float(std::min(time, len));
}

/// Whether normalised time passed an exit time this frame (each loop for exits under 1 on looping states).
bool ExitReached(float exit, double prevNorm, double norm, bool loop, bool inclusive) {
    // Without a loop, or with an exit at 1 or later, the exit stays reached from then on, not just
    // in the frame that crosses it.
    if (!loop || exit >= 1) return norm >= exit;
    // `k` is the latest loop whose exit point has been passed, and it counts only if that point
    // lies after the previous time. With exit 0.75, going from 1.6 to 1.8 gives 1 > 0.85, a hit;
    // going from 1.8 to 1.9 gives 1 against 1.05, no hit.
    double k = std::floor(norm - exit);
    if (k < 0) return false;
    return k > prevNorm - exit || (inclusive && k == prevNorm - exit);
}

// Writes a sampled value, mixed by `weight` into what the target holds now. Pictures and flags
// cannot be mixed, so they switch over at a weight of one half. Since the result builds on earlier
// writes, layers and fades must be applied in order.
void SetChannels(const AnimatedProperty& p, Object& o, const ClipTrack& t, const float* v, float weight) {
    if (p.kind == PropertyKind::Picture) {
        if (weight >= 0.5f) p.set(o, v, t.pictures[size_t(v[0])]);
        return;
    }
    static const std::shared_ptr<void> kNone;
    // A full write needs no read of the current value; a single channel always reads, to keep the
    // other channels.
    if (t.channel < 0 && weight >= 0.9999f) {
        p.set(o, v, kNone);
        return;
    }
    float cur[4] = {0, 0, 0, 0};
    p.get(o, cur);
    if (p.kind == PropertyKind::Bool) {
        if (weight >= 0.5f) p.set(o, v, kNone);
        return;
    }
    if (t.channel >= 0)
        cur[t.channel] = Lerp(cur[t.channel], v[0], std::min(weight, 1.0f));
    else
        for (int i = 0; i < ChannelCount(p.kind); ++i)
            cur[i] = Lerp(cur[i], v[i], weight);
    p.set(o, cur, kNone);
}

} // namespace

void Animator::Register(Registry& r) {
    r.Add<Animator>("Animator")
        .Custom("controller", FieldKind::Asset,
                [](Animator& a, const Json& j, FieldContext& ctx) {
                    std::shared_ptr<AnimatorController> c;
                    if (j.is_null()) return;
                    if (j.is_string()) {
                        c = std::static_pointer_cast<AnimatorController>(
                            ctx.LoadAsset(typeid(AnimatorController), j.get<std::string>()));
                    } else if (j.is_object()) {
                        AssetFetch fetch = [](std::type_index kind, const std::string& path,
                                              std::string& error) {
                            return Engine::Get().GetResources().Load(kind, path, error);
                        };
                        std::string error;
                        c = AnimatorController::Parse(j, "inline controller", fetch, error);
                        // The error text holds one problem per line; each becomes an error of its
                        // own.
                        for (size_t at = 0; !c && at < error.size();) {
                            size_t end = error.find('\n', at);
                            ctx.Error(error.substr(at, end - at));
                            at = end == std::string::npos ? error.size() : end + 1;
                        }
                    } else {
                        ctx.Error("expected a controller path or an inline controller");
                    }
                    if (!c) return;
                    a.SetController(c);
                    // The binding check is handed over as a callback. `self` covers the animator
                    // being gone when it runs, while the captured `c` keeps the controller alive.
                    Ref<Animator> self(&a);
                    ctx.ResolveObject("", [self, c](GameObject*) {
                        return self ? CheckBinding(*c, self->GetGameObject()) : std::string();
                    });
                })
        .Field("speed", &Animator::speed)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger)
        .Method("SetBoolTrue", &Animator::SetBoolTrue)
        .Method("SetBoolFalse", &Animator::SetBoolFalse)
        .Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
    // The custom reader above cannot name its asset kind; naming it here lets asynchronous loads preload it.
    if (const TypeInfo* t = r.Of<Animator>())
        for (auto& f : const_cast<TypeInfo*>(t)->fields)
            if (f.name == "controller") f.assetType = typeid(AnimatorController);
}

// Leaves the system's list even if OnDisable did not run first; skipped once the engine no longer
// exists.
Animator::~Animator() {
    if (_registered && Engine::Exists()) Engine::Get().Animators().Remove(this);
}

void Animator::OnEnable() {
    if (!_registered && Engine::Exists()) {
        Engine::Get().Animators().Add(this);
        _registered = true;
    }
}

void Animator::OnDisable() {
    if (_registered && Engine::Exists()) Engine::Get().Animators().Remove(this);
    _registered = false;
}

// Starts the machine afresh: parameters return to their defaults and each layer sits in its entry
// state. Raising the epoch tells an Evaluate in progress to stop, because its layer indices belong
// to the old controller. A null controller leaves the animator empty.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    ++_epoch;
    _params.clear();
    _layers.clear();
    _tracks.clear();
    _bound = false;
    if (!_controller) return;
    for (auto& p : _controller->Parameters()) {
        ParamValue v;
        v.b = p.defaultBool;
        v.i = p.defaultInt;
        v.f = p.defaultFloat;
        _params.push_back(v);
    }
    _layers.resize(_controller->Layers().size());
    for (size_t i = 0; i < _layers.size(); ++i)
        _layers[i].state = _controller->Layers()[i].entry;
}

// Looks a parameter up by name and type. It gives null without a controller, for an unknown name
// or for another type, so the setters ignore a mismatch and the getters return false or zero.
Animator::ParamValue* Animator::Param(const std::string& name, AnimatorParameter::Type type) {
    if (!_controller) return nullptr;
    int i = _controller->FindParameter(name);
    if (i < 0 || _controller->Parameters()[size_t(i)].type != type) return nullptr;
    return &_params[size_t(i)];
}

const Animator::ParamValue* Animator::Param(const std::string& name, AnimatorParameter::Type type) const {
    return const_cast<Animator*>(this)->Param(name, type);
}

void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Param(name, AnimatorParameter::Type::Trigger)) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Param(name, AnimatorParameter::Type::Trigger)) p->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Param(name, AnimatorParameter::Type::Bool)) p->b = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Param(name, AnimatorParameter::Type::Int)) p->i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Param(name, AnimatorParameter::Type::Float)) p->f = value;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = Param(name, AnimatorParameter::Type::Bool);
    return p && p->b;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = Param(name, AnimatorParameter::Type::Int);
    return p ? p->i : 0;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = Param(name, AnimatorParameter::Type::Float);
    return p ? p->f : 0.0f;
}
bool Animator::HasParameter(const std::string& name) const {
    return _controller && _controller->FindParameter(name) >= 0;
}

// Enters the state in the first layer that has it, from its start; an unknown name changes
// nothing.
void Animator::Play(const std::string& stateName) {
    if (!_controller) return;
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_controller->Layers()[i].FindState(stateName) >= 0) return Play(stateName, int(i), 0);
}

// Cuts to the state without a fade. A normalised time of 0.5 in a 2 s clip starts it at 1 s.
void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!_controller || layer < 0 || layer >= LayerCount()) return;
    int s = _controller->Layers()[size_t(layer)].FindState(stateName);
    if (s >= 0) Enter(layer, s, normalizedTime, 0);
}

const std::string& Animator::CurrentStateName(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return kNoName;
    return _controller->Layers()[size_t(layer)].states[size_t(_layers[size_t(layer)].state)].name;
}

bool Animator::IsInState(const std::string& name, int layer) const {
    return _controller && CurrentStateName(layer) == name;
}

// Counts on past the end instead of wrapping: 5 s into a 2 s clip gives 2.5. A state of zero
// length reads 0 until time has passed, then 1.
float Animator::NormalizedTime(int layer) const {
    if (!_controller || layer < 0 || layer >= LayerCount()) return 0;
    const LayerState& L = _layers[size_t(layer)];
    double len = StateLength(layer, L.state);
    return len > 0 ? float(L.time / len) : (L.time > 0 ? 1.0f : 0.0f);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[size_t(layer)].from >= 0;
}

double Animator::StateLength(int layer, int state) const {
    return LengthOf(_controller->Layers()[size_t(layer)].states[size_t(state)]);
}

// Makes `state` current on the layer. With a duration, the old state moves to the `from` slot and
// keeps running while it fades out; without one, any fade in progress is dropped. A fade that
// interrupts another starts from the current state and forgets the one that was fading out.
void Animator::Enter(int layer, int state, float normalizedTime, float duration) {
    LayerState& L = _layers[size_t(layer)];
    if (duration > 0) {
        L.from = L.state;
        L.fromTime = L.time;
        L.fade = 0;
        L.fadeDuration = duration;
    } else {
        L.from = -1;
    }
    L.state = state;
    L.time = normalizedTime * StateLength(layer, state);
    // Lets the next advance fire events placed exactly at the starting time, which otherwise
    // counts only later ones.
    L.fresh = true;
    ++L.generation;
}

// Resolves each track's path and component once, so that Apply need not search the hierarchy every
// frame. Tracks without a target are left out, and an object added later is not picked up until
// SetController resets the bindings.
void Animator::Bind() {
    _bound = true;
    GameObject& go = GetGameObject();
    const auto& layers = _controller->Layers();
    _tracks.assign(layers.size(), {});
    for (size_t li = 0; li < layers.size(); ++li) {
        _tracks[li].resize(layers[li].states.size());
        for (size_t si = 0; si < layers[li].states.size(); ++si) {
            const AnimatorState& s = layers[li].states[si];
            if (!s.clip) continue;
            for (const ClipTrack& t : s.clip->Tracks()) {
                Transform* tr = t.path.empty() ? &go.GetTransform() : go.GetTransform().Find(t.path);
                if (Object* target = tr ? t.property->find(tr->GetGameObject()) : nullptr)
                    _tracks[li][si].push_back({&t, Ref<Object>(target)});
            }
        }
    }
}

// Goes through the same lookups as Bind to report what is missing, and checks that each event has
// a method to call. Returns one problem per line, or an empty string if there is none. A clip
// shared by several states is examined once.
std::string Animator::CheckBinding(const AnimatorController& controller, GameObject& go) {
    std::string errors;
    auto error = [&](const AnimationClip& clip, const std::string& msg) {
        errors += (errors.empty() ? "" : "\n") + ("clip '" + clip.Name() + "': " + msg);
    };
    std::vector<const AnimationClip*> seen;
    for (const AnimatorLayer& layer : controller.Layers())
        for (const AnimatorState& s : layer.states) {
            if (!s.clip || std::find(seen.begin(), seen.end(), s.clip.get()) != seen.end()) continue;
            seen.push_back(s.clip.get());
            for (const ClipTrack& t : s.clip->Tracks()) {
                Transform* tr = t.path.empty() ? &go.GetTransform() : go.GetTransform().Find(t.path);
                if (!tr)
                    error(*s.clip,
                          "track " + t.Describe() + ": no object '" + t.path + "' under '" + go.Name() + "'");
                else if (!t.property->find(tr->GetGameObject()))
                    error(*s.clip, "track " + t.Describe() + ": object '" + tr->GetGameObject().Name() +
                                       "' has no " + t.property->typeName);
            }
            for (const ClipEvent& e : s.clip->Events()) {
                char at[32];
                std::snprintf(at, sizeof at, "%.3g s", e.time);
                const MethodInfo* m = nullptr;
                for (auto& c : go.Components())
                    if (c->Type() && (m = c->Type()->FindMethod(e.method))) break;
                std::string where = std::string("event at ") + at + ": ";
                if (!m) {
                    error(*s.clip,
                          where + "no component of '" + go.Name() + "' has a method '" + e.method + "'");
                    continue;
                }
                if (!e.hasArg) continue;
                auto k = e.arg.kind;
                // Int and float constants may stand in for each other; other kinds must match
                // exactly.
                bool numeric = (k == MethodArg::Kind::Int || k == MethodArg::Kind::Float) &&
                               (m->argKind == MethodArg::Kind::Int || m->argKind == MethodArg::Kind::Float);
                if (m->argKind == MethodArg::Kind::None)
                    error(*s.clip, where + "method '" + e.method + "' takes no argument");
                else if (k != m->argKind && !numeric)
                    error(*s.clip, where + "method '" + e.method + "' takes " +
                                       MethodArg::KindName(m->argKind) + ", not " + MethodArg::KindName(k));
            }
        }
    return errors;
}

// Every condition must hold, so a transition without conditions passes.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParamValue& v = _params[size_t(c.parameter)];
        bool isInt = _controller->Parameters()[size_t(c.parameter)].type == AnimatorParameter::Type::Int;
        float x = isInt ? float(v.i) : v.f;
        bool ok = false;
        switch (c.op) {
        case AnimatorCondition::Op::IsSet:
            ok = v.b;
            break;
        case AnimatorCondition::Op::IsNotSet:
            ok = !v.b;
            break;
        case AnimatorCondition::Op::Greater:
            ok = x > c.threshold;
            break;
        case AnimatorCondition::Op::Less:
            ok = x < c.threshold;
            break;
        case AnimatorCondition::Op::Equals:
            ok = x == c.threshold;
            break;
        case AnimatorCondition::Op::NotEquals:
            ok = x != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Sends the events after `from` up to and including `to`, so one on a frame boundary fires once;
// `inclusive` adds those exactly at `from` for a state just entered. Returns false when a handler
// destroyed or disabled the animator, replaced the controller or changed this layer's state.
bool Animator::FireEvents(int layer, const AnimatorState& s, double from, double to, bool inclusive) {
    if (!s.clip || s.clip->Events().empty()) return true;
    const auto& events = s.clip->Events();
    double len = s.clip->Length();
    Ref<Animator> self(this);
    unsigned epoch = _epoch, generation = _layers[size_t(layer)].generation;
    auto fire = [&](const ClipEvent& e, double at) {
        if (!(at > from || (inclusive && at == from)) || at > to) return true;
        GetGameObject().SendMessage(e.method, e.hasArg ? e.arg : kNoArg);
        // The order matters: `self` is tested before any member is read, and the epoch before
        // `_layers` is indexed, as a new controller may have fewer layers.
        return self && _epoch == epoch && IsActiveAndEnabled() &&
               _layers[size_t(layer)].generation == generation;
    };
    // A looping clip of almost no length is treated as a single pass, which avoids dividing by it.
    if (!s.loop || len <= 1e-4) {
        for (const ClipEvent& e : events)
            if (!fire(e, e.time)) return false;
        return true;
    }
    // A very fast state can pass many loops in one frame: only the last few fire their events, so a frame's
    // work stays bounded whatever the speed. The loops are counted apart from the loop number: past 2^53
    // loops (or at an endless speed) adding one to it changes nothing.
    constexpr int kLoopsFiredAFrame = 4;
    // Going from 1.5 to 9.5 with a length of 1 gives max(1, 9 - 3) = 6, so loops 6 to 9 fire and
    // the earlier ones are skipped.
    const double first = std::max(std::floor(from / len), std::floor(to / len) - (kLoopsFiredAFrame - 1));
    for (int n = 0; n < kLoopsFiredAFrame + 1; ++n) {
        const double k = first + n;
        // The first test is written as a negation so that a NaN ends the loop too.
        if (!(k * len <= to) || (n > 0 && k == first + (n - 1))) break;
        for (const ClipEvent& e : events)
            if (e.time <= len && !fire(e, k * len + e.time)) return false;
    }
    return true;
}

// Moves the layer's clock, fires the events it passed, then looks for a transition. Returns false
// when Evaluate must stop altogether: the animator is gone or disabled, or its controller was
// replaced.
bool Animator::AdvanceLayer(int layer, double step) {
    const AnimatorLayer& data = _controller->Layers()[size_t(layer)];
    LayerState& L = _layers[size_t(layer)];
    const AnimatorState& s = data.states[size_t(L.state)];
    double prev = L.time;
    bool inclusive = L.fresh;
    L.time += step * s.speed;
    L.fresh = false;
    if (L.from >= 0) {
        L.fromTime += step * data.states[size_t(L.from)].speed;
        // The fade follows the animator's speed, not the state's own.
        L.fade += float(step);
        if (L.fade >= L.fadeDuration) L.from = -1;
    }
    Ref<Animator> self(this);
    unsigned epoch = _epoch;
    if (!FireEvents(layer, s, prev, L.time, inclusive))
        return self && IsActiveAndEnabled() &&
               _epoch == epoch; // a Play from an event skips this frame's transition
    TakeTransition(layer, prev, inclusive);
    return true;
}

// Takes at most one transition: those from any state are tried first, then the state's own, each
// in listed order.
void Animator::TakeTransition(int layer, double prevTime, bool inclusive) {
    const AnimatorLayer& data = _controller->Layers()[size_t(layer)];
    LayerState& L = _layers[size_t(layer)];
    const AnimatorState& s = data.states[size_t(L.state)];
    double len = LengthOf(s);
    double prevNorm = len > 0 ? prevTime / len : (prevTime > 0 ? 1 : 0);
    double norm = len > 0 ? L.time / len : (L.time > 0 ? 1 : 0);
    auto consider = [&](int index) {
        const AnimatorTransition& t = data.transitions[size_t(index)];
        // Without this, an any-state transition would re-enter its own target every frame while
        // its conditions hold.
        if (t.from < 0 && t.to == L.state && !t.toSelf) return false;
        if (t.hasExitTime && !ExitReached(t.exitTime, prevNorm, norm, s.loop, inclusive)) return false;
        if (!ConditionsHold(t)) return false;
        // Triggers are used up only by the transition taken; if a test above fails, they stay set
        // for a later frame.
        for (const AnimatorCondition& c : t.conditions)
            if (_controller->Parameters()[size_t(c.parameter)].type == AnimatorParameter::Type::Trigger)
                _params[size_t(c.parameter)].b = false;
        // A clip left at once shows its last frame first: a door that ends its slide exactly as the state
        // changes stops where its keys say, not one frame short.
        if (t.duration <= 0 && !s.loop && L.from < 0 && IsActiveAndEnabled())
            Apply(layer, L.state, L.time, layer == 0 ? 1.0f : data.weight);
        // `L` describes the new state from here on, so Evaluate applies its first pose in this
        // same frame.
        Enter(layer, t.to, t.offset, t.duration);
        return true;
    };
    for (int index : data.anyState)
        if (consider(index)) return;
    for (int index : s.transitions)
        if (consider(index)) return;
}

// Writes the state's pose at `time`, skipping targets destroyed since binding. Four floats are
// enough for the widest kind, a colour.
void Animator::Apply(int layer, int state, double time, float weight) {
    const AnimatorState& s = _controller->Layers()[size_t(layer)].states[size_t(state)];
    float clipTime = ClipTime(s, time);
    float v[4];
    for (BoundTrack& b : _tracks[size_t(layer)][size_t(state)]) {
        Object* target = b.target.Get();
        if (!target) continue;
        b.track->Sample(clipTime, v);
        SetChannels(*b.track->property, *target, *b.track, v, weight);
    }
}

// Runs one frame. A speed of 0 returns before anything is written, so a paused animator leaves its
// targets alone and takes no transitions. Binding waits for the first run after a controller was
// set.
void Animator::Evaluate(float dt) {
    if (!_controller || speed == 0) return;
    if (!_bound) Bind();
    std::shared_ptr<AnimatorController> keep = _controller; // an event may replace it while its clips run
    double step = double(dt) * speed;
    unsigned epoch = _epoch;
    for (int li = 0; li < LayerCount(); ++li) {
        if (!AdvanceLayer(li, step)) return;
        const LayerState& L = _layers[size_t(li)];
        float weight = li == 0 ? 1.0f : _controller->Layers()[size_t(li)].weight;
        if (L.from >= 0) {
            // The old state goes in at the full layer weight and the new one is mixed over it: on
            // a base layer 0.25 s into a 1 s fade, the result is three quarters old and one
            // quarter new.
            Apply(li, L.from, L.fromTime, weight);
            Apply(li, L.state, L.time, weight * Clamp01(L.fade / L.fadeDuration));
        } else {
            Apply(li, L.state, L.time, weight);
        }
        // Property setters are arbitrary functions too; once the controller has changed, the
        // remaining layers no longer belong to this pass.
        if (_epoch != epoch) return;
    }
}

} // namespace eng
