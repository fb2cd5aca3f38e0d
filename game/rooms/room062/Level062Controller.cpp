/*
 * The item selected in the inventory decides what a tap on the hole does, while floorBroken and
 * clothPlaced keep the steps in order: hammer, cloth, then paint. Paint on the whole floor only
 * sends the robot to clean, and over the bare hole only its sound is heard. With both flags set it
 * ends the puzzle: the robot falls, the cloth fades out, and the end of that fade opens the exit.
 * The delayed steps hold Refs and test them again before use.
 */
#include "game/rooms/room062/Level062Controller.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/Cell.h"
#include "game/interaction/Entity.h"
#include "game/interaction/InventoryController.h"
#include "game/shell/GameManager.h"
#include "game/shell/room/LevelController.h"

namespace vr {

void Level062Controller::Register(eng::Registry& r) {
    r.Add<Level062Controller>("Level062Controller")
        .Field("controller", &Level062Controller::controller)
        .Field("floorPart00", &Level062Controller::floorPart00)
        .Field("floorPart01", &Level062Controller::floorPart01)
        .Field("floorPart02", &Level062Controller::floorPart02)
        .Field("floorPart03", &Level062Controller::floorPart03)
        .Field("hammerEntity", &Level062Controller::hammerEntity)
        .Field("clothEntity", &Level062Controller::clothEntity)
        .Field("paintEntity", &Level062Controller::paintEntity)
        .Field("botAnimator", &Level062Controller::botAnimator)
        .Field("paint", &Level062Controller::paint)
        .Field("cloth", &Level062Controller::cloth)
        .Field("holeCollider", &Level062Controller::holeCollider)
        .Field("floorBroken", &Level062Controller::floorBroken)
        .Field("clothPlaced", &Level062Controller::clothPlaced)
        .Field("hitSound", &Level062Controller::hitSound)
        .Field("spraySound", &Level062Controller::spraySound)
        .Field("successSound", &Level062Controller::successSound)
        .Method("TapOnHole", &Level062Controller::TapOnHole);
}

void Level062Controller::PlaySound(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}

void Level062Controller::TapOnHole() {
    if (_solved) return;
    GameManager* game = GameManager::Instance();
    // Each link may be missing; the null is passed along, and the tap then ends as if nothing were
    // selected.
    InventoryController* inventory = game ? game->GetInventoryController() : nullptr;
    Cell* cell = inventory ? inventory->FindSelectedCell() : nullptr;
    Entity* item = cell ? cell->GetEntity() : nullptr;
    if (!item) return;
    // Paint is taken at any stage, and SprayPaint sorts out what it does. Unlike the hammer and
    // the cloth it isn't used up, so an early spray costs the player nothing.
    if (item == paintEntity.Get()) {
        SprayPaint();
    } else if (item == hammerEntity.Get() && !floorBroken) {
        BreakFloor(*cell);
    } else if (item == clothEntity.Get() && floorBroken && !clothPlaced) {
        PlaceCloth(*cell);
    }
}

void Level062Controller::SprayPaint() {
    PlaySound(spraySound);
    if (!paint || !holeCollider) return;
    // Copied into locals so that the callbacks can capture these objects without holding the
    // controller.
    eng::Ref<eng::Collider2D> hole = holeCollider;
    eng::Ref<eng::SpriteRenderer> splash = paint;
    eng::Ref<eng::Animator> bot = botAnimator;
    if (!floorBroken) {
        // On the whole floor the robot only wipes the splash away; the hole waits until it has.
        hole->SetEnabled(false);
        // The splash takes 0.5 s to appear, then waits 1 s while the robot cleans and fades for
        // 0.5 s, so the hole refuses taps for about two seconds.
        eng::tw::Fade(*paint, 1, 0.5f).OnComplete([hole, splash, bot] {
            if (bot) bot->SetTrigger("Clean");
            if (!splash) return;
            eng::tw::Fade(*splash, 0, 0.5f).SetDelay(1).OnComplete([hole] {
                if (hole) hole->SetEnabled(true);
            });
        });
        return;
    }
    // Over the open hole with nothing on it the paint would only fall in.
    if (!clothPlaced) return;
    // Set before the tweens start, so TapOnHole turns down further taps during the ending.
    _solved = true;
    hole->SetEnabled(false);
    if (bot) bot->SetTrigger("Fall");
    eng::tw::Fade(*paint, 1, 0.1f).OnComplete([splash] {
        if (splash) eng::tw::Fade(*splash, 0, 0.3f).SetDelay(0.5f);
    });
    eng::Ref<Level062Controller> self(this);
    if (!cloth) return;
    // Starts together with the splash's fade-in: the cloth is gone after 0.8 s, the splash after
    // about 0.9 s, and the exit opens at the earlier of the two.
    eng::tw::Fade(*cloth, 0, 0.3f).SetDelay(0.5f).OnComplete([self] {
        if (!self) return;
        self->PlaySound(self->successSound);
        if (self->controller) self->controller->OpenRoom();
    });
}

void Level062Controller::BreakFloor(Cell& cell) {
    PlaySound(hitSound);
    if (Entity* hammer = hammerEntity.Get()) hammer->Use();
    cell.Clean();
    // Set at the blow, not when the boards land, so the cloth can be laid while they still drop.
    floorBroken = true;
    const eng::Ref<eng::GameObject> parts[4] = {floorPart00, floorPart01, floorPart02, floorPart03};
    // The delays stagger the boards: the first falls at once, the last starts after 0.2 s and
    // lands at 1.2 s. An unset board is skipped.
    for (int i = 0; i < 4; ++i)
        if (parts[i])
            eng::tw::LocalMoveY(parts[i]->GetTransform(), FLOOR_DROP_Y, FLOOR_DROP_SECONDS)
                .SetDelay(FLOOR_DROP_DELAYS[i]);
}

void Level062Controller::PlaceCloth(Cell& cell) {
    if (Entity* item = clothEntity.Get()) item->Use();
    cell.Clean();
    clothPlaced = true;
    if (cloth) eng::tw::Fade(*cloth, 1, 0.5f);
}

} // namespace vr
