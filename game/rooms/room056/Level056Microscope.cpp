/*
 * Scales the slide view in and out and decides when the puzzle is solved. A dropped atom asks
 * GetHolder for a ring, seats itself and then calls CheckPuzzle, which on success fills the bottle
 * through the table and hides the view. From then on _solved keeps Show from reopening the view
 * and, through IsSolved, the atoms from being picked up again.
 */
#include "game/rooms/room056/Level056Microscope.h"

#include "engine/data/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "game/rooms/room056/Level056MoleculeHolder.h"
#include "game/rooms/room056/Level056Table.h"
#include "game/shell/room/LevelController.h"

#include <cmath>
#include <fmt/format.h>
#include <set>

namespace vr {

void Level056Microscope::Register(eng::Registry& r) {
    r.Add<Level056Microscope>("Level056Microscope")
        .Field("holders", &Level056Microscope::holders)
        .Field("controller", &Level056Microscope::controller)
        .Field("table", &Level056Microscope::table)
        .Method("Show", &Level056Microscope::Show)
        .Method("Hide", &Level056Microscope::Hide)
        .Method("CheckPuzzle", &Level056Microscope::CheckPuzzle)
        .Check(&Level056Microscope::CheckHolders);
}

void Level056Microscope::Show() {
    if (_solved) return;
    ScaleTo(1);
}

void Level056Microscope::Hide() {
    ScaleTo(0);
}

void Level056Microscope::ScaleTo(float scale) {
    // A scale tween still running would pull against the new one when the view is closed while it
    // opens.
    eng::tw::Kill(&GetTransform());
    eng::tw::Scale(GetTransform(), scale, SCALE_SECONDS).SetEase(eng::Ease::InOutSine);
}

Level056MoleculeHolder* Level056Microscope::GetHolder(eng::Vec3 moleculePosition) const {
    for (const eng::Ref<Level056MoleculeHolder>& holder : holders) {
        if (!holder) continue;
        eng::Vec3 p = holder->GetTransform().Position();
        // z is ignored, and the limit itself is out of reach: an offset of (0.2, 0.2) is about
        // 0.28 and snaps, (0.3, 0.2) is about 0.36 and does not.
        if (std::hypot(p.x - moleculePosition.x, p.y - moleculePosition.y) < HOLDER_REACH)
            return holder.Get();
    }
    return nullptr;
}

void Level056Microscope::CheckPuzzle() {
    // With no rings the loop below would find nothing wrong and count the slide as solved.
    if (_solved || holders.empty()) return;
    for (const eng::Ref<Level056MoleculeHolder>& holder : holders)
        if (!holder || !holder->ValidMoleculeInserted()) return;
    _solved = true;
    if (table) table->PerformChemical();
    Hide();
}

void Level056Microscope::CheckHolders(std::vector<std::string>& problems) const {
    if (holders.empty()) problems.push_back("holders: the slide has no ring");
    std::set<const Level056Molecule*> taken;
    // Each ring reports at most one problem, the first that applies. insert(...).second is false
    // when an earlier ring already claimed the atom, so the later ring gets the report.
    for (size_t i = 0; i < holders.size(); ++i) {
        const Level056MoleculeHolder* holder = holders[i].Get();
        if (!holder) {
            problems.push_back(fmt::format("holders[{}]: no ring", i));
            continue;
        }
        const Level056Molecule* atom = holder->_hintValidMolecule.Get();
        if (!atom)
            problems.push_back(fmt::format("holders[{}]: no atom of its own (_hintValidMolecule)", i));
        else if (atom->type != holder->requiredType)
            problems.push_back(fmt::format("holders[{}]: its own atom is not of the kind it takes", i));
        else if (!taken.insert(atom).second)
            problems.push_back(fmt::format("holders[{}]: its own atom belongs to another ring too", i));
    }
}

} // namespace vr
