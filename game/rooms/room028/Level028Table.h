#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

/// Room 28's table in front of the exit: takes the bucket, then the garbage into it, then the matches.
class Level028Table : public eng::Component, public eng::IPointerClickHandler {
public:
    eng::Ref<Entity> bucketEntity;
    eng::Ref<Entity> garbageEntity;
    eng::Ref<Entity> matchesEntity;
    /// The bucket, the garbage and the match shown on the table; each has the trigger named below.
    eng::Ref<eng::Animator> bucketAnimator;
    eng::Ref<eng::Animator> garbageAnimator;
    eng::Ref<eng::Animator> matchesAnimator;
    eng::Ref<GameManager> gameManager;
    bool bucketPlaced = false;
    bool garbagePlaced = false;

    static void Register(eng::Registry& r);

    void Start() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Takes the selected item if it is the next one the table needs; anything else stays in the bar.
    void Use();
    /// True once the matches have been used on the table.
    bool IsLit() const { return _lit; }

private:
    bool _lit = false;
};

} // namespace vr
