/*
 * Turns the command line into an Options value and holds the help text. parseOptions walks the
 * arguments once, with two helpers that fetch and check an option's value, and then tests the
 * combinations that exclude each other. Each error is thrown as std::invalid_argument with a
 * message meant for the user.
 */
#include "app/Options.h"

#include <stdexcept>

namespace app {

// This text is not derived from parseOptions, so an option added there must be added here by hand.
const char* usageText() {
    return R"(usage: three-isles [OPTIONS]
       three-isles save show FILE
       three-isles save write FILE NAME=VALUE ...
       three-isles check [--strict] [ASSET_DIR]

Options:
  --headless            run without a window (no display or audio needed)
  --scene NAME          start at scene NAME instead of the splash
  --frames N            stop after N frames (exit status 0)
  --input FILE          play an input script
  --record FILE         write the controls of a windowed session as an input script
  --seed N              seed of the random numbers (default 1)
  --data-dir DIR        folder of the save file (default: the per-user data folder,
                        or $THREE_ISLES_DATA_DIR)
  --trace FILE          write one JSON line of game state per frame
  --log FILE            write the game's debug lines to FILE ("-": standard output)
  --screenshot F:FILE   write frame F as a PNG (may be repeated)
  --windowed            play in a window rather than full screen
  --fullscreen          force full screen
  --mute                start with the master volume at 0
  --help                show this text
  --version             show the version

Keys:
  Left/Right or A/D     run            Up, W or Space   jump
  E                     fire (gun)     Q                strike (stick)
  Return                enter a level; press the focused button
  B                     buy a level    Escape           pause, back (hold in the menu: quit)
  arrows, Tab           move the focus on a screen of buttons
  F11, Alt+Return       full screen or window            F12   screenshot
Gamepad:
  stick or d-pad run and move the focus; A jump, enter, press; B fire, back;
  X strike; Y buy; Start pause
)";
}

// Expects the arguments without the program's name. The "save" and "check" forms of the usage text
// are not handled here: a word that is no known option is refused.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    // Moves i on to the value, so the loop does not read it as an option. The value is taken
    // whatever it looks like: "--scene --mute" asks for a scene named "--mute".
    auto value = [&](size_t& i) -> const std::string& {
        if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
        return args[++i];
    };
    auto number = [&](const std::string& opt, const std::string& v) -> int64_t {
        try {
            size_t used;
            long long n = std::stoll(v, &used);
            // Rejects trailing characters, as in "10x", and negative numbers. Text that is no
            // number or does not fit makes stoll throw, and all of these end in the same message.
            // The upper limit is that of a signed 64-bit number, for --seed too.
            if (used != v.size() || n < 0) throw 0;
            return n;
        } catch (...) {
            throw std::invalid_argument(opt + " takes a whole number, not \"" + v + "\"");
        }
    };
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound to the option itself, so it still names the option in messages after value(i) has
        // moved i.
        const std::string& a = args[i];
        if (a == "--headless") o.headless = true;
        else if (a == "--scene") o.scene = value(i);
        else if (a == "--frames") o.frames = number(a, value(i));
        else if (a == "--input") o.input = value(i);
        else if (a == "--record") o.record = value(i);
        else if (a == "--seed") o.seed = static_cast<uint64_t>(number(a, value(i)));
        else if (a == "--data-dir") {
            o.dataDir = value(i);
            if (o.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder, not an empty name");
        }
        else if (a == "--trace") o.trace = value(i);
        else if (a == "--log") o.log = value(i);
        else if (a == "--screenshot") {
            const std::string& v = value(i);
            // Split at the first colon, so the file name may hold more of them: "120:C:/a.png" is
            // frame 120 and file "C:/a.png".
            auto colon = v.find(':');
            if (colon == std::string::npos || colon + 1 == v.size()) throw std::invalid_argument("--screenshot takes FRAME:FILE");
            o.screenshots.push_back({number(a, v.substr(0, colon)), v.substr(colon + 1)});
        } else if (a == "--windowed") o.windowed = true;
        else if (a == "--fullscreen") o.fullscreen = true;
        else if (a == "--mute") o.mute = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else throw std::invalid_argument("unknown option \"" + a + "\"; see three-isles --help");
    }
    // Tested after the loop so that the order of the options does not matter.
    if (o.windowed && o.fullscreen) throw std::invalid_argument("--windowed and --fullscreen exclude each other");
    if (o.record && o.headless) throw std::invalid_argument("--record writes what a player does in a window; it does nothing with --headless");
    return o;
}

}  // namespace app
