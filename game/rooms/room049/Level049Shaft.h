#pragma once
#include "game/rooms/RoomComponent.h"

namespace vr {

class Level049Cog;

/// A shaft of room 49's gear board: it wants a cog of one size, set at the angle where its teeth mesh.
class Level049Shaft : public eng::Component {
public:
    int requiredSize = 0;
    float validSizeCogRotation = 0;
    float rotateBy = 0;
    eng::Ref<Level049Cog> cog;

    static void Register(eng::Registry& r);

    Level049Cog* GetCog() const { return cog.Get(); }
    void SetCog(Level049Cog* c) { cog = c; }
    /// A cog of the wanted size sits on the shaft.
    bool IsRequiredCogPlaced() const;
};

} // namespace vr
