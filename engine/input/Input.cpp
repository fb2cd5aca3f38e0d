/*
 * Turns SDL events and injected readings into the pointer, key and tilt state the game queries
 * during a frame. Both sources append to one queue; Update clears the one-frame flags, polls SDL,
 * then applies the queue in order, so an injected reading has no effect until the next Update. One
 * pointer at a time owns the press: the mouse and injected readings share id -1, the tracked
 * finger uses 0.
 */
#include "engine/input/Input.h"

#include "engine/render/Screen.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cctype>

namespace eng {

static bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

static float DisplayDpi() {
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) return 0;
    return dpi;
}

Input::Input(bool systemInput) : _systemInput(systemInput) {
    // Set before the early return, so a run without system input follows window resizes too; the
    // current DPI is kept.
    _onResize = [](int w, int h) { Screen::Set(w, h, Screen::Dpi()); };
    if (!_systemInput) return;
    // On a phone the Back key comes to the game (which answers it) instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) Screen::Set(Screen::Width(), Screen::Height(), DisplayDpi());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Takes the first accelerometer that opens; a null from SDL_SensorOpen lets the loop go on
        // to the next.
        for (int i = 0; i < SDL_NumSensors() && !_sensor; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) _sensor = SDL_SensorOpen(i);
    }
}

Input::~Input() {
    if (_sensor) SDL_SensorClose(_sensor);
    if (!_systemInput) return;
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Input::Update() {
    _down = _up = false;
    for (KeyState& k : _keys)
        k.pressed = false;
    PollSystem();
    // Anything an observer injects during the loop lands in the emptied _queue and waits for the
    // next frame, so the vector being walked does not change.
    _applying.swap(_queue);
    for (const Reading& r : _applying)
        Apply(r);
    _applying.clear();
    // A failed read keeps the previous reading. Upright at rest SDL gives about (0, 9.8, 0), which
    // becomes (0, -1, 0).
    if (_sensor) {
        float v[3] = {0, 0, 0};
        // SDL reports m/s² with gravity pointing up out of the device; the game reads it in units of gravity,
        // pointing down.
        if (SDL_SensorGetData(_sensor, v, 3) == 0)
            _sensorReading = Vec3{v[0], v[1], v[2]} * (-1.0f / SDL_STANDARD_GRAVITY);
    }
}

void Input::Apply(const Reading& r) {
    if (r.kind != Reading::Kind::Key) _hasPointer = true;
    switch (r.kind) {
    case Reading::Kind::Down:
        // A second press while one is held is dropped, so the first pointer keeps the press until
        // its own release.
        if (_held) return;
        _down = _held = true;
        _position = r.position;
        _pointerId = r.pointerId;
        if (_observer) _observer({Applied::Kind::Down, _position, {}, false});
        return;
    case Reading::Kind::Move:
        // During a press only the owning pointer moves the position; with nothing held any pointer
        // does, and its id is taken over.
        if (_held && r.pointerId != _pointerId) return;
        _position = r.position;
        if (!_held) _pointerId = r.pointerId;
        if (_observer && _held) _observer({Applied::Kind::Move, _position, {}, false});
        return;
    case Reading::Kind::Up:
        if (!_held || r.pointerId != _pointerId) return;
        _held = false;
        // A press and release queued in one frame leave both _down and _up set with _held false,
        // so a quick tap is still seen.
        _up = true;
        if (r.hasPosition) _position = r.position;
        if (_observer) _observer({Applied::Kind::Up, _position, {}, false});
        return;
    case Reading::Kind::Key: {
        auto it = std::find_if(_keys.begin(), _keys.end(),
                               [&](const KeyState& k) { return SameName(k.name, r.key); });
        // A key gets its entry at its first reading; insert returns an iterator to it that is
        // valid even if the vector reallocated.
        if (it == _keys.end()) it = _keys.insert(_keys.end(), KeyState{r.key});
        // Only a change from up to down counts as a press; a release later in the same frame
        // leaves pressed set.
        if (r.keyDown && !it->held) it->pressed = true;
        bool changed = it->held != r.keyDown;
        it->held = r.keyDown;
        if (_observer && changed) _observer({Applied::Kind::Key, _position, it->name, r.keyDown});
        return;
    }
    }
}

const Input::KeyState* Input::FindKey(std::string_view name) const {
    for (const KeyState& k : _keys)
        if (SameName(k.name, name)) return &k;
    return nullptr;
}

bool Input::KeyHeld(std::string_view name) const {
    const KeyState* k = FindKey(name);
    return k && k->held;
}

bool Input::KeyPressed(std::string_view name) const {
    const KeyState* k = FindKey(name);
    return k && k->pressed;
}

bool Input::BackPressed() const {
    return KeyPressed("Escape") || KeyPressed(BACK_KEY);
}

Vec3 Input::Acceleration() const {
    // The override wins, then a real sensor, then the arrow keys: Left and Up held give (-0.5,
    // -0.5, 0), and opposite keys cancel out.
    if (_accelOverride) return *_accelOverride;
    if (_sensor) return _sensorReading;
    Vec3 a{0, -1, 0};
    if (KeyHeld("Left")) a.x -= 0.5f;
    if (KeyHeld("Right")) a.x += 0.5f;
    if (KeyHeld("Up")) a.y += 0.5f;
    if (KeyHeld("Down")) a.y -= 0.5f;
    return a;
}

void Input::InjectPointerDown(Vec2 screen) {
    _queue.push_back({Reading::Kind::Down, screen});
}

void Input::InjectPointerMove(Vec2 screen) {
    _queue.push_back({Reading::Kind::Move, screen});
}

void Input::InjectPointerUp() {
    // The empty position is marked as absent, so Apply keeps the last one instead of moving the
    // pointer to the origin.
    _queue.push_back({Reading::Kind::Up, {}, -1, false});
}

void Input::InjectPointerUp(Vec2 screen) {
    _queue.push_back({Reading::Kind::Up, screen});
}

void Input::InjectKey(std::string_view name, bool down) {
    _queue.push_back({Reading::Kind::Key, {}, -1, false, std::string(name), down});
}

// [SECTION] SDL events

// Window coordinates (origin top-left) to screen pixels: the output's pixels (a window's may differ from its
// size in points), then the play area's (origin at its bottom-left, y up).
static Vec2 FromWindow(Uint32 windowId, int x, int y) {
    int w = Screen::OutputWidth(), h = Screen::OutputHeight();
    // An unknown window leaves w and h at the output size, a scale of 1. With an 800x600 window
    // over 1600x1200 pixels, (100, 50) becomes (200, 1100) before FromOutput.
    if (SDL_Window* win = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(win, &w, &h);
    float sx = w > 0 ? float(Screen::OutputWidth()) / float(w) : 1.0f;
    float sy = h > 0 ? float(Screen::OutputHeight()) / float(h) : 1.0f;
    return Screen::FromOutput({float(x) * sx, float(h - y) * sy});
}

// A touch's place as a fraction of the window (origin top-left) to screen pixels.
static Vec2 FromTouch(float x, float y) {
    return Screen::FromOutput({x * float(Screen::OutputWidth()), (1.0f - y) * float(Screen::OutputHeight())});
}

void Input::PollSystem() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            if (_onQuit) _onQuit();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE && _onQuit) _onQuit();
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _onResize)
                _onResize(e.window.data1, e.window.data2);
            break;
        default:
            break;
        }
        // Without system input, device events are still drained but not queued.
        if (!_systemInput) continue;
        switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event; skipping those keeps one tap from
            // being queued twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            _queue.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Reading::Kind::Down : Reading::Kind::Up,
                              FromWindow(e.button.windowID, e.button.x, e.button.y), -1});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            _queue.push_back(
                {Reading::Kind::Move, FromWindow(e.motion.windowID, e.motion.x, e.motion.y), -1});
            break;
        case SDL_FINGERDOWN:
            // A further finger is ignored until the tracked one lifts; mouse events posing as
            // touches are skipped too.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || _finger >= 0) break;
            _finger = e.tfinger.fingerId;
            _queue.push_back({Reading::Kind::Down, FromTouch(e.tfinger.x, e.tfinger.y), 0});
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId != _finger) break;
            _queue.push_back({Reading::Kind::Move, FromTouch(e.tfinger.x, e.tfinger.y), 0});
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId != _finger) break;
            _finger = -1;
            _queue.push_back({Reading::Kind::Up, FromTouch(e.tfinger.x, e.tfinger.y), 0});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            _queue.push_back(
                {Reading::Kind::Key, {}, -1, false, SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN});
            break;
        default:
            break;
        }
    }
}

} // namespace eng
