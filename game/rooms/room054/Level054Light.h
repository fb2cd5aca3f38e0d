#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

class Level054Handle;

/// One lamp of room 54's ring: lit or dark, with the state the ring must show to open the box.
class Level054Light : public eng::Component {
public:
    eng::Ref<Level054Handle> handle;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    bool activated = false;
    bool requiredState = false;

    static void Register(eng::Registry& r);

    void Awake() override;

    /// The lamp shows the state the ring wants of it.
    bool Valid() const { return activated == requiredState; }
    /// Switches the lamp on or off, fading its glow.
    void ToggleState();
    /// Sets the lamp to the state the ring wants, fading its glow.
    void Solve();

    void CheckGlow(std::vector<std::string>& problems) const;

private:
    void FadeToState();

    static constexpr float FADE_SECONDS = 0.5f;
};

} // namespace vr
