#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 26's guard in front of the exit: given the drugged coffee he drinks it, nods off and lets his key
/// card be taken.
class Level026Hitman : public eng::Component, public eng::IPointerClickHandler {
public:
    /// How long after the cup reaches his lips the gulp is heard.
    static constexpr float DRINK_SOUND_DELAY = 0.2f;

    eng::Ref<eng::GameObject> z;
    eng::Ref<eng::GameObject> card;
    eng::Ref<Entity> requiredEntity;
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> drinkSound;
    std::shared_ptr<eng::AudioClip> windSound;
    eng::Ref<AudioManager> audioManager;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Gives the guard the selected item: only the drugged coffee is drunk; anything else does nothing.
    void GiveDrink();
    /// He has fallen asleep (called by his drinking animation): the sleep sign and the key card show.
    void ShowZ();

private:
    bool _drunk = false;
};

} // namespace vr
