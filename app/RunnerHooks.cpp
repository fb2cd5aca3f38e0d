/*
 * Connects a script runner's hooks to a running engine. Input hooks inject into the engine's
 * input, while query hooks read texts, stored values and screen positions. Several lambdas keep a
 * plain pointer to the engine, so it must outlive their use. With VR_HAS_GAME defined, further
 * verbs are registered on the same runner.
 */
#include "app/App.h"
#include "app/ScriptRunner.h"
#ifdef VR_HAS_GAME
#include "app/GameVerbs.h"
#include "app/HelpVerbs.h"
#include "app/HintVerbs.h"
#endif
#include "engine/app/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vr {

/// The camera that shows objects of this layer: the main camera if it does, else the first that does.
static eng::Camera* CameraFor(int layer) {
    eng::Camera* main = eng::Camera::Main();
    if (main && eng::Layers::InMask(layer, main->cullingMask)) return main;
    for (eng::Camera* c : eng::Camera::AllCameras())
        if (eng::Layers::InMask(layer, c->cullingMask)) return c;
    // No camera's mask holds the layer, so the main camera is returned anyway; it may be null,
    // which the caller tests.
    return main;
}

void App::WireHooks(ScriptRunner& runner, eng::Engine& engine) {
    eng::Engine* e = &engine;
    auto& h = runner.hooks;
    h.pointerDown = [e](eng::Vec2 p) { e->GetInput().InjectPointerDown(p); };
    h.pointerMove = [e](eng::Vec2 p) { e->GetInput().InjectPointerMove(p); };
    h.pointerUp = [e] { e->GetInput().InjectPointerUp(); };
    h.key = [e](const std::string& name, bool down) { e->GetInput().InjectKey(name, down); };
    h.tilt = [e](std::optional<eng::Vec3> v) { e->GetInput().SetAccelerationOverride(v); };
    h.screenshot = [e](const std::string& path, std::string& error) {
        if (!e->GetRenderer().Screenshot(path, &error)) return false;
        if (!e->GetRenderer().Headless())
            e->Step(); // a window saves its picture at the end of the next frame
        return true;
    };
    h.textOf = [](eng::GameObject* go) -> std::optional<std::string> {
        if (auto* t = go->GetComponent<eng::Text>()) return t->GetText();
        if (auto* t = go->GetComponent<eng::TextMesh>()) return t->Text();
        return std::nullopt;
    };
    h.pref = [e](const std::string& key) -> std::optional<std::string> {
        eng::Store& store = e->GetStore();
        if (!store.Has(key)) return std::nullopt;
        const std::string none = "\x01";
        std::string s = store.GetString(key, none);
        // Getting the marker back from GetString means no string was read, so the key is read as
        // an integer and printed: 7 becomes "7".
        return s != none ? s : std::to_string(store.GetInt(key, 0));
    };
    h.screenPointOf = [](eng::GameObject* go) -> std::optional<eng::Vec2> {
        if (auto* rect = go->GetComponent<eng::RectTransform>()) {
            eng::Vec3 c[4];
            rect->GetWorldCorners(c);
            // Opposite corners average to the centre: (100, 40) and (300, 80) give (200, 60). The
            // corners serve as screen coordinates directly, with no camera involved.
            return eng::Vec2{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        }
        eng::Camera* cam = CameraFor(go->Layer());
        if (!cam) return std::nullopt;
        // With a collider, the point aimed at is its offset carried through the object's
        // transform, not the object's own position.
        if (auto* col = go->GetComponent<eng::Collider2D>())
            return cam->WorldToScreenPoint({go->GetTransform().TransformPoint(col->offset), 0});
        return cam->WorldToScreenPoint(go->GetTransform().Position());
    };
    // Unlike screenPointOf, this conversion and the next use the main camera whatever layer the
    // point came from.
    h.worldToScreen = [](eng::Vec3 w) -> std::optional<eng::Vec2> {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) return std::nullopt;
        return cam->WorldToScreenPoint(w);
    };
    h.screenToWorld = [](eng::Vec2 s) -> std::optional<eng::Vec3> {
        eng::Camera* cam = eng::Camera::Main();
        if (!cam) return std::nullopt;
        return cam->ScreenToWorldPoint(s);
    };
#ifdef VR_HAS_GAME
    RegisterGameVerbs(runner);
    RegisterHelpVerbs(runner);
    RegisterHintVerbs(runner);
#endif
}

} // namespace vr
