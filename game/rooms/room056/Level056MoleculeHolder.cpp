/*
 * Remembers which atom sits in a ring and judges it by type alone, so any atom of the right kind
 * will do, not just _hintValidMolecule. PutValidMolecule seats that hint atom through the atom's
 * own PlaceOn, which keeps both sides of the link in step.
 */
#include "game/rooms/room056/Level056MoleculeHolder.h"

#include "engine/data/Registry.h"
#include "game/rooms/room056/Level056Microscope.h"

namespace vr {

void Level056MoleculeHolder::Register(eng::Registry& r) {
    r.Add<Level056MoleculeHolder>("Level056MoleculeHolder")
        .Field("_hintValidMolecule", &Level056MoleculeHolder::_hintValidMolecule)
        .Enum("requiredType", &Level056MoleculeHolder::requiredType,
              {{"O", Level056Molecule::Type::O},
               {"S", Level056Molecule::Type::S},
               {"H", Level056Molecule::Type::H}})
        .Field("currentMolecule", &Level056MoleculeHolder::currentMolecule)
        .Method("PutValidMolecule", &Level056MoleculeHolder::PutValidMolecule);
}

bool Level056MoleculeHolder::ValidMoleculeInserted() const {
    return currentMolecule && currentMolecule->type == requiredType;
}

void Level056MoleculeHolder::PutValidMolecule() {
    Level056Molecule* valid = _hintValidMolecule.Get();
    if (!valid || (valid->microscope && valid->microscope->IsSolved())) return;
    if (Level056Molecule* present = currentMolecule.Get()) present->ResetPosition();
    // The hint atom may sit in another ring or be in mid-drag; the reset frees that ring and ends
    // the drag.
    valid->ResetPosition();
    valid->PlaceOn(*this);
}

void Level056MoleculeHolder::Forget(const Level056Molecule& molecule) {
    if (currentMolecule.Get() == &molecule) currentMolecule = nullptr;
}

} // namespace vr
