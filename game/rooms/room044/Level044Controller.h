#pragma once
#include "game/rooms/RoomComponent.h"

#include <string>
#include <vector>

namespace vr {

/// Room 44's code lock: the room's buttons enter the code one character at a time; the whole code opens the
/// exit, a character that departs from it buzzes, shakes the room and starts the code over.
class Level044Controller : public eng::Component {
public:
    std::string validPassword;
    std::string currentPassword;
    bool complete = false;
    std::shared_ptr<eng::AudioClip> errorSound;
    std::shared_ptr<eng::AudioClip> successSound;

    static void Register(eng::Registry& r);
    /// The controller of the room on screen: the first one created while no live one existed (null once its
    /// room is gone or going).
    static Level044Controller* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Adds a pressed button's character; the whole code opens the exit, a wrong character starts over.
    void EnterCharacter(const std::string& c);
    /// Forgets the characters entered so far, silently (a hint shows the code from its first character).
    void ClearPassword();
    /// Opens the exit with the success sound; nothing once the code is in.
    void OnSuccess();
    /// Starts the code over with the error sound and a shake of the room.
    void OnError();

private:
    bool Live() const;
    void CheckButtons(std::vector<std::string>& problems) const;
};

} // namespace vr
