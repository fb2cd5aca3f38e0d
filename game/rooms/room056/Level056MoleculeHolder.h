#pragma once
#include "game/rooms/RoomComponent.h"
#include "game/rooms/room056/Level056Molecule.h"

namespace vr {

/// A ring on room 56's microscope slide that takes one kind of atom.
class Level056MoleculeHolder : public eng::Component {
public:
    eng::Ref<Level056Molecule> _hintValidMolecule;
    Level056Molecule::Type requiredType = Level056Molecule::Type::O;
    eng::Ref<Level056Molecule> currentMolecule;

    static void Register(eng::Registry& r);

    /// True while an atom of the required kind sits here.
    bool ValidMoleculeInserted() const;
    /// Seats the atom that belongs here (the one the hint shows), sending whatever sat here back to its
    /// start. The slide is not checked.
    void PutValidMolecule();
    /// Lets go of `molecule` if it is the one sitting here; another atom's leaving changes nothing.
    void Forget(const Level056Molecule& molecule);
};

} // namespace vr
