#pragma once
#include "engine/core/Math.h"
#include "game/rooms/RoomComponent.h"

#include <vector>

namespace vr {

/// Room 68's chute: the first four throwable objects must go in in their order; a wrong one brings back
/// everything thrown in so far, the fourth right one sends out the key.
class Level068Controller : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> items;
    eng::Ref<eng::GameObject> key;
    int index = 0;
    std::shared_ptr<eng::AudioClip> okSound;
    std::shared_ptr<eng::AudioClip> errorSound;
    eng::Ref<AudioManager> audioManager;
    /// Where returned objects and the key come out of the wall, and how hard they are thrown in.
    eng::Vec3 returnPosition{3.4f, 0.4f, -2};
    eng::Vec2 returnImpulse{-15, 6};
    /// Where a hint's throw aims, and how long the throw flies.
    eng::Vec2 hintTarget;
    float hintFlightTime = 0.7f;

    static constexpr int ORDER_LENGTH = 4;
    static constexpr float RETURN_SPACING = 0.7f;

    static void Register(eng::Registry& r);

    void Start() override;

    /// An object has gone into the chute: counts it, or brings every thrown object back.
    void CheckItem(eng::GameObject* item);
    /// Every object that went in comes flying back out of the wall.
    void ReturnAll();
    /// Throws the next object of the order at `hintTarget` (a hint's shown event).
    void ThrowNext();
    bool IsSolved() const { return index >= ORDER_LENGTH; }
    /// Checks that the order has four objects, each a throwable body, and that there is a key.
    void CheckItems(std::vector<std::string>& problems) const;

private:
    void Launch(eng::GameObject& object, float queue = 0);
    bool IsItem(const eng::GameObject* object) const;
};

} // namespace vr
