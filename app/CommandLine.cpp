/*
 * Turns the program's arguments into a CommandLine value and holds the help text. Parse walks the
 * arguments once from left to right, writing into a record that starts with its defaults, and
 * gives up at the first argument it can't accept, with the reason in `error`. Numbers and screen
 * sizes pass through ToNumber, which takes a text only if all of it is a number. Options are
 * recorded here, not acted on, and one given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace vr {

// One string literal, so the pointer stays valid for the whole run and the caller frees nothing. A
// new option needs a line here as well as a branch in Parse.
const char* CommandLine::Usage() {
    return "Usage: vaultrush [options]\n"
           "  --headless            run without a window (software drawing, silent audio, 1/60 s frames)\n"
           "  --scene FILE          start in this scene template instead of the main scene\n"
           "  --room PACK:N         go to room N of a pack (1-based) after start-up\n"
           "  --frames N            stop after N frames (a script still going then fails)\n"
           "  --draw-every-frame    headless: draw every frame, not only those a picture is taken of\n"
           "  --script FILE         play a script of player actions (exit 1 if an expectation fails)\n"
           "  --record FILE         write this session's input as a replayable script\n"
           "  --trace FILE          with --script: write every live object's placement after each line\n"
           "  --screenshot FILE.png write the last frame as a picture\n"
           "  --seed N              seed the random generator\n"
           "  --store DIR           keep settings and progress in DIR instead of the user's data folder\n"
           "  --assets DIR          read the game's assets from DIR (default: VR_ASSETS, else beside the "
           "binary)\n"
           "  --lang CODE           start in this language (en-US, ru)\n"
           "  --size WxH            screen size in pixels (default 540x960); a window larger than the\n"
           "                        display opens scaled down to fit it; in a screen wider than 3:4 the\n"
           "                        game keeps that shape between black bars\n"
           "  --lint                check every scene and room template, report every problem\n"
           "  --strict              with --lint: warnings (rooms a pack lists that do not exist) are "
           "problems\n"
           "  --bench               run the speed and memory benchmarks\n"
           "  --help, --version\n"
           "Exit status: 0 success, 1 a failed expectation or missing target, 2 bad options, script or "
           "data.\n";
}

// The parse must use up the whole text, so "12a", " 5", "+5" and an empty text are refused, and so
// is a value too large for T. `out` may have been written even then ("12a" leaves 12 in it), so
// look at the result before using it.
template <class T> static bool ToNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool ParseScreenSize(const std::string& text, int& width, int& height) {
    // Splits at the first small 'x': "540x960" gives 540 and 960, while "540x960x2" fails because
    // "960x2" is not a number. An absent 'x' fails before either half is read.
    const size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !ToNumber(text.substr(0, x), w) || !ToNumber(text.substr(x + 1), h))
        return false;
    // Below 16 nothing fits on screen; above 8192 one frame's pixels alone run to a quarter of a gigabyte.
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    // Written only once both numbers have passed, so a refused size leaves the caller's width and
    // height as they were.
    width = w;
    height = h;
    return true;
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option as its value, whatever it looks like, and moves `i`
        // onto it so the loop doesn't read it again as an option. `a` was bound before the move
        // and still names the option in later messages.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            cl.headless = true;
        else if (a == "--draw-every-frame")
            cl.drawEveryFrame = true;
        else if (a == "--lint")
            cl.lint = true;
        else if (a == "--strict")
            cl.strict = true;
        else if (a == "--bench")
            cl.bench = true;
        else if (a == "--help" || a == "-h")
            cl.help = true;
        else if (a == "--version")
            cl.version = true;
        else if (a == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (a == "--trace") {
            if (!value(cl.trace)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(cl.record)) return std::nullopt;
        } else if (a == "--store") {
            if (!value(cl.storeDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(cl.assets)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(cl.language)) return std::nullopt;
        } else if (a == "--room") {
            if (!value(cl.room)) return std::nullopt;
            // Checks the form only: "classic:57" passes, while "classic", ":3" and "classic:0"
            // fail. The text is kept whole, and whether such a pack or room exists is not looked
            // at here.
            size_t colon = cl.room.find(':');
            int n = 0;
            if (colon == std::string::npos || colon == 0 || !ToNumber(cl.room.substr(colon + 1), n) ||
                n < 1) {
                error = "--room expects PACK:N with N from 1, got '" + cl.room + "'";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Zero is allowed. Negative numbers are refused, so the default of -1, which means no
            // limit, can't be typed in.
            if (!ToNumber(v, cl.frames) || cl.frames < 0) {
                error = "--frames expects a whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Read as unsigned 64-bit, so "-1" is refused. The field is set only after a good
            // parse, which keeps an empty `seed` meaning that none was given, as distinct from a
            // seed of 0.
            uint64_t s = 0;
            if (!ToNumber(v, s)) {
                error = "--seed expects a whole number, got '" + v + "'";
                return std::nullopt;
            }
            cl.seed = s;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseScreenSize(v, cl.width, cl.height)) {
                error = "--size expects WIDTHxHEIGHT (16 to 8192 pixels each way), got '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (!cl.screenshot.empty() && cl.screenshot.size() < 4) {
        error = "--screenshot expects a .png file name";
        return std::nullopt;
    }
    return cl;
}

} // namespace vr
