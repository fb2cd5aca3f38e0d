/*
 * Decides when a stopped roller counts as seated and when the exit may open. A lever tapped off
 * calls CheckCombination, which compares the roller with its holder, disables the lever and slides
 * the roller home; the end of that slide calls OpenRoom, which goes through once both levers are
 * disabled. The levers' enabled state is therefore the record of progress. PlaceLeftRoller and
 * PlaceRightRoller lead to the same check after first moving the roller to its holder's height.
 */
#include "game/rooms/room019/Level019Controller.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Shortcuts.h"
#include "game/rooms/room019/Level019Lever.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

namespace vr {

void Level019Controller::Register(eng::Registry& r) {
    r.Add<Level019Controller>("Level019Controller")
        .Field("holderLeft", &Level019Controller::holderLeft)
        .Field("rollerLeft", &Level019Controller::rollerLeft)
        .Field("holderRight", &Level019Controller::holderRight)
        .Field("rollerRight", &Level019Controller::rollerRight)
        .Field("leverLeft", &Level019Controller::leverLeft)
        .Field("leverRight", &Level019Controller::leverRight)
        .Method("OpenRoom", &Level019Controller::OpenRoom)
        .Method("PlaceLeftRoller", &Level019Controller::PlaceLeftRoller)
        .Method("PlaceRightRoller", &Level019Controller::PlaceRightRoller);
}

void Level019Controller::Start() {
    _levelController = GetComponent<LevelController>();
}

bool Level019Controller::IsLocked(const Level019Lever& lever) {
    return !lever.Enabled();
}

void Level019Controller::CheckCombination(Level019Lever& lever) {
    eng::GameObject* roller = nullptr;
    eng::GameObject* holder = nullptr;
    if (&lever == leverLeft.Get()) {
        roller = rollerLeft.Get();
        holder = holderLeft.Get();
    } else if (&lever == leverRight.Get()) {
        roller = rollerRight.Get();
        holder = holderRight.Get();
    }
    // A locked pillar is done; a roller still running would be caught in its holder and bounce there.
    if (!roller || !holder || IsLocked(lever) || lever.on) return;
    eng::Vec3 at = roller->GetTransform().Position();
    eng::Vec3 target = holder->GetTransform().Position();
    // Each axis is tested by itself, so the zone is a square: offsets of 0.9 in x and 0.9 in y
    // pass, while exactly 1.0 in either one fails.
    if (std::fabs(at.x - target.x) >= REACH || std::fabs(at.y - target.y) >= REACH) return;
    // Locking comes before the slide, because Toggle ignores a disabled lever and a tap can then
    // no longer restart the roller while it moves into place.
    lever.SetEnabled(false);
    if (auto* collider = lever.GetComponent<eng::Collider2D>()) collider->SetEnabled(false);
    eng::Ref<Level019Controller> self(this);
    eng::tw::MoveY(roller->GetTransform(), target.y, PLACE_TIME).OnComplete([self] {
        if (self) self->OpenRoom();
    });
}

void Level019Controller::OpenRoom() {
    // The first pillar to finish normally stops here, as the other lever is still enabled. If both
    // levers lock before either slide ends, the first slide to end opens the room and _opened
    // absorbs the second call.
    if (_opened || !leverLeft || !leverRight || !IsLocked(*leverLeft) || !IsLocked(*leverRight)) return;
    _opened = true;
    if (_levelController) _levelController->OpenRoom();
}

void Level019Controller::PlaceLeftRoller() {
    Place(leverLeft, rollerLeft, holderLeft);
}

void Level019Controller::PlaceRightRoller() {
    Place(leverRight, rollerRight, holderRight);
}

void Level019Controller::Place(const eng::Ref<Level019Lever>& lever, const eng::Ref<eng::GameObject>& roller,
                               const eng::Ref<eng::GameObject>& holder) {
    // A running roller is not caught (its lever must be off first), and a seated one stays put.
    if (!lever || !roller || !holder || lever->on || IsLocked(*lever)) return;
    eng::Ref<Level019Controller> self(this);
    eng::Ref<Level019Lever> placed = lever;
    eng::tw::MoveY(roller->GetTransform(), holder->GetTransform().Position().y, PLACE_TIME)
        .OnComplete([self, placed] {
            // The heights match by now, so x is what can still put the roller out of reach. On
            // success the lever locks and a second slide to the same height leads to OpenRoom; a
            // lever switched on in the meantime makes the check refuse.
            if (self && placed) self->CheckCombination(*placed);
        });
}

} // namespace vr
