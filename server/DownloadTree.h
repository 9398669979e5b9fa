#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The files of the download server: <devdata>/download/<path>, where path is what follows "/res/"
// in the address. Nothing outside that folder is ever read.
class DownloadTree {
public:
    enum class eResult { Ok, Refused, Missing, Unreadable };

    explicit DownloadTree(std::filesystem::path root) : m_Root(std::move(root)) {}

    const std::filesystem::path& Root() const { return m_Root; }

    // The whole file. Refused: a segment that is empty, "." or "..", a backslash or a NUL, or a file
    // that symbolic links place outside the tree. Missing: no regular file there.
    eResult Read(std::string_view path, std::string& out) const;

    // The HTTP status that answers a read: 200, 403, 404 or 500.
    static int HttpStatus(eResult result);

    // Every segment may name a file inside its folder.
    static bool IsSafePath(std::string_view path);

private:
    std::filesystem::path m_Root;
};
