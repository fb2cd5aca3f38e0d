#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

class Level056MoleculeHolder;
class Level056Table;

/// Room 56's microscope view: a slide with rings for the atoms of one molecule. With every ring holding its
/// kind of atom the bottle on the table fills and the view closes.
class Level056Microscope : public eng::Component {
public:
    /// An atom dropped nearer than this to a ring (in the screen plane) snaps into it.
    static constexpr float HOLDER_REACH = 0.35f;
    /// The view grows or shrinks over this long.
    static constexpr float SCALE_SECONDS = 0.5f;

    std::vector<eng::Ref<Level056MoleculeHolder>> holders;
    eng::Ref<LevelController> controller;
    eng::Ref<Level056Table> table;

    static void Register(eng::Registry& r);

    /// Brings the view up in front of the room.
    void Show();
    /// Shrinks the view away.
    void Hide();
    /// The first ring nearer than HOLDER_REACH to `moleculePosition` (world), or none.
    Level056MoleculeHolder* GetHolder(eng::Vec3 moleculePosition) const;
    /// With every ring holding its kind of atom: the bottle fills and the view closes. Runs once.
    void CheckPuzzle();
    bool IsSolved() const { return _solved; }
    /// Checks, for the linter, that each ring's own atom is of the ring's kind and belongs to one ring only.
    void CheckHolders(std::vector<std::string>& problems) const;

private:
    void ScaleTo(float scale);

    bool _solved = false;
};

} // namespace vr
