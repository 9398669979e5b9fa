#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/crypto/Bytes.h"

namespace engine {

// One flat folder of cache files, addressed by file name. Temporary() is the platform's
// temporary cache: files there may be deleted at any time and fetched again.
//
// Every name is a single file name (Paths::IsSafeFileName); any other name is refused by every
// call, so a name from outside never reaches another folder. Writes go to a temporary file in the
// folder that replaces the target by rename only once it is complete, so a failed or interrupted
// write leaves the old file or none, never half a file. Temporary files begin with ".tmp-"; they
// are never listed and DeleteAll removes the ones a crash left behind. No call throws.
class CacheFolder {
public:
    explicit CacheFolder(std::filesystem::path root) : m_Root(std::move(root)) {}

    // UserCacheFolder()/"temp", created when it is missing. Looked up on each call, so a changed
    // Paths override takes effect.
    static CacheFolder Temporary();

    const std::filesystem::path& Root() const { return m_Root; }

    // Root()/name; empty for a refused name.
    std::filesystem::path PathOf(std::string_view name) const;

    // A regular file of that name exists.
    bool Exists(std::string_view name) const;

    // The whole file.
    Result<Bytes> ReadBytes(std::string_view name) const;
    Result<std::string> ReadText(std::string_view name) const;

    // Replaces the file (or creates it, and the folder) with exactly these bytes. Files are made 0600
    // and folders 0700: a cache holds the player's downloads and master data.
    Result<> WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    Result<> WriteText(std::string_view name, std::string_view text);

    // Names of the regular files matching a shell pattern ('*', '?', "[...]"), sorted. A missing
    // folder lists nothing.
    std::vector<std::string> List(std::string_view pattern) const;
    // Names of the regular files beginning with `prefix`, sorted.
    std::vector<std::string> ListByPrefix(std::string_view prefix) const;

    // A missing file is a success.
    Result<> Delete(std::string_view name);
    // Deletes every regular file directly in the folder; sub-folders are left alone. Goes on past a
    // file that cannot be deleted and reports the first failure.
    Result<> DeleteAll();

    static constexpr std::string_view c_tempPrefix = ".tmp-";

private:
    Result<> Refuse(std::string_view name) const;
    Result<> WriteWhole(std::string_view name, const void* data, size_t size);
    template <class Match>
    std::vector<std::string> Collect(Match&& match) const;

    std::filesystem::path m_Root;
};

}  // namespace engine
