#pragma once
#include "game/rooms/RoomComponent.h"

namespace eng {
class GameObject;
} // namespace eng

namespace vr {

/// Room 49's box on the floor: a tap opens it, and the third cog pushed into it brings up the gear board.
class Level049Box : public eng::Component, public eng::IPointerClickHandler {
public:
    /// How many floor cogs bring up the board.
    static constexpr int COGS_NEEDED = 3;

    eng::Ref<eng::GameObject> boxOpened;
    eng::Ref<eng::GameObject> field;
    bool opened = false;
    int cogsFound = 0;
    std::shared_ptr<eng::AudioClip> openSound;
    std::shared_ptr<eng::AudioClip> showSound;

    static void Register(eng::Registry& r);

    void OnPointerClick(eng::PointerEventData& e) override;
    /// Opens the box, once: the closed picture fades out and the open one in.
    void Open();
    bool IsOpened() const { return opened; }
    /// One more cog is in the box; the third brings up the gear board.
    void AddCog();
};

} // namespace vr
