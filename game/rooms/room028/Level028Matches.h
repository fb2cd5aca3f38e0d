#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

/// Room 28's match over the bucket: its flame lights the garbage; 3 s of smoke later the alarm goes off and
/// the table slides away from the exit, which then opens.
class Level028Matches : public eng::Component {
public:
    /// Seconds the garbage burns before the alarm.
    static constexpr float ALARM_DELAY = 3;
    /// Seconds from the match to the fire's roar.
    static constexpr float FIRE_SOUND_DELAY = 0.5f;
    /// Where the table slides to (local x) and how long it takes.
    static constexpr float TABLE_X = -2.2f;
    static constexpr float TABLE_SECONDS = 1;

    eng::Ref<LevelController> levelController;
    /// The flames in the bucket, the alarm lamp and the table, hidden, dark and in front of the exit at
    /// first.
    eng::Ref<eng::GameObject> fire;
    eng::Ref<eng::GameObject> warning;
    eng::Ref<eng::GameObject> table;
    /// Runs once the table has slid aside; bound at start to opening the exit.
    std::function<void()> onTableMoved;
    bool timeActive = false;
    float timer = 0;
    eng::Ref<AudioManager> audioManager;
    std::shared_ptr<eng::AudioClip> matchesSound;
    std::shared_ptr<eng::AudioClip> fireSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void Update() override;

    /// Called by the match's animation as it touches the garbage: the fire starts and the alarm's timer runs.
    void OnUsed();
    /// Adds `dt` seconds to the running timer; at 3 s the alarm goes off and the table slides aside.
    void Tick(float dt);

private:
    void RaiseAlarm();

    bool _used = false;
};

} // namespace vr
