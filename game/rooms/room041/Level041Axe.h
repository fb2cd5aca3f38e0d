#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level041Controller;

/// Room 41's swinging axe: where its blow lands, the plank splits and falls.
class Level041Axe : public eng::Component {
public:
    eng::Ref<Level041Controller> controller;
    eng::Ref<eng::Animator> plank01Animator;
    eng::Ref<eng::Animator> plank02Animator;
    std::shared_ptr<eng::AudioClip> hitSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    /// The blow lands on the first plank: it splits and falls.
    void DestroyPlank01();
    /// The blow lands on the second plank: it splits and falls.
    void DestroyPlank02();
    bool IsPlankDestroyed(int index) const { return index == 1 ? _plank01Destroyed : _plank02Destroyed; }

private:
    void DestroyPlank(eng::Animator* plank, bool& destroyed);

    bool _plank01Destroyed = false;
    bool _plank02Destroyed = false;
};

} // namespace vr
