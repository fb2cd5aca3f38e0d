#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

class BackHandler;

/// Hands the Back key (Escape on the desktop) to the highest screen, popup or dialog that takes it; while a
/// room loads or unloads the key does nothing.
class BackKeyController : public eng::Component {
public:
    static void Register(eng::Registry& r);

    void Update() override;

    /// The handler that would answer the Back key now, if any.
    BackHandler* Current() const;
};

} // namespace vr
