#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 32's wire fence before the exit: the wire cutters cut a round hole in it, and through the hole the
/// exit opens.
class Level032Fence : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> cuttersEntity;
    eng::Ref<eng::Animator> fenceAnimator;
    eng::Ref<LevelController> controller;
    std::shared_ptr<eng::AudioClip> cutSound;
    std::shared_ptr<eng::AudioClip> fenceSound;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;
    /// One snip of the cutters going round the hole.
    void PlayCutSound();
    /// The cut-out piece of mesh dropping to the floor.
    void PlayFenceSound();
    /// The hole is through: the fence takes no more taps and the exit opens.
    void OpenRoom();

    bool IsCutting() const { return _cutting; }

private:
    eng::Ref<GameManager> _gameManager;
    eng::Ref<AudioManager> _audioManager;
    bool _cutting = false;
};

} // namespace vr
