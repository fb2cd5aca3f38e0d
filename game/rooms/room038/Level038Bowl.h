#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level038Bridge;

/// Room 38's thrown ball: where its flight meets a chain, the chain breaks.
class Level038Bowl : public eng::Component {
public:
    eng::Ref<eng::GameObject> rightChain;
    eng::Ref<eng::GameObject> rightEffect;
    eng::Ref<eng::GameObject> leftChain;
    eng::Ref<eng::GameObject> leftEffect;
    eng::Ref<Level038Bridge> bridgeController;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    /// The ball hits the right chain: the chain breaks and lets go of its end of the bridge.
    void HitRight();
    /// The ball hits the left chain: the chain breaks and lets go of its end of the bridge.
    void HitLeft();

private:
    static constexpr float CHAIN_FADE_SECONDS = 0.5f;

    void Hit(eng::GameObject* chain, eng::GameObject* effect);
};

} // namespace vr
