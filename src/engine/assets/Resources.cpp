/*
 * Turns a resource path such as "Text/JP/AllText" into the bytes of a file under the content root.
 * LoadText checks the path with IsSafePath, asks Root for the folder, then tries the extensions in
 * order. The root is shared state behind one mutex: a folder given to SetRoot wins, otherwise the
 * default is searched for once and kept.
 */
#include "engine/assets/Resources.h"

#include <fstream>
#include <mutex>
#include <system_error>

#include "BuildSettings.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex s_rootMutex;
std::filesystem::path s_root;         // set by SetRoot
std::filesystem::path s_defaultRoot;  // found on first use
bool s_defaultRootFound = false;

// For /opt/game/bin/app this tries /opt/game/bin/content, then /opt/game/content. Where the /proc
// link cannot be read, `ec` is set and the source tree's folder is the answer.
std::filesystem::path FindDefaultRoot() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        const fs::path exeFolder = exe.parent_path();
        for (const fs::path& candidate : {exeFolder / "content", exeFolder.parent_path() / "content"}) {
            if (fs::is_directory(candidate, ec)) return candidate;
        }
    }
    return fs::path(build_settings::kSourceDir) / "content";
}

// The path as it may be shown in the log: control characters (NUL above all) as \xNN.
std::string Printable(std::string_view text) {
    static constexpr char c_hex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and do not fall under the 0x20
    // test. A newline (0x0A) becomes \x0A.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += c_hex[c >> 4];
            out += c_hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

std::filesystem::path Resources::Root() {
    std::lock_guard lock(s_rootMutex);
    if (!s_root.empty()) return s_root;
    if (!s_defaultRootFound) {
        s_defaultRoot = FindDefaultRoot();
        s_defaultRootFound = true;
    }
    return s_defaultRoot;
}

void Resources::SetRoot(std::filesystem::path root) {
    std::lock_guard lock(s_rootMutex);
    s_root = std::move(root);
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // Runs up to and including path.size(), so an empty last part is handled too. Only a whole
    // part equal to ".." refuses: "a/../b" fails, "a..b" passes.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path \"" + Printable(path) + "\"");
        return std::nullopt;
    }
    const std::filesystem::path root = Root();
    for (std::string_view extension : c_textExtensions) {
        std::filesystem::path file = root / (std::string(path) + std::string(extension));
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // read() turns a failing read into badbit; a stream buffer iterator would let it throw.
        std::ifstream in(file, std::ios::binary);
        std::string text;
        char buffer[16384];
        // A short last block sets failbit but still has a count, so it is appended before `in`
        // ends the loop: 20000 bytes arrive as 16384 and 3616. An empty file gives an empty
        // string, not none.
        while (in && (in.read(buffer, sizeof buffer), in.gcount() > 0)) {
            text.append(buffer, static_cast<size_t>(in.gcount()));
        }
        if (!in.is_open() || in.bad()) {
            Log::Error("Resources: cannot read " + file.string());
            return std::nullopt;
        }
        return text;
    }
    return std::nullopt;
}

}  // namespace engine
