#pragma once

#include <sys/types.h>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"

// One failure to inject into the answer of a request path.
struct Fault {
    enum class eKind { Delay, Drop, Hang, Status, Malformed, Text, Error, DropReply, Close };

    eKind kind = eKind::Drop;
    int number = 0;    // Delay: milliseconds; Status: HTTP status; Error: the code
    std::string text;  // Text: the exact body
    // Requests it fails before the path answers normally again; 0: every request.
    int times = 0;

    // "KIND[=VALUE]": delay=MS, drop, hang, status=N, malformed, text=STRING, error=N, dropreply,
    // close.
    static engine::Result<Fault> Parse(std::string_view kindAndValue);
    // "PATH:KIND[=VALUE]", the form of the --fault option.
    static engine::Result<std::pair<std::string, Fault>> ParseOption(std::string_view option);

    static const char* KindName(eKind kind);
};

// The faults of the command line, overlaid by those of the faults file. The file is read again
// whenever it changes, so a test may rewrite it while the server runs.
class FaultTable {
public:
    FaultTable(std::vector<std::pair<std::string, Fault>> fixed, std::filesystem::path file);

    // The fault for one request of the path, if any. A "once" fault is spent by this call.
    std::optional<Fault> Take(const std::string& path);

private:
    struct FileStamp {
        bool exists = false;
        timespec mtime{};
        ino_t inode = 0;
        off_t size = 0;
        bool operator==(const FileStamp& o) const;
    };
    struct Entry {
        Fault fault;
        int used = 0;
    };

    void RefreshLocked();
    static FileStamp Stamp(const std::filesystem::path& file);

    std::mutex m_Mutex;
    std::map<std::string, Fault> m_Fixed;
    std::filesystem::path m_File;
    FileStamp m_Stamp;
    std::map<std::string, Entry> m_FromFile;
};
