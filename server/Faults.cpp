/*
 * Turns short fault descriptions into Fault values and decides, request by request, which one
 * applies to a path. Fault::Parse reads the KIND[=VALUE] form for both sources: ParseOption takes
 * a path off the front for the command line, and RefreshLocked feeds it the entries of the JSON
 * faults file. Take is the entry point at run time: under m_Mutex it lets RefreshLocked reload a
 * changed file, then looks in m_FromFile and after that in m_Fixed.
 */
#include "server/Faults.h"

#include <sys/stat.h>
#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "server/ServerLog.h"

namespace {

// True when the whole text is one decimal int. A leading '-' is accepted, but '+', spaces and
// values beyond int are not; "12x" fails because the scan stops at the 'x' before `end`. `out` may
// already be written then, so use it after a true result.
bool ParseInt(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

const char* Fault::KindName(eKind kind) {
    switch (kind) {
        case eKind::Delay:
            return "delay";
        case eKind::Drop:
            return "drop";
        case eKind::Hang:
            return "hang";
        case eKind::Status:
            return "status";
        case eKind::Malformed:
            return "malformed";
        case eKind::Text:
            return "text";
        case eKind::Error:
            return "error";
        case eKind::DropReply:
            return "dropreply";
        case eKind::Close:
            return "close";
    }
    // Reached when `kind` holds a value outside the enumerators; without a default label the
    // compiler can still warn about a case left out.
    return "?";
}

engine::Result<Fault> Fault::Parse(std::string_view kindAndValue) {
    std::string error;
    // The first '=' splits, so "text=a=b" has the kind "text" and the value "a=b". Without any
    // '=', substr(0, npos) makes the whole input the kind.
    size_t eq = kindAndValue.find('=');
    std::string_view kind = kindAndValue.substr(0, eq);
    bool hasValue = eq != std::string_view::npos;
    std::string_view value = hasValue ? kindAndValue.substr(eq + 1) : std::string_view();

    Fault f;
    if (kind == "drop" || kind == "hang" || kind == "malformed" || kind == "dropreply" || kind == "close") {
        // Even "drop=" is refused: an '=' counts as a value though nothing follows it.
        if (hasValue) {
            error = std::string(kind) + " takes no value";
            return engine::Result<Fault>::Fail(error);
        }
        f.kind = kind == "drop"        ? eKind::Drop
                 : kind == "hang"      ? eKind::Hang
                 : kind == "dropreply" ? eKind::DropReply
                 : kind == "close"     ? eKind::Close
                                       : eKind::Malformed;
        return engine::Result<Fault>::Ok(std::move(f));
    }
    if (kind == "text") {
        // "text" alone is an error, while "text=" is accepted and gives an empty body.
        if (!hasValue) {
            error = "text needs =STRING";
            return engine::Result<Fault>::Fail(error);
        }
        f.kind = eKind::Text;
        f.text = std::string(value);
        return engine::Result<Fault>::Ok(std::move(f));
    }
    if (kind == "delay" || kind == "status" || kind == "error") {
        // A missing value arrives here as an empty view, which ParseInt rejects, so "delay" and
        // "delay=" get the same message.
        if (!ParseInt(value, f.number)) {
            error = std::string(kind) + " needs =N, a whole number";
            return engine::Result<Fault>::Fail(error);
        }
        if (kind == "delay") {
            f.kind = eKind::Delay;
            if (f.number < 0) {
                error = "delay must not be negative";
                return engine::Result<Fault>::Fail(error);
            }
        } else if (kind == "status") {
            f.kind = eKind::Status;
            if (f.number < 100 || f.number > 599) {
                error = "status must be an HTTP status from 100 to 599";
                return engine::Result<Fault>::Fail(error);
            }
        } else {
            // Any int passes as an error code, negative ones included; there is no range check as
            // for the two kinds above.
            f.kind = eKind::Error;
        }
        return engine::Result<Fault>::Ok(std::move(f));
    }
    error = "unknown fault kind \"" + std::string(kind) + "\"";
    return engine::Result<Fault>::Fail(error);
}

engine::Result<std::pair<std::string, Fault>> Fault::ParseOption(std::string_view option) {
    using Parsed = engine::Result<std::pair<std::string, Fault>>;
    // The first ':' ends the path, so in "A.php:text=x:y" the value keeps its own colon. A colon
    // at position 0 would mean an empty path and is refused.
    size_t colon = option.find(':');
    if (colon == std::string_view::npos || colon == 0) return Parsed::Fail("expected PATH:KIND[=VALUE]");
    engine::Result<Fault> fault = Parse(option.substr(colon + 1));
    if (!fault) return Parsed::Fail(fault.Error());
    return Parsed::Ok(std::make_pair(std::string(option.substr(0, colon)), *fault));
}

// Two stamps of a missing file compare equal, since Stamp then leaves the other fields at their
// defaults.
bool FaultTable::FileStamp::operator==(const FileStamp& o) const {
    return exists == o.exists && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           inode == o.inode && size == o.size;
}

FaultTable::FaultTable(std::vector<std::pair<std::string, Fault>> fixed, std::filesystem::path file)
    : m_File(std::move(file)) {
    // When a path is given more than once, the last fault wins.
    for (auto& [path, fault] : fixed) m_Fixed[path] = fault;
    // RefreshLocked expects the mutex to be held, even here. Loading now puts errors in the file
    // into the log at startup instead of at the first request.
    std::lock_guard lock(m_Mutex);
    RefreshLocked();
}

FaultTable::FileStamp FaultTable::Stamp(const std::filesystem::path& file) {
    FileStamp s;
    struct stat st {};
    // An empty path means no faults file is in use, and it yields the same stamp as a file that
    // cannot be found.
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return s;
    s.exists = true;
    s.mtime = st.st_mtim;
    // The inode and size as well: two writes within one clock tick share a modification time.
    s.inode = st.st_ino;
    s.size = st.st_size;
    return s;
}

// Reloads m_FromFile if the file's stamp differs from the last one seen. The caller must hold
// m_Mutex. A reload rebuilds the entries with `used` at 0, so counted faults start afresh even if
// their text did not change.
void FaultTable::RefreshLocked() {
    FileStamp stamp = Stamp(m_File);
    if (stamp == m_Stamp) return;
    // Stored before reading, so a broken file is logged once per change and not on each request. A
    // write that lands after the stat gives a different stamp next time and is picked up then.
    m_Stamp = stamp;
    // Cleared ahead of the checks below: after a deletion or an error, the old faults must not
    // stay in force.
    m_FromFile.clear();
    if (!stamp.exists) return;

    std::ifstream in(m_File, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    // With exceptions switched off, bad JSON, an empty file included, comes back as a discarded
    // value.
    nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        ServerLog::Error("faults file " + m_File.string() + " is not a JSON object; no faults from it");
        return;
    }
    // Filled on the side and moved into m_FromFile at the end, so an error in a later entry does
    // not leave the earlier ones active.
    std::map<std::string, Entry> table;
    for (auto& [path, item] : doc.items()) {
        std::string error;
        std::optional<Fault> fault;
        int times = 0;
        auto parse = [&](const std::string& text) {
            engine::Result<Fault> parsed = Fault::Parse(text);
            if (parsed)
                fault = *parsed;
            else
                error = parsed.Error();
        };
        if (item.is_string()) {
            parse(item.get<std::string>());
        } else if (item.is_object() && item.contains("fault") && item["fault"].is_string()) {
            parse(item["fault"].get<std::string>());
            const bool hasOnce = item.contains("once");
            const bool hasTimes = item.contains("times");
            if (hasOnce && hasTimes) {
                // Dropping the parsed fault sends this entry into the shared error branch below,
                // as the other option errors do.
                fault.reset();
                error = "\"once\" and \"times\" exclude each other";
            } else if (hasOnce) {
                if (!item["once"].is_boolean()) {
                    fault.reset();
                    error = "\"once\" must be true or false";
                } else {
                    // "once": false gives 0, the same as leaving the key out: the fault applies to
                    // every request.
                    times = item["once"].get<bool>() ? 1 : 0;
                }
            } else if (hasTimes) {
                // The type is tested first because get<long long> throws on a string. An unsigned
                // value too big for long long turns negative and fails the lower bound.
                if (!item["times"].is_number_integer() || item["times"].get<long long>() < 1 ||
                    item["times"].get<long long>() > 1000000) {
                    fault.reset();
                    error = "\"times\" must be a whole number from 1 to 1000000";
                } else {
                    times = item["times"].get<int>();
                }
            }
        } else {
            error = "expected \"KIND[=VALUE]\" or {\"fault\": \"KIND[=VALUE]\", \"once\": true}";
        }
        if (!fault) {
            // A half-valid file would inject a different failure than the test asked for.
            ServerLog::Error("faults file " + m_File.string() + ", \"" + path + "\": " + error +
                             "; no faults from it");
            return;
        }
        fault->times = times;
        table[path] = Entry{*fault, 0};
    }
    m_FromFile = std::move(table);
    ServerLog::Info("faults file read: " + std::to_string(m_FromFile.size()) + " fault(s)");
}

// The lock covers both the reload and the count, so two requests at once cannot both take the last
// use of a counted fault.
std::optional<Fault> FaultTable::Take(const std::string& path) {
    std::lock_guard lock(m_Mutex);
    RefreshLocked();
    if (auto it = m_FromFile.find(path); it != m_FromFile.end()) {
        Entry& e = it->second;
        // A spent counted fault leaves the path answering normally, not falling back to the
        // command line's fault.
        if (e.fault.times > 0) {
            // With times 2 the first two calls raise `used` to 1 and 2 and return the fault; the
            // third finds 2 >= 2 and returns none.
            if (e.used >= e.fault.times) return std::nullopt;
            ++e.used;
        }
        return e.fault;
    }
    // Reached when the file has no entry for the path; these faults have no count and do not run
    // out.
    if (auto it = m_Fixed.find(path); it != m_Fixed.end()) return it->second;
    return std::nullopt;
}
