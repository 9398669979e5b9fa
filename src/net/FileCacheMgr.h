#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Downloaded files in the temporary cache folder, under names that carry the file's version, so a
// file is fetched once per version.
//
// A file is named by its path below the download area's "/res/" (a full address of the download
// server or that path itself): the folders, each followed by "%2F", then the file's name without
// extension, "_", the version and the extension ("android/Monster/bd_ad0001.asb" at version 3 is
// "android%2FMonster%2Fbd_ad0001_3.asb"; a '%' of a name is written "%25"). So files of one name
// in different folders never share a cache file. A path that could leave its folder (an empty,
// "." or ".." segment, a backslash, a NUL) has no cache name: it is never stored or found.
class FileCacheMgr {
public:
    // The temporary cache folder followed by "/".
    static std::string CachePath();

    // The path below "/res/" of a download address, or `url` itself when it is no address; for
    // another address, its path. None when a segment is unsafe.
    static std::optional<std::string> GetRelativePath(std::string_view url);
    // Every segment of the path is a safe file name.
    static bool IsSafePath(std::string_view path);

    // The cache file name of `url` at `ver`; none when the address is refused.
    static std::optional<std::string> GetFileName(std::string_view url, int ver);
    // CachePath() + the cache file name; empty when the address is refused.
    static std::string GetPath(std::string_view url, int ver);
    static bool isExist(std::string_view url, int ver);

    // Replaces the cache file; a failure is logged and otherwise ignored.
    static void Save(std::string_view url, int ver, std::span<const std::uint8_t> bytes);
    // Deletes the file's cached versions except `leaveVer`, or all of them.
    static void Delete(std::string_view url, int leaveVer);
    static void Delete(std::string_view url);
    // Removes exactly the cache file of `url` at `ver` (a damaged one).
    static void DeleteFile(std::string_view url, int ver);
    // Deletes every file directly in the cache folder: master caches, version lists and downloads.
    static void DeleteAll();

private:
    struct NameParts {
        std::string stem;       // encoded folders + the name without extension
        std::string extension;  // with its dot, or empty
    };
    static std::optional<NameParts> Split(std::string_view url);
    static void DeleteVersions(std::string_view url, const std::optional<int>& leaveVer);
};
