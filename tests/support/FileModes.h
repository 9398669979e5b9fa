#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

// The permission bits of a file or folder, -1 when it is missing.
inline int PermissionBits(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// Clears the umask while it lives, so a mode a test sees is the one the code asked for.
class OpenUmask {
public:
    OpenUmask() : m_Previous(::umask(0)) {}
    ~OpenUmask() { ::umask(m_Previous); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t m_Previous;
};
