/*
 * Keeps one program-wide list of step kinds, pairing a name with a factory. Reading a sequence
 * calls Create for a fresh step, and Names supplies the choices for its error message.
 */
#include "engine/effects/EffectStepKinds.h"

#include "engine/effects/ActionSteps.h"
#include "engine/effects/TweenSteps.h"

#include <utility>

namespace eng {

namespace {
std::vector<std::pair<std::string, EffectStepKinds::Factory>>& Table() {
    // Built on first use, so a call during static initialisation in another file finds it ready.
    static std::vector<std::pair<std::string, EffectStepKinds::Factory>> table;
    return table;
}

template <class T, class... Args> EffectStepKinds::Factory Make(Args... args) {
    // The arguments are copied into the factory and reused for each step: "punch" and "shake"
    // build the same class with false and true.
    return [=] { return std::shared_ptr<EffectStep>(std::make_shared<T>(args...)); };
}
} // namespace

void EffectStepKinds::Add(const std::string& kind, Factory factory) {
    for (auto& [name, f] : Table())
        if (name == kind) return;
    Table().emplace_back(kind, std::move(factory));
}

std::shared_ptr<EffectStep> EffectStepKinds::Create(const std::string& kind) {
    for (auto& [name, f] : Table())
        if (name == kind) return f();
    return nullptr;
}

std::vector<std::string> EffectStepKinds::Names() {
    std::vector<std::string> names;
    for (auto& [name, f] : Table())
        names.push_back(name);
    return names;
}

void EffectStepKinds::AddEngineKinds() {
    Add("sound", Make<SoundStep>());
    Add("move", Make<MoveStep>());
    Add("rotate", Make<RotateStep>());
    Add("scale", Make<ScaleStep>());
    Add("punch", Make<WobbleStep>(false));
    Add("shake", Make<WobbleStep>(true));
    Add("fade", Make<FadeStep>());
    Add("color", Make<ColorStep>());
    Add("animator", Make<AnimatorStep>());
    Add("activate", Make<ActivateStep>(true));
    Add("deactivate", Make<ActivateStep>(false));
    Add("callbacks", Make<CallbacksStep>());
    Add("wait", Make<WaitStep>());
    Add("position", Make<PositionStep>());
}

} // namespace eng
