/*
 * A cell settles nothing about the puzzle itself: a click goes to the shared controller, which
 * answers by calling ChangeValue and ChangeState on the cells concerned. Both store the new value
 * before touching the renderer, so the puzzle's state stays right even on a cell that can't draw.
 * The token pictures belong to the controller too.
 */
#include "game/rooms/room061/Level061Cell.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"

namespace vr {

void Level061Cell::Register(eng::Registry& r) {
    const std::vector<std::pair<std::string, CellValue>> values = {
        {"NONE", CellValue::NONE}, {"POSITIVE", CellValue::POSITIVE}, {"NEGATIVE", CellValue::NEGATIVE}};
    r.Add<Level061Cell>("Level061Cell")
        .Field("controller", &Level061Cell::controller)
        .Enum("currentValue", &Level061Cell::currentValue, values)
        .Enum("requiredValue", &Level061Cell::requiredValue, values)
        .Enum("state", &Level061Cell::state, {{"NORMAL", CellState::NORMAL}, {"ACTIVE", CellState::ACTIVE}})
        .Field("previousCell", &Level061Cell::previousCell)
        .Field("nextCell", &Level061Cell::nextCell)
        .Field("spriteRenderer", &Level061Cell::spriteRenderer);
}

void Level061Cell::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<eng::SpriteRenderer>();
    // Draws the token the cell starts with. The renderer has to be looked up first, because
    // ChangeValue skips drawing without one.
    ChangeValue(currentValue);
}

void Level061Cell::OnPointerClick(eng::PointerEventData&) {
    if (controller) controller->TapOnCell(this);
}

void Level061Cell::ChangeValue(CellValue value) {
    currentValue = value;
    if (!spriteRenderer) return;
    std::shared_ptr<eng::Picture> picture;
    if (controller && value == CellValue::POSITIVE) picture = controller->positiveSprite;
    if (controller && value == CellValue::NEGATIVE) picture = controller->negativeSprite;
    // Still empty for NONE, so this also wipes the token that just left.
    spriteRenderer->SetPicture(std::move(picture));
}

void Level061Cell::ChangeState(CellState value) {
    state = value;
    if (!spriteRenderer) return;
    eng::Transform& t = spriteRenderer->GetTransform();
    // The pulse loops without end, so it must be killed before the reset or it would go on
    // overwriting the scale.
    eng::tw::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    if (value == CellState::ACTIVE)
        eng::tw::Scale(t, PULSE_SCALE, PULSE_SECONDS).SetLoops(-1, eng::LoopType::Restart);
}

} // namespace vr
