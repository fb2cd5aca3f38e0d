/*
 * Runs a single card of the memory game: its two-part turn, its picture and its final shake. Flip
 * narrows the card to nothing, OnMiddleState swaps the side while it is too thin to see, and
 * OnFlipped reports a card now face up to the panel. The panel answers with Fix for a match or
 * another Flip for a mismatch. The card's own turning and fixed flags guard each turn, beside the
 * lock shared through the panel.
 */
#include "game/rooms/room033/Level033Cell.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/rooms/room033/Level033MiniController.h"

#include <utility>
#include <vector>

namespace vr {

namespace {

/// The curve of a fixed card's shake: in to the shrunk picture, out past its size, and back to rest.
const eng::AnimationCurve& Level033CellShakeCurve() {
    // Easing from scale 1 towards FIX_SCALE 0.5, the value 1 gives 0.5, -0.4 gives 1.2 and the
    // closing 0 brings the picture back to 1.
    static const eng::AnimationCurve curve(
        std::vector<std::pair<float, float>>{{0.f, 0.f}, {0.3f, 1.f}, {0.65f, -0.4f}, {1.f, 0.f}});
    return curve;
}

} // namespace

void Level033Cell::Register(eng::Registry& r) {
    r.Add<Level033Cell>("Level033Cell")
        .Field("icon", &Level033Cell::icon)
        .Field("controller", &Level033Cell::controller)
        .Field("faceSide", &Level033Cell::faceSide)
        .Field("cellFixed", &Level033Cell::cellFixed)
        .Field("facePicture", &Level033Cell::facePicture)
        .Field("backPicture", &Level033Cell::backPicture);
}

void Level033Cell::Awake() {
    eng::Ref<Level033Cell> self(this);
    onMiddleState = [self] {
        if (self) self->OnMiddleState();
    };
    onFlipped = [self] {
        if (self) self->OnFlipped();
    };
    onFixed = [self] {
        if (self) self->OnFixed();
    };
    ShowSide();
}

void Level033Cell::OnPointerClick(eng::PointerEventData&) {
    if (!controller || controller->IsLocked() || faceSide || cellFixed || _turning) return;
    Flip(0);
}

const std::shared_ptr<eng::Picture>& Level033Cell::GetIconSprite() const {
    // A static empty pointer, because the function returns a reference that must outlive the call.
    static const std::shared_ptr<eng::Picture> none;
    const eng::SpriteRenderer* sprite = icon ? icon->GetComponent<eng::SpriteRenderer>() : nullptr;
    return sprite ? sprite->GetPicture() : none;
}

void Level033Cell::Flip(float delay) {
    // The panel's lock is not tested here, since the panel itself turns cards while it is locked.
    if (cellFixed || _turning) return;
    // Set before the delay runs, so a card waiting to turn back already refuses taps and counts as
    // turning.
    _turning = true;
    if (controller) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(controller->openCellSound);
        controller->Lock();
    }
    eng::tw::ScaleX(GetTransform(), 0, TURN_SECONDS).SetDelay(delay).OnComplete(onMiddleState);
}

void Level033Cell::OnMiddleState() {
    faceSide = !faceSide;
    ShowSide();
    eng::tw::ScaleX(GetTransform(), 1, TURN_SECONDS).OnComplete(onFlipped);
}

void Level033Cell::OnFlipped() {
    // Must come before OpenCell: on a mismatch the panel calls Flip on this same card, which would
    // refuse while the flag was still set.
    _turning = false;
    if (!controller) return;
    if (faceSide) controller->OpenCell(this);
    controller->Unlock();
}

void Level033Cell::Fix() {
    cellFixed = true;
    if (controller) controller->Unlock();
    if (!icon) {
        OnFixed();
        return;
    }
    eng::tw::Scale(icon->GetTransform(), eng::Vec3{FIX_SCALE, FIX_SCALE, 1}, FIX_SECONDS)
        .SetEase(Level033CellShakeCurve().AsEase())
        .OnComplete(onFixed);
}

void Level033Cell::OnFixed() {
    if (controller) controller->CheckCombination();
}

void Level033Cell::ShowSide() {
    if (icon) icon->SetActive(faceSide);
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    const std::shared_ptr<eng::Picture>& side = faceSide ? facePicture : backPicture;
    if (sprite && side) sprite->SetPicture(side);
}

} // namespace vr
