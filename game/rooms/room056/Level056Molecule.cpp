/*
 * Drags an atom across the slide and keeps the link between atom and ring, which is stored on both
 * sides: currentHolder here and currentMolecule in the holder. OnBeginDrag breaks the link,
 * OnEndDrag looks for a ring, and PlaceOn sets both sides again. The puzzle check is made in
 * OnEndDrag and not in PlaceOn, so seating an atom by PlaceOn alone does not solve the slide.
 */
#include "game/rooms/room056/Level056Molecule.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/ScreenToWorld.h"
#include "game/rooms/room056/Level056Microscope.h"
#include "game/rooms/room056/Level056MoleculeHolder.h"

namespace vr {

void Level056Molecule::Register(eng::Registry& r) {
    r.Add<Level056Molecule>("Level056Molecule")
        .Enum("moleculeType", &Level056Molecule::type, {{"O", Type::O}, {"S", Type::S}, {"H", Type::H}})
        .Field("defaultPosition", &Level056Molecule::defaultPosition)
        .Field("initialPosition", &Level056Molecule::initialPosition)
        .Field("touchPosition", &Level056Molecule::touchPosition)
        .Field("targetPosition", &Level056Molecule::targetPosition)
        .Field("microscope", &Level056Molecule::microscope)
        .Field("currentHolder", &Level056Molecule::currentHolder)
        .Field("snapSound", &Level056Molecule::snapSound)
        .Method("ResetPosition", &Level056Molecule::ResetPosition);
}

void Level056Molecule::Awake() {
    defaultPosition = GetTransform().LocalPosition();
}

void Level056Molecule::OnBeginDrag(eng::PointerEventData& e) {
    // The solved slide keeps its atoms.
    if (microscope && microscope->IsSolved()) return;
    _dragging = true;
    touchPosition = ScreenToWorld(e.position);
    initialPosition = GetTransform().Position();
    LetGoOfHolder();
    SetLifted(true);
}

void Level056Molecule::OnDrag(eng::PointerEventData& e) {
    if (!_dragging) return;
    eng::Vec3 touch = ScreenToWorld(e.position);
    // Moving by the touch's offset keeps the atom from jumping to the finger: grabbed at x 2.3
    // with the atom at 2.0, a touch at 3.3 puts it at 3.0.
    targetPosition = {initialPosition.x + (touch.x - touchPosition.x),
                      initialPosition.y + (touch.y - touchPosition.y), initialPosition.z};
    GetTransform().SetPosition(targetPosition);
}

void Level056Molecule::OnEndDrag(eng::PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    SetLifted(false);
    Level056MoleculeHolder* holder = microscope ? microscope->GetHolder(GetTransform().Position()) : nullptr;
    if (!holder) return;
    PlaceOn(*holder);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(snapSound);
    microscope->CheckPuzzle();
}

void Level056Molecule::ResetPosition() {
    // Ending the drag here makes later OnDrag and OnEndDrag calls for the same touch do nothing.
    _dragging = false;
    SetLifted(false);
    GetTransform().SetLocalPosition(defaultPosition);
    LetGoOfHolder();
}

void Level056Molecule::PlaceOn(Level056MoleculeHolder& holder) {
    Level056Molecule* occupant = holder.currentMolecule.Get();
    // The occupant's reset clears both sides of its own link, so two atoms do not end up naming
    // the same ring.
    if (occupant && occupant != this) occupant->ResetPosition();
    LetGoOfHolder();
    eng::Vec3 spot = holder.GetTransform().Position();
    GetTransform().SetPosition({spot.x, spot.y, GetTransform().Position().z});
    currentHolder = &holder;
    holder.currentMolecule = this;
}

void Level056Molecule::LetGoOfHolder() {
    if (currentHolder) currentHolder->Forget(*this);
    currentHolder = nullptr;
}

void Level056Molecule::SetLifted(bool lifted) {
    // The sorting order is shifted relative to its current value, so lifting twice would leave the
    // atom 100 too high; this check keeps lifts and drops paired.
    if (_lifted == lifted) return;
    _lifted = lifted;
    if (auto* sprite = GetComponent<eng::SpriteRenderer>())
        sprite->SetSortingOrder(sprite->SortingOrder() + (lifted ? DRAG_SORTING_LIFT : -DRAG_SORTING_LIFT));
}

} // namespace vr
