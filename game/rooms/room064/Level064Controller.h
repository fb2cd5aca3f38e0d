#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

/// Room 64's code panel: a tap on the wall box brings it up; its keys enter a code symbol by symbol, a green
/// lamp lighting for each right one. A wrong symbol buzzes, flashes the red lamps and starts over; an
/// accepted code shrinks the panel away and opens the exit.
class Level064Controller : public eng::Component {
public:
    /// The accepted codes; every one as long as the first.
    std::vector<std::string> validPasswords{"7261", "7265"};
    std::string currentPassword;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;
    std::shared_ptr<eng::AudioClip> tapSound;
    /// One lamp per place of the code, transparent until lit.
    std::vector<eng::Ref<eng::SpriteRenderer>> greenLights;
    std::vector<eng::Ref<eng::SpriteRenderer>> redLights;
    /// The panel, at scale 0 until it is brought up.
    eng::Ref<eng::GameObject> miniGame;
    eng::Ref<LevelController> controller;
    /// The wall box's tap area that brings the panel up.
    eng::Ref<eng::Collider2D> buttonCollider;

    static constexpr float SHOW_SECONDS = 1;
    static constexpr float GREEN_IN_SECONDS = 0.4f;
    static constexpr float GREEN_OUT_SECONDS = 0.2f;
    static constexpr float RED_SECONDS = 0.5f;
    static constexpr float RED_HOLD_SECONDS = 0.6f;

    static void Register(eng::Registry& r);

    /// Brings the panel up (once) and takes the wall box's tap area away.
    void ShowMiniGame();
    /// A key of the panel: adds its symbol to the code; a wrong symbol starts over, an accepted code opens
    /// the exit. Ignored until the panel is up and once the code is in.
    void EnterPasswordSymbol(const std::string& symbol);

    /// Forgets the symbols entered so far and puts the green lamps out, silently (a hint shows the code from
    /// its first symbol).
    void ClearPassword();

    bool Shown() const { return _shown; }
    bool Solved() const { return _solved; }

private:
    bool IsPrefix() const;
    void Fail();
    void PutGreenLightsOut();
    void Succeed();
    void FadeLight(eng::SpriteRenderer* light, float alpha, float seconds, float delay = 0);
    void PlaySound(const std::shared_ptr<eng::AudioClip>& clip);
    void CheckData(std::vector<std::string>& problems) const;

    bool _shown = false;
    bool _solved = false;
};

} // namespace vr
