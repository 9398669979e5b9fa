/*
 * Turns the command line into a ServerOptions and settles which folders the run uses. Parse starts
 * from the defaults, walks the arguments once as name and value pairs, and stops at the first
 * fault with its reason. The data folder is checked only after the walk, since an option may still
 * supply it. DevDataFolder is asked later, on the finished options.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>

#include "server/Faults.h"

namespace {

// The whole text must be the number: "80x" stops before the end and is refused, as are "+80", "
// 80" and a value too large for int. out may have been written even when the answer is false.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::filesystem::path ServerOptions::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is to be ignored, as the XDG rules say.
    if (xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "vandrel-devserver";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local/share/vandrel-devserver";
    return {};
}

// Except for --fault, which adds up, an option given twice keeps its last value.
engine::Result<ServerOptions> ServerOptions::Parse(const std::vector<std::string>& args) {
    std::string error;
    ServerOptions o;
    o.dataDir = DefaultDataDir();
    o.devDataDir = VANDREL_DEVDATA_DIR;
    o.generatedDir = VANDREL_GENERATED_DEVDATA_DIR;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            // Parsing goes on after --help, so a fault in a later argument still fails the whole
            // call.
            o.help = true;
            continue;
        }
        // A new option needs its name here and a branch of its own below; without the branch its
        // value would end in the last else and be read as a fault.
        if (name != "--port" && name != "--data" && name != "--devdata" && name != "--faults" &&
            name != "--fault" && name != "--min-server-ver" && name != "--versions" &&
            name != "--generated" && name != "--seed" && name != "--clock") {
            error = "unknown option: " + name;
            return engine::Result<ServerOptions>::Fail(error);
        }
        if (i + 1 >= args.size()) {
            error = name + " needs a value";
            return engine::Result<ServerOptions>::Fail(error);
        }
        // The next argument is the value whatever it looks like, and the extra step of i keeps it
        // from being read as a name.
        const std::string& value = args[++i];
        if (name == "--port") {
            if (!ParseInt(value, o.port) || o.port < 0 || o.port > 65535) {
                error = "--port needs a number from 0 to 65535, got: " + value;
                return engine::Result<ServerOptions>::Fail(error);
            }
        } else if (name == "--min-server-ver") {
            if (!ParseInt(value, o.minServerVer)) {
                error = "--min-server-ver needs a number, got: " + value;
                return engine::Result<ServerOptions>::Fail(error);
            }
        } else if (name == "--seed") {
            int seed = 0;
            // Read as an int, so the largest seed is 2^31-1.
            if (!ParseInt(value, seed) || seed < 0) {
                error = "--seed needs a number from 0 up, got: " + value;
                return engine::Result<ServerOptions>::Fail(error);
            }
            o.seed = static_cast<unsigned>(seed);
        } else if (value.empty()) {
            error = name + " needs a non-empty value";
            return engine::Result<ServerOptions>::Fail(error);
        } else if (name == "--data") {
            o.dataDir = value;
        } else if (name == "--devdata") {
            o.devDataDir = value;
        } else if (name == "--faults") {
            o.faultsFile = value;
        } else if (name == "--clock") {
            o.clockFile = value;
        } else if (name == "--versions") {
            o.versionsFile = value;
        } else if (name == "--generated") {
            o.generatedDir = value;
        } else {
            // Parsed here only to report a bad fault at start-up; the text itself is what is kept.
            if (auto parsed = Fault::ParseOption(value); !parsed) {
                error = "--fault " + value + ": " + parsed.Error();
                return engine::Result<ServerOptions>::Fail(error);
            }
            o.faultOptions.push_back(value);
        }
    }
    // A request for help needs no data folder, so it passes even when no default was found.
    if (!o.help && o.dataDir.empty()) {
        error = "no data folder: set --data, XDG_DATA_HOME or HOME";
        return engine::Result<ServerOptions>::Fail(error);
    }
    return engine::Result<ServerOptions>::Ok(std::move(o));
}

std::filesystem::path ServerOptions::DevDataFolder(const char* name) const {
    // With the error code, a folder that is missing or cannot be read gives false instead of an
    // exception, and the generated folder is named without a check.
    std::error_code ec;
    if (std::filesystem::is_directory(devDataDir / name, ec)) return devDataDir / name;
    return generatedDir / name;
}
