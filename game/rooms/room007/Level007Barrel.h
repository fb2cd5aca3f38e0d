#pragma once
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

#include <memory>

namespace eng {
class Registry;
class AudioClip;
class Picture;
} // namespace eng

namespace vr {

class AudioManager;
class Entity;
class GameManager;

/// Room 7's barrel on the lower level: the hammer smashes it and the lever inside drops out.
class Level007Barrel : public eng::Component, public eng::IPointerClickHandler {
public:
    /// The barrel's picture once it is smashed.
    std::shared_ptr<eng::Picture> brokenSprite;
    /// The hammer.
    eng::Ref<Entity> requiredEntity;
    /// The lever item inside, hidden until the barrel breaks.
    eng::Ref<eng::GameObject> lever;
    std::shared_ptr<eng::AudioClip> breakBarrelSound;
    eng::Ref<GameManager> gameManager;
    eng::Ref<AudioManager> audioManager;

    /// Seconds from the tap to the blow that shakes the scene.
    static constexpr float BLOW_DELAY = 1;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// The tap: with the hammer selected, swings it at the barrel.
    void Use();
    /// The blow lands, from the breaking animation: the smashed barrel, the lever, the crash.
    void ChangeView();
};

} // namespace vr
