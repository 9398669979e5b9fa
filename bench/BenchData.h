#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "BuildSettings.h"

// The repository's data files (content/, devdata/) for the benchmarks, wherever they are started.
namespace bench {

// The source tree the build was configured from; when that has moved, the nearest folder above
// the executable that holds content/ and devdata/master/.
inline const std::filesystem::path& SourceRoot() {
    namespace fs = std::filesystem;
    static const fs::path s_Root = [] {
        std::error_code ec;
        auto isRoot = [&ec](const fs::path& dir) {
            return fs::is_directory(dir / "content", ec) && fs::is_directory(dir / "devdata" / "master", ec);
        };
        const fs::path configured(build_settings::kSourceDir);
        if (isRoot(configured)) return configured;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) {
            for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
                if (isRoot(dir)) return dir;
                if (dir == dir.root_path()) break;
            }
        }
        return configured;
    }();
    return s_Root;
}

// devdata/<relative>, e.g. DevDataPath("master/Item.json").
inline std::filesystem::path DevDataPath(const std::string& relative) {
    return SourceRoot() / "devdata" / relative;
}

// The whole file; empty when it is missing.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace bench
