/*
 * Reads, writes, lists and deletes files directly under one root folder. Calls that take a file
 * name first turn it into a path with PathOf, where an empty path means the name was refused, and
 * Refuse then builds the error. Both read calls share ReadFile, both write calls share WriteWhole,
 * and both listings share Collect, differing only in the match they pass. Failures come back as a
 * Result, or as false or a shorter list where there is none, so filesystem calls here use the
 * error_code overloads or errno.
 */
#include "engine/io/CacheFolder.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <system_error>

#include "engine/io/Paths.h"
#include "engine/io/PrivateFiles.h"

namespace engine {

namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

// Reads the whole file into any byte container, without trusting its size: the file may change
// while it is read.
template <class Buffer>
Result<Buffer> ReadFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Result<Buffer>::Fail(ErrnoText("Couldn't open", path, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        int error = errno;
        ::close(fd);
        return Result<Buffer>::Fail(ErrnoText("Couldn't read", path, error));
    }
    // Opening a directory read-only succeeds, so the type is checked on the open descriptor.
    // Anything that isn't a regular file is reported with the EISDIR text.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result<Buffer>::Fail(ErrnoText("Couldn't read", path, EISDIR));
    }
    Buffer out;
    try {
        // The size is only a hint that saves reallocations; the loop below reads until read
        // returns 0, so a file that grew or shrank still ends correctly.
        out.reserve(static_cast<size_t>(st.st_size));
        char chunk[64 * 1024];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0) {
                if (errno == EINTR) continue;
                int error = errno;
                ::close(fd);
                return Result<Buffer>::Fail(ErrnoText("Couldn't read", path, error));
            }
            if (n == 0) break;
            out.insert(out.end(), chunk, chunk + n);
        }
    } catch (const std::exception& e) {  // out of memory
        ::close(fd);
        return Result<Buffer>::Fail("Couldn't hold " + path.string() + ": " + e.what());
    }
    ::close(fd);
    return Result<Buffer>::Ok(std::move(out));
}

// The process id separates processes and the atomic counter separates calls within one: the first
// call in process 4321 gives ".tmp-4321-0", the next ".tmp-4321-1".
std::string TempName() {
    static std::atomic<unsigned> s_Counter{0};
    return std::string(CacheFolder::c_tempPrefix) + std::to_string(::getpid()) + "-" +
           std::to_string(s_Counter.fetch_add(1));
}

}  // namespace

CacheFolder CacheFolder::Temporary() {
    std::filesystem::path root = Paths::UserCacheFolder() / "temp";
    PrivateFiles::CreateFolders(root);
    return CacheFolder(std::move(root));
}

std::filesystem::path CacheFolder::PathOf(std::string_view name) const {
    if (!Paths::IsSafeFileName(name)) return {};
    return m_Root / std::filesystem::path(std::string(name));
}

Result<> CacheFolder::Refuse(std::string_view name) const {
    std::string shown;
    // A NUL byte is spelled out as the two characters \0, so it can't cut the message short where
    // it is handled as a C string.
    for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return Result<>::Fail("Refused cache file name \"" + shown + "\"");
}

bool CacheFolder::Exists(std::string_view name) const {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

Result<Bytes> CacheFolder::ReadBytes(std::string_view name) const {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) return Result<Bytes>::Fail(Refuse(name).Error());
    return ReadFile<Bytes>(path);
}

Result<std::string> CacheFolder::ReadText(std::string_view name) const {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) return Result<std::string>::Fail(Refuse(name).Error());
    return ReadFile<std::string>(path);
}

Result<> CacheFolder::WriteBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
    return WriteWhole(name, bytes.data(), bytes.size());
}

Result<> CacheFolder::WriteText(std::string_view name, std::string_view text) {
    return WriteWhole(name, text.data(), text.size());
}

// The order is the guarantee: write to the temporary file, flush, close, then rename over the
// target. Each failure before the rename removes the temporary file and leaves the target
// untouched.
Result<> CacheFolder::WriteWhole(std::string_view name, const void* data, size_t size) {
    std::filesystem::path target = PathOf(name);
    if (target.empty()) return Refuse(name);
    PrivateFiles::CreateFolders(m_Root);  // a failure shows in the open below
    // In the same folder as the target, since rename can't move a file across filesystems.
    std::filesystem::path temp = m_Root / TempName();

    int fd = PrivateFiles::OpenForWriting(temp, O_EXCL);
    if (fd < 0) return Result<>::Fail(ErrnoText("Couldn't create", temp, errno));
    // Usable only while fd is open, as it closes it. The error arrives by value, so the cleanup
    // can't change it.
    auto fail = [&](const char* what, int error) {
        ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Result<>::Fail(ErrnoText(what, target, error));
    };
    if (int error = PrivateFiles::WriteAll(fd, data, size); error != 0) return fail("Couldn't write", error);
    // On disk before the rename, so a crash cannot leave the new name on an empty file.
    if (::fdatasync(fd) != 0) return fail("Couldn't write", errno);
    // A failed close can still report a lost write. The descriptor must not be closed a second
    // time, so this path cleans up without fail().
    if (::close(fd) != 0) {
        int error = errno;
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Result<>::Fail(ErrnoText("Couldn't write", target, error));
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        int error = errno;
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Result<>::Fail(ErrnoText("Couldn't save", target, error));
    }
    return Result<>::Ok();
}

template <class Match>
std::vector<std::string> CacheFolder::Collect(Match&& match) const {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(m_Root, ec), end;
    // An error while stepping ends the loop, and the names gathered so far are still returned.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (name.rfind(c_tempPrefix, 0) == 0) continue;
        if (match(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> CacheFolder::List(std::string_view pattern) const {
    // fnmatch needs a NUL-terminated pattern, which a string_view doesn't promise.
    std::string p(pattern);
    return Collect([&](const std::string& name) { return ::fnmatch(p.c_str(), name.c_str(), 0) == 0; });
}

std::vector<std::string> CacheFolder::ListByPrefix(std::string_view prefix) const {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // an empty prefix matches every name.
    return Collect([&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
}

Result<> CacheFolder::Delete(std::string_view name) {
    std::filesystem::path path = PathOf(name);
    if (path.empty()) return Refuse(name);
    std::error_code ec;
    // Checked first because remove would also delete an empty directory.
    if (std::filesystem::is_directory(path, ec)) return Result<>::Fail("Not a file: " + path.string());
    // For a missing file, remove returns false without setting ec, which makes that case a
    // success.
    std::filesystem::remove(path, ec);
    if (ec) return Result<>::Fail("Couldn't delete " + path.string() + ": " + ec.message());
    return Result<>::Ok();
}

Result<> CacheFolder::DeleteAll() {
    Result<> first = Result<>::Ok();
    std::error_code ec;
    std::filesystem::directory_iterator it(m_Root, ec), end;
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory) return Result<>::Ok();
        return Result<>::Fail("Couldn't list " + m_Root.string() + ": " + ec.message());
    }
    // Paths are gathered before anything is deleted, because it is unspecified whether a directory
    // iterator notices entries removed during the walk.
    std::vector<std::filesystem::path> files;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path());
    }
    // A listing that broke off is recorded as the first failure, yet the files found before it are
    // still deleted.
    if (ec && first) first = Result<>::Fail("Couldn't list " + m_Root.string() + ": " + ec.message());
    for (const auto& file : files) {
        std::error_code removeError;
        std::filesystem::remove(file, removeError);
        if (removeError && first)
            first = Result<>::Fail("Couldn't delete " + file.string() + ": " + removeError.message());
    }
    return first;
}

}  // namespace engine
