#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Resources packed with the application: the files under the content root, named by a path
// relative to it without extension ("Text/JP/AllText").
class Resources {
public:
    // Tried in this order after the name (".tsx" and ".tmx" are the map editor's XML); "" takes the
    // name as written.
    static constexpr std::array<std::string_view, 6> c_textExtensions = {".json", ".txt", ".xml",
                                                                         ".tsx",  ".tmx", ""};

    // The whole file of the first extension that names a regular file, or none when there is no
    // such file. A path that could leave the root is refused with a logged error, as is a file
    // that exists but cannot be read.
    static std::optional<std::string> LoadText(std::string_view path);

    // The content root. Unless one was set: the folder "content" next to the executable, else
    // "content" in the executable folder's parent (installed layout), else the source tree's
    // "content". Looked up once.
    static std::filesystem::path Root();
    // Replaces the content root (tests and tools); an empty path returns to the lookup above.
    static void SetRoot(std::filesystem::path root);

    // Whether a resource path stays inside the root: not empty, relative, no ".." part, no
    // backslash (a separator on other systems) and no NUL.
    static bool IsSafePath(std::string_view path);
};

}  // namespace engine
