/*
 * Forwards a tap to the board by passing itself to SelectCell, and changes its sprite when its
 * state is set. The pictures come from the field by state number, so a cell holds none of its own.
 */
#include "game/rooms/room045/Level045Cell.h"

#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/rooms/room045/Level045Field.h"

namespace vr {

void Level045Cell::Register(eng::Registry& r) {
    r.Add<Level045Cell>("Level045Cell")
        .Field("field", &Level045Cell::field)
        .Field("state", &Level045Cell::state)
        .Method("SetState", &Level045Cell::SetState);
}

void Level045Cell::OnPointerClick(eng::PointerEventData&) {
    if (field) field->SelectCell(this);
}

void Level045Cell::SetState(int s) {
    // Stored before the field is tested, so a cell without a board still keeps its state.
    state = s;
    if (!field) return;
    std::shared_ptr<eng::Picture> picture = field->GetDrawableByState(s);
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    if (sprite && picture) sprite->SetPicture(std::move(picture));
}

} // namespace vr
