/*
 * Follows a press and drag made with an inventory item: PressAt shows the loupe, and DragTo
 * brightens a light as it nears requiredPoint and ignites the TNT when it is close enough.
 * Callbacks then take over: a delayed call leads to OnFireComplete, which starts the blast, and
 * the end of the blast's growth leads to OnExploded, which swaps the planks and opens the room.
 * Start must run first, as it builds both callbacks. Update separately keeps a glint in step with
 * the selected item.
 */
#include "game/rooms/room021/Level021Light.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

namespace vr {

void Level021Light::Register(eng::Registry& r) {
    r.Add<Level021Light>("Level021Light")
        .Field("controller", &Level021Light::controller)
        .Field("loupeView", &Level021Light::loupeView)
        .Field("tntViewFire", &Level021Light::tntViewFire)
        .Field("explosion", &Level021Light::explosion)
        .Field("tntView", &Level021Light::tntView)
        .Field("planks01", &Level021Light::planks01)
        .Field("planks02", &Level021Light::planks02)
        .Field("brokenPlanks01", &Level021Light::brokenPlanks01)
        .Field("brokenPlanks02", &Level021Light::brokenPlanks02)
        .Field("house", &Level021Light::house)
        .Field("readyGlint", &Level021Light::readyGlint)
        .Field("focusedLight", &Level021Light::focusedLight)
        .Field("requiredPoint", &Level021Light::requiredPoint)
        .Field("targetEntity", &Level021Light::targetEntity)
        .Field("explodeSound", &Level021Light::explodeSound)
        .Field("fireSound", &Level021Light::fireSound)
        .Method("OnFireComplete", &Level021Light::OnFireComplete)
        .Method("OnExploded", &Level021Light::OnExploded);
}

void Level021Light::Start() {
    if (eng::GameObject* gm = GetScene().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
    audioManager = GetScene().FindObjectOfType<AudioManager>();
    // PressAt and DragTo take x and y from the pointer but reuse this z, so the loupe keeps its
    // starting depth.
    if (loupeView) initialPosition = loupeView->GetTransform().Position();
    eng::Ref<Level021Light> self(this);
    onFireComplete = [self] {
        if (self) self->OnFireComplete();
    };
    onExploded = [self] {
        if (self) self->OnExploded();
    };
}

void Level021Light::Update() {
    if (!readyGlint) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    ShowGlint(cell && targetEntity && cell->GetEntity() == targetEntity.Get());
}

void Level021Light::OnPointerDown(eng::PointerEventData& e) {
    PressAt(ScreenToWorld(e.position));
}

void Level021Light::OnDrag(eng::PointerEventData& e) {
    DragTo(ScreenToWorld(e.position));
}

void Level021Light::OnPointerUp(eng::PointerEventData&) {
    Release();
}

void Level021Light::PressAt(eng::Vec3 world) {
    if (_lit) return;
    InventoryController* inventory = gameManager ? gameManager->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    if (!cell || !cell->GetEntity()) return;
    // DragTo goes by this flag, not by whether the loupe is visible, so the selection made at the
    // press holds for the whole drag.
    loupeSelected = targetEntity && cell->GetEntity() == targetEntity.Get();
    // Release hides the loupe without touching the light, so brightness left from the previous
    // drag is cleared here.
    SetFocus(0);
    if (!loupeView) return;
    loupeView->GetTransform().SetPosition({world.x, world.y, initialPosition.z});
    loupeView->SetActive(true);
}

void Level021Light::DragTo(eng::Vec3 world) {
    if (!loupeSelected || _lit || !loupeView) return;
    targetPosition = {world.x, world.y, initialPosition.z};
    loupeView->GetTransform().SetPosition(targetPosition);
    if (!requiredPoint) return;
    const eng::Vec3 tip = requiredPoint->GetTransform().Position();
    // Distance is measured in x and y only, so the loupe's depth has no effect on the focus.
    const float d = std::hypot(tip.x - targetPosition.x, tip.y - targetPosition.y);
    if (d >= FOCUS_RADIUS) {
        SetFocus(0);
        return;
    }
    // Brightness falls in a straight line from 1 on the point to 0 at FOCUS_RADIUS; a quarter of
    // the radius away gives 0.75. The return above keeps the value over 0. Ignition therefore
    // needs a distance of at most (1 - IGNITE_ALPHA) times the radius.
    const float a = 1 - d / FOCUS_RADIUS;
    SetFocus(a);
    if (a < IGNITE_ALPHA) return;

    // From here PressAt and DragTo return early, so moving on with the pointer still down cannot
    // light the fire twice or start a second delayed call.
    _lit = true;
    if (tntViewFire) tntViewFire->SetActive(true);
    if (auto* spot = GetComponent<eng::Collider2D>()) spot->SetEnabled(false);
    loupeSelected = false;
    loupeView->SetActive(false);
    ShowGlint(false);
    if (audioManager) audioManager->PlaySound(fireSound);
    // The delayed call owns a copy of the callback, and the callback tests its Ref before use, so
    // neither reaches for this object directly.
    std::function<void()> done = onFireComplete;
    eng::Tween::DelayedCall(FIRE_SECONDS, [done] {
        if (done) done();
    });
}

void Level021Light::Release() {
    loupeSelected = false;
    if (loupeView) loupeView->SetActive(false);
}

void Level021Light::OnFireComplete() {
    // The method is also registered by name, so it can be called from outside the delayed call;
    // the flag keeps the blast to a single run.
    if (_exploded) return;
    _exploded = true;
    if (tntViewFire) tntViewFire->SetActive(false);
    if (tntView) tntView->SetActive(false);
    if (audioManager) audioManager->PlaySound(explodeSound);
    // With no explosion object there is no tween to wait for, so the aftermath runs at once and
    // the exit can still open.
    if (!explosion) {
        OnExploded();
        return;
    }
    explosion->SetActive(true);
    if (auto* animator = explosion->GetComponent<eng::Animator>()) animator->SetTrigger("Blowup");
    eng::Transform& t = explosion->GetTransform();
    std::function<void()> exploded = onExploded;
    // OnExploded hangs on the end of the growth, not on the shrink or the fade, which run on
    // delays of their own. The planks are thus swapped when the blast reaches its full scale.
    eng::tw::Scale(t, eng::Vec3{BLAST_SCALE, BLAST_SCALE, 1}, BLAST_GROW_SECONDS).OnComplete([exploded] {
        if (exploded) exploded();
    });
    eng::tw::Scale(t, eng::Vec3{0, 0, 1}, BLAST_SHRINK_SECONDS).SetDelay(BLAST_SHRINK_DELAY);
    if (auto* sprite = explosion->GetComponent<eng::SpriteRenderer>())
        eng::tw::Fade(*sprite, 0, BLAST_FADE_SECONDS).SetDelay(BLAST_FADE_DELAY);
}

void Level021Light::OnExploded() {
    if (house) {
        eng::Transform& t = house->GetTransform();
        // The house is pushed aside in one step and then springs back to local x 0, with
        // OutElastic swinging past the target before it settles. Local y is set to 0 and z to
        // JOLT_Z, and both stay there, so the house is expected to rest at those values.
        t.SetLocalPosition({JOLT_X, 0, JOLT_Z});
        eng::tw::LocalMoveX(t, 0, JOLT_SECONDS).SetEase(eng::Ease::OutElastic);
    }
    for (eng::GameObject* piece : {planks01.Get(), planks02.Get()})
        if (piece) piece->SetActive(false);
    for (eng::GameObject* piece : {brokenPlanks01.Get(), brokenPlanks02.Get()})
        if (piece) piece->SetActive(true);
    if (controller) controller->OpenRoom();
}

void Level021Light::SetFocus(float alpha) {
    if (focusedLight) focusedLight->SetColor({1, 1, 1, alpha});
}

void Level021Light::ShowGlint(bool on) {
    // Ignition does not empty the inventory cell, so Update can go on asking for the glint while
    // the item stays selected; _lit overrules it.
    on = on && !_lit;
    // Update calls this repeatedly, so SetActive is called only when the state really changes.
    if (readyGlint && readyGlint->ActiveSelf() != on) readyGlint->SetActive(on);
}

} // namespace vr
