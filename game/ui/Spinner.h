#pragma once
#include "engine/core/Component.h"

namespace eng {
class Registry;
}

namespace vr {

/// Turns its object steadily about z (the loading screen's vault wheel).
class Spinner : public eng::Component {
public:
    static void Register(eng::Registry& r);
    void Update() override;

private:
    float _degreesPerSecond = -180;
};

} // namespace vr
