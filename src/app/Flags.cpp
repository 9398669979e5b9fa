/*
 * Turns the argument vector into a filled Flags value or a one-line reason why it cannot. Parse
 * walks the arguments once from left to right; a flag with a value fetches it through one shared
 * lambda, which also moves the loop index on, and the first bad argument ends the parse. Rules
 * about pairs of flags wait until the loop is over, so the order on the command line does not
 * matter. Nothing is put into effect here: the result only records what was asked for.
 */
#include "app/Flags.h"

#include <charconv>
#include <string_view>

#include "BuildSettings.h"

namespace {

// The whole text must be one number. from_chars stops at the first character that does not fit, so
// "12x" leaves end before the x and is refused. Empty text, a leading space, a plus sign and a
// value too large for T are refused too. After "12x" out already holds 12, so use it only when the
// result is true.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // The text is bounded by two pointers because a string_view need not end in a zero byte.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Cuts one id off the front per turn: "3,5" gives 3, then 5. Empty text is a valid empty list, and
// "1,,2" fails at its empty middle piece. The list is cleared first, so a repeated flag replaces
// the earlier ids instead of adding to them.
bool ParseList(std::string_view text, std::vector<int>& out) {
    out.clear();
    while (!text.empty()) {
        size_t comma = text.find(',');
        int id = 0;
        // Without a comma the position is npos, and substr then takes all that is left as the last
        // id.
        if (!ParseNumber(text.substr(0, comma), id)) return false;
        out.push_back(id);
        // The npos test is what ends the loop: npos + 1 wraps to 0, which would hand back the same
        // text for ever.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return true;
}

}  // namespace

// One literal, joined from its pieces by the language, so the caller must not free it. Nothing
// ties it to Parse: a new flag needs a line here and a branch there.
const char* Flags::Usage() {
    return "usage: vandrel [--headless] [--fixed-dt] [--frames N] [--seed N] [--walk ID,ID,...]\n"
           "               [--server-type TYPE] [--server-url URL] [--ca-file PATH]\n"
           "  --headless   no window\n"
           "  --fixed-dt   every frame advances exactly 1/30 s, as fast as possible\n"
           "  --frames N   stop after N frames\n"
           "  --seed N     seed of the shared random generator\n"
           "  --walk IDS   scene ids to change to after Boot, one per second (empty: none)\n"
           "  --scene NAME start in this scene of the scene table (Battle: the battle test loop)\n"
           "  --quest ID   development builds: log in, start quest ID and play it\n"
           "  --kill-at N  development builds: SIGKILL at frame N, nothing saved on the way out\n"
           "  --player-out FILE    development builds: write the player record as JSON at the end\n"
           "  --server-type TYPE   Offline, Localhost, VeskDev, ExDev or Release\n"
           "  --server-url URL     https base of the chosen server type (game and downloads)\n"
           "  --ca-file PATH       certificate authority to trust for the game servers\n"
           "  --renderer KIND      window, offscreen or none\n"
           "  --screenshot FILE    save a PNG of the screen once frame --at is drawn\n"
           "  --at FRAME           frame of the screenshot (default 1)\n"
           "  --input-script FILE  replay the input of FILE (see engine/input/InputScript.h)\n"
           "  --frame-hashes FILE  write the frame number, state hash and picture hash of each frame\n"
           "  --startup-marks      print when the title first draws and takes input, then quit\n"
           "  --debug-gui          development builds: show the debug overlays (F12 switches them)\n";
}

// Counting starts at 1 because argv[0] is the program's own name. A failure returns only the
// reason, so fields already filled by earlier arguments are dropped with the local Flags.
engine::Result<Flags> Flags::Parse(int argc, const char* const* argv) {
    std::string error;
    Flags flags;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Captures i by reference, so the ++i below also makes the loop skip the value. The next
        // argument is taken as it stands, even with a leading dash, which lets "-5" reach
        // ParseNumber.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            flags.app.headless = true;
        } else if (arg == "--fixed-dt") {
            flags.app.fixedDt = true;
        } else if (arg == "--frames") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            // Parsed straight into the options, as a failure discards them anyway. Zero parses
            // well but is then refused by the range test.
            if (!ParseNumber(v, flags.app.maxFrames) || flags.app.maxFrames < 1) {
                error = "--frames needs a positive number, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
        } else if (arg == "--seed") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            // Being unsigned and 32 bits wide, this refuses "-1" and 4294967296. The optional is
            // set only after a good parse, so seed 0 differs from no seed.
            uint32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a number, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
            flags.seed = seed;
        } else if (arg == "--scene") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            flags.scene = std::string(v);
        } else if (arg == "--quest") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            // The value is fetched before the build is checked, so a bare flag is reported as
            // lacking its value in every build.
            if (!build_settings::kDevelopmentBuild) {
                error = "--quest is only in development builds";
                return engine::Result<Flags>::Fail(error);
            }
            // Any int passes here; whether such a quest exists is only found out in
            // QuestDevStart::StartQuest.
            int id = 0;
            if (!ParseNumber(v, id)) {
                error = "--quest needs a quest id, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
            flags.quest = id;
        } else if (arg == "--kill-at") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            if (!build_settings::kDevelopmentBuild) {
                error = "--kill-at is only in development builds";
                return engine::Result<Flags>::Fail(error);
            }
            int frame = 0;
            if (!ParseNumber(v, frame) || frame < 1) {
                error = "--kill-at needs a positive frame, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
            flags.killAt = frame;
        } else if (arg == "--player-out") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            if (!build_settings::kDevelopmentBuild) {
                error = "--player-out is only in development builds";
                return engine::Result<Flags>::Fail(error);
            }
            flags.playerOut = std::string(v);
        } else if (arg == "--walk") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            // An empty value passes and leaves the walk empty, as the usage text promises.
            if (!ParseList(v, flags.walk)) {
                error = "--walk needs scene ids separated by commas, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
        } else if (arg == "--server-type") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            // Kept as typed: unlike the renderer, the type is not compared with the known names
            // here.
            flags.serverType = std::string(v);
        } else if (arg == "--server-url") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            if (v.rfind("https://", 0) != 0) {
                error = "--server-url must be an https URL, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
            flags.serverUrl = std::string(v);
        } else if (arg == "--ca-file") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            flags.caFile = std::string(v);
        } else if (arg == "--renderer") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            if (v != "window" && v != "offscreen" && v != "none") {
                error = "--renderer needs window, offscreen or none, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
            flags.renderer = std::string(v);
        } else if (arg == "--screenshot") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            flags.screenshot = std::string(v);
        } else if (arg == "--at") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            // The value is accepted without a screenshot flag as well; it then just sits in the
            // field.
            if (!ParseNumber(v, flags.screenshotAt) || flags.screenshotAt < 1) {
                error = "--at needs a positive frame number, got '" + std::string(v) + "'";
                return engine::Result<Flags>::Fail(error);
            }
        } else if (arg == "--input-script") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            flags.inputScript = std::string(v);
        } else if (arg == "--frame-hashes") {
            if (!value(v)) return engine::Result<Flags>::Fail(error);
            flags.frameHashes = std::string(v);
        } else if (arg == "--startup-marks") {
            flags.startupMarks = true;
        } else if (arg == "--debug-gui") {
            // This flag hangs on its own build constant, not on the one that guards the quest
            // flags.
            if (!build_settings::kDebugGui) {
                error = "--debug-gui is only in development builds";
                return engine::Result<Flags>::Fail(error);
            }
            flags.debugGui = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument further along still yields an error
            // instead of the help.
            flags.help = true;
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return engine::Result<Flags>::Fail(error);
        }
    }
    // Each of the two picks the scene the run starts in. The optionals are tested for presence, so
    // quest 0 counts as given.
    if (flags.quest && flags.scene) {
        error = "--quest and --scene cannot be combined";
        return engine::Result<Flags>::Fail(error);
    }
    // An optional without a value is unequal to "none", so a screenshot with no renderer named
    // passes.
    if (flags.screenshot && flags.renderer == "none") {
        error = "--screenshot needs a renderer that draws";
        return engine::Result<Flags>::Fail(error);
    }
    return engine::Result<Flags>::Ok(std::move(flags));
}
