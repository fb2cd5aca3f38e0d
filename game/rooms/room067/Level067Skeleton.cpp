/*
 * Compares each swipe with a fixed sequence of directions and answers it with an animation
 * trigger, a sound and a refreshed row of marks. A press only stores its position; the release
 * does the work, measuring the way from that point. A release that gets through sets `locked`, and
 * later ones are dropped until Unlock clears it. The last match leaves the component deaf until
 * CompleteLevel opens the room and switches the object off.
 */
#include "game/rooms/room067/Level067Skeleton.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "game/audio/AudioManager.h"
#include "game/shell/room/LevelController.h"

#include <cmath>

namespace vr {

// Defeated compares `hitIndex` with the size of this list, so adding or removing an entry changes
// how many strikes are needed.
Level067Skeleton::Level067Skeleton()
    : hits{HitDirection::LEFT, HitDirection::DOWN,  HitDirection::LEFT, HitDirection::RIGHT,
           HitDirection::UP,   HitDirection::RIGHT, HitDirection::DOWN} {}

void Level067Skeleton::Register(eng::Registry& r) {
    r.Add<Level067Skeleton>("Level067Skeleton")
        .Field("animator", &Level067Skeleton::animator)
        .Field("controller", &Level067Skeleton::controller)
        .Field("hitSound", &Level067Skeleton::hitSound)
        .Field("attackSound", &Level067Skeleton::attackSound)
        .Field("dieSound", &Level067Skeleton::dieSound)
        .Field("marks", &Level067Skeleton::marks)
        .Method("Unlock", &Level067Skeleton::Unlock)
        .Method("CompleteLevel", &Level067Skeleton::CompleteLevel);
}

void Level067Skeleton::OnPointerDown(eng::PointerEventData& e) {
    tapPosition = e.position;
}

void Level067Skeleton::OnPointerUp(eng::PointerEventData& e) {
    Release(e.position);
}

// Splits the circle into four sectors of 90 degrees. A swipe from (100, 100) to (160, 130) gives d
// = (60, 30) and about 26.6 degrees, so RIGHT. LEFT is the fallthrough because its sector
// straddles the jump of atan2 from 180 to -180.
Level067Skeleton::HitDirection Level067Skeleton::DirectionOf(eng::Vec2 from, eng::Vec2 to) {
    eng::Vec2 d = to - from;
    float phi = std::atan2(d.y, d.x) * 180.0f / 3.14159265358979f;
    if (phi >= -135.0f && phi < -45.0f) return HitDirection::DOWN;
    if (phi >= -45.0f && phi < 45.0f) return HitDirection::RIGHT;
    if (phi >= 45.0f && phi < 135.0f) return HitDirection::UP;
    return HitDirection::LEFT;
}

void Level067Skeleton::Release(eng::Vec2 screen) {
    // Once the last strike has landed the skeleton is dying: nothing more reaches it, so the combination can
    // never run past its end and the death plays once.
    if (locked || Defeated() || _completed) return;
    // Set before the branches, so a tap and a blocked swipe wait for Unlock just as a landed
    // strike does.
    locked = true;
    if ((screen - tapPosition).Length() < TAP_DISTANCE) {
        Trigger("Attack");
        Play(attackSound);
        return;
    }
    HitDirection direction = DirectionOf(tapPosition, screen);
    if (direction == hits[size_t(hitIndex)]) {
        ++hitIndex;
        ShowMarks();
        if (!Defeated()) {
            Trigger("Hit");
            Play(hitSound);
        } else {
            Trigger("Die");
            Play(dieSound);
        }
        return;
    }
    // The wrong swipe is not counted as a new first strike: LEFT followed by LEFT leaves the index
    // at 0, not 1.
    hitIndex = 0;
    ShowMarks();
    switch (direction) {
    case HitDirection::LEFT:
        Trigger("BlockLeft");
        break;
    case HitDirection::RIGHT:
        Trigger("BlockRight");
        break;
    case HitDirection::UP:
        Trigger("BlockTop");
        break;
    case HitDirection::DOWN:
        Trigger("BlockBottom");
        break;
    }
    Play(attackSound);
}

void Level067Skeleton::Unlock() {
    // The death's own clip may pass through a reaction's end; the dying skeleton stays deaf all the same.
    if (Defeated()) return;
    locked = false;
}

void Level067Skeleton::CompleteLevel() {
    if (_completed || !Defeated()) return;
    _completed = true;
    if (controller) controller->OpenRoom();
    GetGameObject().SetActive(false);
}

void Level067Skeleton::ShowMarks() {
    // With `hitIndex` at 2, marks 0 and 1 are on and the rest off; at 0 the whole row goes dark.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marks[i]->SetActive(int(i) < hitIndex);
}

void Level067Skeleton::Trigger(const char* name) {
    eng::Animator* a = animator ? animator.Get() : GetComponent<eng::Animator>();
    if (a) a->SetTrigger(name);
}

void Level067Skeleton::Play(const std::shared_ptr<eng::AudioClip>& clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(clip);
}

} // namespace vr
