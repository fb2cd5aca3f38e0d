#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level019Lever;

/// Room 19's two pillars: a roller stopped within reach of its holder slides into it and its lever locks;
/// once both rollers are in, the exit opens.
class Level019Controller : public eng::Component {
public:
    /// How near (in x and in y) a stopped roller must be to its holder.
    static constexpr float REACH = 1.0f;
    /// How long a roller takes to slide into its holder.
    static constexpr float PLACE_TIME = 0.3f;

    eng::Ref<eng::GameObject> holderLeft;
    eng::Ref<eng::GameObject> rollerLeft;
    eng::Ref<eng::GameObject> holderRight;
    eng::Ref<eng::GameObject> rollerRight;
    eng::Ref<Level019Lever> leverLeft;
    eng::Ref<Level019Lever> leverRight;

    static void Register(eng::Registry& r);

    void Start() override;

    /// Checks the pillar of `lever`, just turned off: a roller within reach of its holder slides into it
    /// and the lever locks. A locked pillar, or one whose lever is on, is left as it is.
    void CheckCombination(Level019Lever& lever);
    /// Opens the exit once both levers are locked; acts once.
    void OpenRoom();
    /// Slides the stopped left roller to its holder's height, then checks the left pillar.
    void PlaceLeftRoller();
    /// Slides the stopped right roller to its holder's height, then checks the right pillar.
    void PlaceRightRoller();

private:
    void Place(const eng::Ref<Level019Lever>& lever, const eng::Ref<eng::GameObject>& roller,
               const eng::Ref<eng::GameObject>& holder);
    static bool IsLocked(const Level019Lever& lever);

    eng::Ref<LevelController> _levelController;
    bool _opened = false;
};

} // namespace vr
