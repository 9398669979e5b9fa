/*
 * Creates folders and files that only their owner can use, and writes data to open descriptors.
 * Modes are set again after creation, because the mode given to open or mkdir is reduced by the
 * umask and does nothing for a file that already exists. The calls keep no state between them.
 * Failures come back as a Result with a message, or as errno values from the two descriptor calls.
 */
#include "engine/io/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace engine {

namespace {

// System calls stop at the first NUL, so such a path would act on a shorter name than the one
// given.
bool HasNul(const std::filesystem::path& path) {
    return path.native().find('\0') != std::string::npos;
}

}  // namespace

Result<> PrivateFiles::CreateFolders(const std::filesystem::path& folder) {
    if (HasNul(folder)) return Result<>::Fail("path contains a NUL character");
    // The parent path of a bare file name is empty, which means the current folder: there is
    // nothing to make.
    if (folder.empty()) return Result<>::Ok();
    // Walk up to the first folder that exists, then make the missing ones top down.
    std::vector<std::filesystem::path> missing;
    // A relative path ends the walk when its parent becomes empty; an absolute one ends at the
    // root, which is its own parent.
    for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
        struct stat st {};
        if (::stat(at.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return Result<>::Fail(at.string() + " is not a folder");
            break;
        }
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    // With only /a present, /a/b/c is collected as /a/b/c, /a/b, so the reversed walk makes /a/b
    // first.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), kFolderMode) == 0) {
            // The umask may have cut the mode further than the owner's own access.
            ::chmod(it->c_str(), kFolderMode);
        } else if (errno != EEXIST) {  // another process making it at the same time is fine
            return Result<>::Fail("cannot create folder " + it->string() + ": " + std::strerror(errno));
        }
    }
    return Result<>::Ok();
}

Result<> PrivateFiles::Prepare(const std::filesystem::path& file) {
    if (HasNul(file)) return Result<>::Fail("path contains a NUL character");
    // There is no O_TRUNC, so the contents of an existing file are kept.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd < 0) return Result<>::Fail("cannot open " + file.string() + ": " + std::strerror(errno));
    // The error is saved before close, which may overwrite errno.
    const int failed = ::fchmod(fd, kFileMode) != 0 ? errno : 0;
    ::close(fd);
    if (failed != 0) return Result<>::Fail("cannot protect " + file.string() + ": " + std::strerror(failed));
    return Result<>::Ok();
}

Result<> PrivateFiles::PrepareDatabase(const std::filesystem::path& file) {
    Result<> result = Prepare(file);
    if (!result) return result;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path journal = file;
        // += extends the file name itself, giving "prefs.sqlite-wal"; /= would name a child of the
        // file.
        journal += suffix;
        ::chmod(journal.c_str(), kFileMode);  // most often there is none
    }
    return result;
}

// The caller adds flags such as O_TRUNC or O_EXCL, and owns the returned descriptor.
int PrivateFiles::OpenForWriting(const std::filesystem::path& file, int flags) {
    if (HasNul(file)) {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(file.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd < 0) return -1;
    if (::fchmod(fd, kFileMode) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

int PrivateFiles::WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // Without this a write that makes no progress would repeat forever.
        if (n == 0) return EIO;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace engine
