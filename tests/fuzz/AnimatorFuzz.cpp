// Reads the bytes as an animator controller and as an animation clip (inside a one-state controller), then
// plays each on an object for a few frames, pulling every parameter.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonData.h"
#include "engine/data/Resources.h"
#include "tests/fuzz/FuzzEngine.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Sets every parameter through all four setters whatever its declared type, so mismatched types
// are exercised as well. The values follow the step: 0.5 gives true, 5 and 3.5, while 1/60 gives
// false and an integer of 0. Short frames alternate with long jumps.
void Play(eng::Engine& engine, const std::shared_ptr<eng::AnimatorController>& controller) {
    eng::GameObject* go = engine.GetScene().CreateObject("Animated");
    auto* animator = go->AddComponent<eng::Animator>();
    animator->SetController(controller);
    const float steps[] = {1 / 60.0f, 0.5f, 1 / 60.0f, 3.0f};
    for (float dt : steps) {
        for (const eng::AnimatorParameter& p : controller->Parameters()) {
            animator->SetTrigger(p.name);
            animator->SetBool(p.name, dt > 0.1f);
            animator->SetInteger(p.name, int(dt * 10));
            animator->SetFloat(p.name, dt * 7);
        }
        animator->Evaluate(dt);
    }
    // The closing step lets the engine remove the object, so that it doesn't pile up in a scene
    // used again by the next call.
    go->Destroy();
    engine.Step();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Engine& engine = vr::FuzzEngine();
    nlohmann::json j;
    std::string error;
    // Bytes that are not valid JSON end the run here, before anything is played.
    if (!eng::ParseJsonData(std::string(reinterpret_cast<const char*>(data), size), j, error)) return 0;
    eng::Resources& resources = engine.GetResources();
    eng::AssetFetch fetch = [&resources](std::type_index kind, const std::string& path, std::string& why) {
        return resources.Load(kind, path, why);
    };
    if (auto controller = eng::AnimatorController::Parse(j, "fuzz.controller.json", fetch, error))
        Play(engine, controller);
    // The parsed data is moved into the wrapper as the clip of a single state. This must come
    // after the first parse, which still needs it whole.
    nlohmann::json wrapped = {{"states", {{"Clip", {{"clip", std::move(j)}}}}}};
    if (auto controller = eng::AnimatorController::Parse(wrapped, "fuzz.anim.json", fetch, error))
        Play(engine, controller);
    return 0;
}
