#pragma once
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _SDL_Sensor;

namespace eng {

/// The player's input for the current frame: the pointer, keys and the accelerometer.
///
/// The pointer is the mouse's left button or the first finger on the screen, in screen pixels with the origin
/// at the bottom-left and y up. Readings from SDL and readings injected by tests and scripts queue up between
/// frames and are applied, in order, at the start of the next frame by Update.
class Input {
public:
    /// `systemInput`: read SDL's mouse, touch, keys and accelerometer (the desktop and phone builds); without
    /// it only injected readings count (headless runs), though window events are still handled.
    explicit Input(bool systemInput);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    /// Starts a frame: polls the window's events, then applies every reading queued since the last frame.
    void Update();
    /// Called when the window is closed.
    void SetQuitHandler(std::function<void()> handler) { _onQuit = std::move(handler); }
    /// Called with the new size in pixels when the window is resized (by default: Screen::Set).
    void SetResizeHandler(std::function<void(int, int)> handler) { _onResize = std::move(handler); }

    /// The pointer went down this frame.
    bool PointerDown() const { return _down; }
    /// The pointer is down now.
    bool PointerHeld() const { return _held; }
    /// The pointer was released this frame.
    bool PointerUp() const { return _up; }
    Vec2 PointerPosition() const { return _position; }
    /// -1 for the mouse, 0 for the first touch.
    int PointerId() const { return _pointerId; }
    /// False until the first pointer reading arrives (the position means nothing before).
    bool HasPointer() const { return _hasPointer; }

    /// The key is down now; names are SDL's key names ("Left", "Space", "A"), compared ignoring case.
    bool KeyHeld(std::string_view name) const;
    /// The key went down this frame.
    bool KeyPressed(std::string_view name) const;
    /// SDL's name of the phone's Back key (SDLK_AC_BACK).
    static constexpr const char* BACK_KEY = "AC Back";
    /// The desktop's Escape key or the phone's Back key went down this frame.
    bool BackPressed() const;

    /// The device's acceleration in units of gravity; a phone held upright at rest reads (0, -1, 0). On the
    /// desktop the arrow keys tilt it by 0.5 along their axis (left: x - 0.5, up: y + 0.5).
    Vec3 Acceleration() const;
    /// Replaces every other source of acceleration; nullopt gives the real reading back.
    void SetAccelerationOverride(std::optional<Vec3> value) { _accelOverride = value; }

    void InjectPointerDown(Vec2 screen);
    void InjectPointerMove(Vec2 screen);
    void InjectPointerUp();
    void InjectPointerUp(Vec2 screen);
    void InjectKey(std::string_view name, bool down);

    /// A reading as it takes effect, for a recorder: pointer readings carry a position, keys a name.
    struct Applied {
        enum class Kind { Down, Move, Up, Key } kind;
        Vec2 position;
        std::string_view key;
        bool keyDown = false;
    };
    /// Hears every reading that takes effect, in order, at the start of its frame (null: nobody).
    void SetObserver(std::function<void(const Applied&)> observer) { _observer = std::move(observer); }

private:
    struct Reading {
        enum class Kind { Down, Move, Up, Key };
        Reading(Kind k, Vec2 p, int id = -1, bool hasPos = true, std::string keyName = {}, bool down = false)
            : kind(k), position(p), pointerId(id), hasPosition(hasPos), key(std::move(keyName)),
              keyDown(down) {}
        Kind kind;
        Vec2 position;
        int pointerId;
        bool hasPosition;
        std::string key;
        bool keyDown;
    };
    struct KeyState {
        std::string name;
        bool held = false;
        bool pressed = false;
    };
    void PollSystem();
    void Apply(const Reading& r);
    const KeyState* FindKey(std::string_view name) const;

    bool _systemInput;
    std::function<void()> _onQuit;
    std::function<void(int, int)> _onResize;
    std::function<void(const Applied&)> _observer;
    std::vector<Reading> _queue;
    std::vector<Reading> _applying;
    std::vector<KeyState> _keys;
    bool _down = false, _held = false, _up = false, _hasPointer = false;
    Vec2 _position;
    int _pointerId = -1;
    long long _finger = -1; // the touch that is the pointer, while it is down
    std::optional<Vec3> _accelOverride;
    _SDL_Sensor* _sensor = nullptr;
    Vec3 _sensorReading{0, -1, 0};
};

} // namespace eng
