/*
 * Turns the input the engine applies into script text. Start writes the seed and screen size, then
 * an observer appends a line for each event until Stop detaches it.
 */
#include "app/Recorder.h"

#include "engine/app/Engine.h"
#include "engine/render/Screen.h"

#include <fmt/format.h>

namespace vr {

bool Recorder::Start(eng::Engine& engine, const std::string& path, uint64_t seed, std::string& error) {
    _out.open(path, std::ios::trunc);
    if (!_out) {
        error = "cannot write '" + path + "'";
        return false;
    }
    _engine = &engine;
    _out << "# A recorded session: replay it with --headless --script " << path << "\n";
    _out << fmt::format("seed {}\nsize {}x{}\n", seed, eng::Screen::Width(), eng::Screen::Height());
    engine.GetInput().SetObserver([this](const eng::Input::Applied& a) {
        uint64_t frame = _engine->GetClock().FrameCount();
        // Events of one frame share a single 'at' line: two events in frame 12 give 'at 12' once,
        // then both.
        if (frame != _lastFrame) {
            _out << "at " << frame << "\n";
            _lastFrame = frame;
        }
        using K = eng::Input::Applied::Kind;
        switch (a.kind) {
        case K::Down:
            _out << fmt::format("pointer down {:.1f} {:.1f}\n", a.position.x, a.position.y);
            break;
        case K::Move:
            _out << fmt::format("pointer move {:.1f} {:.1f}\n", a.position.x, a.position.y);
            break;
        case K::Up:
            _out << "pointer up\n";
            break;
        case K::Key:
            _out << (a.keyDown ? "key down " : "key up ") << a.key << "\n";
            break;
        }
        // Flushing after each event means a later crash does not lose the lines already written.
        _out.flush();
    });
    return true;
}

void Recorder::Stop() {
    // The destructor calls Stop too, so a second call must do nothing.
    if (!_engine) return;
    _engine->GetInput().SetObserver(nullptr);
    _out << "frames 1\n";
    _out.close();
    _engine = nullptr;
}

} // namespace vr
