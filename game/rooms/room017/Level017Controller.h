#pragma once
#include "engine/data/CallbackList.h"
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

class Level017Arrow;

/// Room 17's dial panel, beside the room's controller: once every arrow points its way the arrows freeze and
/// the exit opens.
class Level017Controller : public eng::Component {
public:
    std::vector<eng::Ref<Level017Arrow>> arrows;

    static void Register(eng::Registry& r);

    /// Opens the exit if every arrow points its valid way; does nothing once the panel is solved.
    void CheckCombination();
    bool IsSolved() const { return _solved; }
    /// The callbacks run once, when the combination is found.
    eng::CallbackList& OnSolved() { return _onSolved; }

private:
    bool _solved = false;
    eng::CallbackList _onSolved;
};

} // namespace vr
