#pragma once

#include <filesystem>

#include <sys/types.h>

#include "engine/core/Result.h"

namespace engine {

// Files and folders that hold a player's data (or a server's users) are the owner's alone: other
// accounts on the machine can neither read nor list them.
class PrivateFiles {
public:
    static constexpr mode_t kFileMode = 0600;
    static constexpr mode_t kFolderMode = 0700;

    // Creates the folder and each missing folder above it with kFolderMode. Folders that already
    // exist keep their mode: they may be shared ones such as /tmp.
    static Result<> CreateFolders(const std::filesystem::path& folder);

    // Creates the file empty when it is missing and sets kFileMode either way (an older build or the
    // umask may have left it readable). No NUL in the path, no following of a final symbolic link.
    static Result<> Prepare(const std::filesystem::path& file);
    // Prepare for an SQLite database, whose journals ("-wal", "-shm") take the file's mode when
    // SQLite makes them; ones an older build left are closed as well.
    static Result<> PrepareDatabase(const std::filesystem::path& file);

    // open(2) for a new or replaced file with kFileMode whatever the umask; -1 with errno set.
    static int OpenForWriting(const std::filesystem::path& file, int flags);
    // Writes all bytes to fd across short writes and interrupts: 0, or the errno of the failure.
    static int WriteAll(int fd, const void* data, size_t size);
};

}  // namespace engine
