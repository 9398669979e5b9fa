/*
 * Turns download addresses into flat names in the temporary cache folder and saves, finds and
 * deletes files under those names. An address passes through GetRelativePath, which strips it to a
 * checked relative path, then through Split, which encodes that path into a stem and an extension;
 * the version goes between the two. No state is held: each call works the name out afresh, so
 * saving and finding agree when they get the same address and version. A refused address yields no
 * name, and callers treat that as no file.
 */
#include "net/FileCacheMgr.h"

#include <cctype>

#include "engine/io/CacheFolder.h"
#include "engine/io/Paths.h"
#include "frame/Debug.h"
#include "net/NetworkMgr.h"

namespace {

constexpr std::string_view c_resFolder = "/res/";
constexpr std::string_view c_folderMark = "%2F";

// Escaping '%' keeps the folder mark unambiguous: file "b" in folder "a" becomes "a%2Fb", while a
// file whose own name is "a%2Fb" becomes "a%252Fb", so the two cannot share a cache file.
std::string Encode(std::string_view segment) {
    std::string out;
    out.reserve(segment.size());
    for (char c : segment) {
        if (c == '%') {
            out += "%25";
        } else {
            out += c;
        }
    }
    return out;
}

// "_" + a version in decimal + `extension`, the whole rest of a cache name after its stem.
bool IsVersionTail(std::string_view tail, std::string_view extension) {
    if (tail.size() < 2 || tail[0] != '_') return false;
    if (tail.size() < extension.size() || tail.substr(tail.size() - extension.size()) != extension)
        return false;
    // The tail "_3.asb" with extension ".asb" leaves 6 - 1 - 4 = 1 character, the "3". The
    // subtraction cannot wrap below zero: the tail starts with '_' and an extension is empty or
    // starts with a dot, so a matching tail is longer than the extension.
    std::string_view number = tail.substr(1, tail.size() - 1 - extension.size());
    // A file missing from the version list has version -1 and is cached as "_-1", so a leading
    // minus belongs to the number.
    if (!number.empty() && number[0] == '-') number.remove_prefix(1);
    if (number.empty()) return false;
    for (char c : number)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string FileCacheMgr::CachePath() {
    return engine::CacheFolder::Temporary().Root().string() + "/";
}

bool FileCacheMgr::IsSafePath(std::string_view path) {
    // An empty path, a doubled slash or a slash at the end gives an empty segment, which refuses
    // the path as a whole.
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!engine::Paths::IsSafeFileName(segment)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<std::string> FileCacheMgr::GetRelativePath(std::string_view url) {
    std::string_view rel = url;
    const std::string top = NetworkMgr::GetDLURLTop();
    if (!top.empty() && url.size() > top.size() && url.substr(0, top.size()) == top &&
        url.substr(top.size(), c_resFolder.size()) == c_resFolder) {
        rel = url.substr(top.size() + c_resFolder.size());
    } else if (size_t scheme = url.find("://"); scheme != std::string_view::npos) {
        // Another address: its path, from "/res/" on when it has one.
        std::string_view rest = url.substr(scheme + 3);
        // The search starts behind the host: a path "/x/res/android/a.asb" gives "android/a.asb"
        // and "/x/a.asb" gives "x/a.asb". An address with no path leaves rel empty, which the
        // check at the end refuses.
        size_t pathStart = rest.find('/');
        std::string_view path =
            pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
        if (size_t res = path.find(c_resFolder); res != std::string_view::npos) {
            rel = path.substr(res + c_resFolder.size());
        } else {
            rel = path.empty() ? path : path.substr(1);
        }
    }
    if (!IsSafePath(rel)) return std::nullopt;
    return std::string(rel);
}

std::optional<FileCacheMgr::NameParts> FileCacheMgr::Split(std::string_view url) {
    std::optional<std::string> rel = GetRelativePath(url);
    if (!rel) return std::nullopt;
    NameParts parts;
    std::string_view path = *rel;
    size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (slash != std::string_view::npos) {
        std::string_view folders = path.substr(0, slash);
        size_t start = 0;
        for (;;) {
            size_t next = folders.find('/', start);
            parts.stem += Encode(folders.substr(start, next == std::string_view::npos ? next : next - start));
            parts.stem += c_folderMark;
            if (next == std::string_view::npos) break;
            start = next + 1;
        }
    }
    // The last dot splits: "a.b.asb" gives stem "a.b" and extension ".asb". Without a dot, substr
    // gets npos as its length and the stem takes the full name.
    size_t dot = file.find_last_of('.');
    parts.stem += Encode(file.substr(0, dot));
    if (dot != std::string_view::npos) parts.extension = Encode(file.substr(dot));
    return parts;
}

std::optional<std::string> FileCacheMgr::GetFileName(std::string_view url, int ver) {
    std::optional<NameParts> parts = Split(url);
    if (!parts) return std::nullopt;
    return parts->stem + "_" + std::to_string(ver) + parts->extension;
}

std::string FileCacheMgr::GetPath(std::string_view url, int ver) {
    std::optional<std::string> name = GetFileName(url, ver);
    return name ? CachePath() + *name : std::string();
}

bool FileCacheMgr::isExist(std::string_view url, int ver) {
    std::optional<std::string> name = GetFileName(url, ver);
    return name && engine::CacheFolder::Temporary().Exists(*name);
}

void FileCacheMgr::Save(std::string_view url, int ver, std::span<const std::uint8_t> bytes) {
    std::optional<std::string> name = GetFileName(url, ver);
    engine::Result<> result = name ? engine::CacheFolder::Temporary().WriteBytes(*name, bytes)
                                   : engine::Result<>::Fail("refused address " + std::string(url));
    if (!result) {
        Debug::LogWarning("SaveLocalCache Exception");
        Debug::LogWarning(result.Error());
    }
}

void FileCacheMgr::DeleteVersions(std::string_view url, const std::optional<int>& leaveVer) {
    std::optional<NameParts> parts = Split(url);
    if (!parts) return;
    // Without a version to leave, this stays empty and matches no file name.
    std::string kept =
        leaveVer ? parts->stem + "_" + std::to_string(*leaveVer) + parts->extension : std::string();
    engine::CacheFolder cache = engine::CacheFolder::Temporary();
    // The prefix also matches longer names: stem "bd" finds "bd_3.asb" and "bd_boss_3.asb". The
    // tail of the second is "_boss_3.asb", whose middle part is not a number, so that file stays.
    for (const std::string& name : cache.ListByPrefix(parts->stem)) {
        if (name == kept) continue;
        if (!IsVersionTail(std::string_view(name).substr(parts->stem.size()), parts->extension)) continue;
        cache.Delete(name);
    }
}

void FileCacheMgr::Delete(std::string_view url, int leaveVer) {
    DeleteVersions(url, leaveVer);
}

void FileCacheMgr::Delete(std::string_view url) {
    DeleteVersions(url, std::nullopt);
}

void FileCacheMgr::DeleteFile(std::string_view url, int ver) {
    if (std::optional<std::string> name = GetFileName(url, ver))
        engine::CacheFolder::Temporary().Delete(*name);
}

void FileCacheMgr::DeleteAll() {
    engine::CacheFolder cache = engine::CacheFolder::Temporary();
    if (cache.Root().empty()) return;
    if (engine::Result<> result = cache.DeleteAll(); !result) Debug::LogWarning(result.Error());
}
