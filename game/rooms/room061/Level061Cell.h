#pragma once
#include "game/rooms/RoomComponent.h"
#include "game/rooms/room061/Level061Controller.h"

namespace vr {

/// One cell of room 61's chain: it holds a positive token, a negative one or nothing, wants one of those, and
/// knows its neighbours along the chain.
class Level061Cell : public eng::Component, public eng::IPointerClickHandler {
public:
    using CellValue = Level061Controller::CellValue;
    using CellState = Level061Controller::CellState;

    /// The picked token shrinks to this and springs back to full size, over and over.
    static constexpr float PULSE_SCALE = 0.6f;
    static constexpr float PULSE_SECONDS = 0.6f;

    eng::Ref<Level061Controller> controller;
    CellValue currentValue = CellValue::NONE;
    CellValue requiredValue = CellValue::NONE;
    CellState state = CellState::NORMAL;
    eng::Ref<Level061Cell> previousCell;
    eng::Ref<Level061Cell> nextCell;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    static void Register(eng::Registry& r);

    void Awake() override;
    void OnPointerClick(eng::PointerEventData& e) override;

    /// Holds `value` and shows its token (no picture for none).
    void ChangeValue(CellValue value);
    /// Pulses while picked; back at rest, stops and returns to full size.
    void ChangeState(CellState value);
    /// The cell holds what it wants.
    bool Valid() const { return currentValue == requiredValue; }
};

} // namespace vr
