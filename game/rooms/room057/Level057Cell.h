#pragma once
#include "game/rooms/RoomComponent.h"
#include "game/rooms/room057/Level057Controller.h"

namespace vr {

/// One cell of room 57's board: a tap on an empty one places the player's cross.
class Level057Cell : public eng::Component, public eng::IPointerClickHandler {
public:
    using CellType = Level057Controller::CellType;

    CellType type = CellType::NONE;
    eng::Ref<Level057Controller> controller;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    std::shared_ptr<eng::AudioClip> sound;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Shows the mark, fading it in, and checks the board for a line.
    void ChangeType(CellType targetType) { ChangeType(targetType, true); }
    /// Shows the mark, fading it in; with `check`, the board looks for a line.
    void ChangeType(CellType targetType, bool check);
};

} // namespace vr
