#pragma once
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

/// Room 38's drawbridge: held up by two chains, it drops over the pit once both are broken.
class Level038Bridge : public eng::Component {
public:
    eng::Ref<LevelController> controller;
    int chainsLeft = 2;
    std::shared_ptr<eng::AudioClip> creakSound;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    /// One chain has let go; the last one drops the bridge. A chain already let go counts no more.
    void RemoveChain(eng::GameObject* chain);
    bool IsChainRemoved(const eng::GameObject* chain) const;
    /// The bridge creaks as it starts to fall.
    void PlayCreakSound();
    /// The bridge lands across the pit.
    void PlayHitSound();
    /// The bridge lies over the pit: the way to the exit is free.
    void OpenRoom();

private:
    std::vector<const eng::GameObject*> _removedChains;
};

} // namespace vr
