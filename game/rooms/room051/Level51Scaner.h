#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 51's card scanner beside the exit: the key card from the safe, held to it, opens the exit once.
class Level51Scaner : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> requiredEntity;
    eng::Ref<LevelController> levelController;
    /// The shell whose inventory is asked for the selected item; found at start on "GameManager".
    eng::Ref<GameManager> gameManager;
    std::shared_ptr<eng::AudioClip> sound;
    /// The scanner's green lamp, shown once the card has been taken.
    eng::Ref<eng::GameObject> lightOn;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Whether the card has been taken and the exit opened.
    bool Accepted() const { return _accepted; }

private:
    bool _accepted = false;
};

} // namespace vr
