#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 69's chained exit: the welding tool heats the padlock until it glows, and the hammer then knocks the
/// hot lock and its chain away and the exit opens.
class Level069Controller : public eng::Component {
public:
    /// The padlock as it hangs on the chain, and the glowing one over it (transparent at first).
    eng::Ref<eng::SpriteRenderer> lockRenderer;
    eng::Ref<eng::SpriteRenderer> hotLockRenderer;
    /// The chain across the exit's leaves.
    eng::Ref<eng::SpriteRenderer> chainRenderer;
    eng::Ref<Entity> hammerEntity;
    eng::Ref<Entity> weldingToolEntity;
    /// Set once the padlock has glowed up fully; only then does the hammer break it.
    bool lockFired = false;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> weldingSound;
    std::shared_ptr<eng::AudioClip> hitSound;

    /// How long the padlock takes to glow up, and the hot lock and the chain to fade away.
    static constexpr float HEAT_SECONDS = 1;
    static constexpr float BREAK_SECONDS = 1;

    static void Register(eng::Registry& r);

    void Start() override;

    /// A tap on the padlock: the welding tool heats it, the hammer breaks it once it is hot; anything else
    /// does nothing.
    void OnLockTap();

    /// True from the blow that breaks the padlock (the lock then ignores every tap).
    bool Solved() const { return _solved; }
    /// True from the welding tool's use on the padlock.
    bool Heating() const { return _heating; }

private:
    void HeatLock(Cell& cell);
    void BreakLock();
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);

    eng::Ref<eng::Collider2D> _lockCollider;
    bool _heating = false;
    bool _solved = false;
};

} // namespace vr
