#pragma once
#include "game/rooms/RoomComponent.h"

#include <functional>

namespace vr {

class Level018Lock;

/// Room 18's plunger: once the lock carries the detonator and the TNT, pushing it down blows the lock off the
/// exit.
class Level018Detonator : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The handle's local y when pushed down, and how long the push takes.
    static constexpr float HANDLE_DOWN_Y = 0.567f;
    static constexpr float PUSH_SECONDS = 1;
    /// The jolt of the blast: where the house is thrown to (local x) and how long it takes to settle.
    static constexpr float JOLT_X = 0.2f;
    static constexpr float JOLT_SECONDS = 1;
    /// When the intact pieces give way to the wrecked ones, and how long the swap takes.
    static constexpr float SWAP_DELAY = 1;
    static constexpr float SWAP_SECONDS = 0.2f;
    /// When the blast itself shows, and when it is heard.
    static constexpr float BLOWUP_DELAY = 0.9f;
    static constexpr float EXPLODE_SOUND_DELAY = 1;

    eng::Ref<Level018Lock> doorLock;
    eng::Ref<eng::GameObject> handler;
    eng::Ref<eng::GameObject> wireBefore;
    eng::Ref<eng::GameObject> wireAfter;
    eng::Ref<eng::GameObject> tnt01;
    eng::Ref<eng::GameObject> tnt02;
    eng::Ref<eng::GameObject> lockBefore;
    eng::Ref<eng::GameObject> lockAfter;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::GameObject> house;
    eng::Ref<LevelController> controller;
    eng::Ref<GameManager> gameManager;
    std::function<void()> onExplode;
    std::function<void()> onBeforeExplode;
    std::shared_ptr<eng::AudioClip> explodeSound;
    std::shared_ptr<eng::AudioClip> activateSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Pushes the plunger down and sets the blast going; ignored until the lock is ready, and after the
    /// blast.
    void Activate();
    /// The handle is down: the house jolts.
    void OnBeforeExplode();
    /// The blast has cleared: the intact pieces are gone and the exit opens.
    void OnExplode();

private:
    bool _fired = false;
};

} // namespace vr
