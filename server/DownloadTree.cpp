/*
 * Turns a requested path into file contents or a result code that HttpStatus maps to an HTTP
 * status. Read first checks the path as text, then resolves links on disk and compares the real
 * location with the real root. Both checks are needed, since the text alone cannot show where a
 * link leads.
 */
#include "server/DownloadTree.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "server/ServerLog.h"

bool DownloadTree::IsSafePath(std::string_view path) {
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty segment comes from an empty path, a leading or trailing slash, or a double one
        // as in "a//b". The explicit length 2 keeps the NUL in the search set.
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

DownloadTree::eResult DownloadTree::Read(std::string_view path, std::string& out) const {
    out.clear();
    if (!IsSafePath(path)) return eResult::Refused;
    std::error_code ec;
    // The root is resolved too, otherwise a root reached through a link would never match the
    // resolved file.
    std::filesystem::path root = std::filesystem::canonical(m_Root, ec);
    if (ec) return eResult::Missing;
    std::filesystem::path file =
        std::filesystem::canonical(root / std::filesystem::path(std::string(path)), ec);
    if (ec) return eResult::Missing;
    // Links inside the tree may point anywhere; only what stays below the root is served.
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    // The comparison goes by path components: with root /d/download, the file /d/download2/x is
    // refused although its text begins with the root's.
    if (rootEnd != root.end()) return eResult::Refused;
    if (!std::filesystem::is_regular_file(file, ec)) return eResult::Missing;
    std::ifstream in(file, std::ios::binary);
    if (!in) return eResult::Unreadable;
    try {
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception& e) {
        ServerLog::Error("download tree: cannot hold " + file.string() + ": " + e.what());
        out.clear();
        return eResult::Unreadable;
    }
    // A read error can end the loop like a normal end of file, so the partial content is dropped
    // here.
    if (in.bad()) {
        out.clear();
        return eResult::Unreadable;
    }
    return eResult::Ok;
}

int DownloadTree::HttpStatus(eResult result) {
    switch (result) {
        case eResult::Ok:
            return 200;
        case eResult::Refused:
            return 403;
        case eResult::Missing:
            return 404;
        case eResult::Unreadable:
            break;
    }
    return 500;
}
