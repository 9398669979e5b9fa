/*
 * Turns values into bytes and back, and keeps each backup file as a pair: the file itself and a
 * copy with ".b" added to its name. Save and Load drive the pair and leave the fields to SaveLocal
 * and LoadLocal, which a derived file overrides and which use the typed Write and Read helpers
 * here. A helper given a seed puts a digest after the value, and reading compares it. Damage shows
 * in two ways: the reader remembers that the bytes ran out or were malformed, while a digest
 * mismatch sets the caller's error flag.
 */
#include "backup/LocalBackupBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/io/Paths.h"
#include "engine/io/PrivateFiles.h"
#include "frame/Debug.h"
#include "frame/Hash.h"

namespace {

constexpr int c_maxLengthBytes = 5;  // a 32-bit length in 7-bit groups

// Made from the value's text and not its bytes, so writer and reader must form that text alike,
// down to the digits of a float.
std::string Digest(std::string_view text, std::string_view seed) {
    std::string input(text);
    input += seed;
    return Hash::GetMD5(input);
}

void LogWithName(std::string_view what, std::string_view name) {
    std::string line(what);
    line += name;
    QZ3Debug::Log(line);
}

// Decodes each character from its lead byte and checks the result. For C3 A9 the lead gives 3 and
// one extra byte, and (3 << 6) | 0x29 is 0xE9, which is accepted.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte without a lead, or a lead of F8 and above.
            return false;
        }
        // The last byte of the character must lie inside the string: C3 alone gives 0 + 1 >= 1 and
        // is refused.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point for each count of extra bytes, which refuses overlong forms: C0
        // 80 decodes to 0, below 0x80. Surrogates and values above 10FFFF are refused too.
        static constexpr char32_t c_min[] = {0, 0x80, 0x800, 0x10000};
        if (cp < c_min[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

// ---- bytes

void LocalBackupWriter::Raw(uint64_t value, int count) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 with a count of 4 goes out
    // as 04 03 02 01.
    for (int i = 0; i < count; ++i) m_Bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void LocalBackupWriter::Float(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Raw(bits, 4);
}

// The length in bytes goes first, in groups of 7 bits, lowest first, with the high bit set while
// more follow: 300 is written as AC 02. The do loop gives an empty string its single 00 byte.
void LocalBackupWriter::String(std::string_view value) {
    auto length = static_cast<uint32_t>(value.size());
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        m_Bytes.push_back(static_cast<char>(group));
    } while (length != 0);
    m_Bytes.append(value);
}

void LocalBackupReader::Fail(std::string why) {
    // The first reason stays, as later failures merely follow from it.
    if (m_Failure.empty()) m_Failure = std::move(why);
}

bool LocalBackupReader::Take(size_t count) {
    if (Failed()) return false;
    // Compares with what is left instead of adding to the position, so a huge count cannot wrap
    // round. Once a read has failed, later ones are refused without moving.
    if (m_Bytes.size() - m_Pos < count) {
        Fail("the file ends inside a value");
        return false;
    }
    return true;
}

// Gives 0 after a failure, so callers that must tell a real 0 apart ask Failed().
uint64_t LocalBackupReader::Raw(int count) {
    if (!Take(count)) return 0;
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(m_Bytes[m_Pos + i])) << (8 * i);
    m_Pos += count;
    return value;
}

bool LocalBackupReader::Bool() {
    return Raw(1) != 0;
}

float LocalBackupReader::Float() {
    const auto bits = static_cast<uint32_t>(Raw(4));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string LocalBackupReader::String() {
    uint64_t length = 0;
    for (int i = 0;; ++i) {
        // Five groups cover 32 bits, so a sixth means the length is damaged. AC 02 reads as 44 |
        // (2 << 7) = 300.
        if (i == c_maxLengthBytes) {
            Fail("malformed string length");
            return {};
        }
        const auto group = static_cast<uint8_t>(Raw(1));
        // Needed because a failed Raw gives 0, which would look like a last group.
        if (Failed()) return {};
        length |= static_cast<uint64_t>(group & 0x7F) << (7 * i);
        if ((group & 0x80) == 0) break;
    }
    // Five groups can hold 35 bits, more than the writer's 32-bit length.
    if (length > UINT32_MAX) {
        Fail("malformed string length");
        return {};
    }
    // Checked before the copy, so a damaged length ends as a failure and not as a shortened
    // string.
    if (!Take(length)) return {};
    std::string value = m_Bytes.substr(m_Pos, length);
    m_Pos += length;
    if (!IsValidUtf8(value)) {
        Fail("a string is not UTF-8");
        return {};
    }
    return value;
}

// ---- the file pair

LocalBackupBase::LocalBackupBase(int version, std::string file)
    : m_SaveVersion(version), m_FileName(std::move(file)), m_BkFileName(m_FileName + ".b") {}

std::string LocalBackupBase::GetPath(const std::string& filename) {
    return (engine::Paths::UserDataFolder() / filename).string();
}

std::string LocalBackupBase::FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

// With an empty seed no digest is written, so the reading side must pass an empty seed for the
// same field. The other Write helpers follow the same rule.
void LocalBackupBase::WriteBool(LocalBackupWriter& w, bool value, std::string_view seed) {
    w.Bool(value);
    if (!seed.empty()) w.String(Digest(value ? "1" : "0", seed));
}

void LocalBackupBase::WriteInt(LocalBackupWriter& w, int32_t value, std::string_view seed) {
    w.Int(value);
    if (!seed.empty()) w.String(Digest(std::to_string(value), seed));
}

void LocalBackupBase::WriteLong(LocalBackupWriter& w, int64_t value, std::string_view seed) {
    w.Long(value);
    if (!seed.empty()) w.String(Digest(std::to_string(value), seed));
}

void LocalBackupBase::WriteFloat(LocalBackupWriter& w, float value, std::string_view seed) {
    w.Float(value);
    if (!seed.empty()) w.String(Digest(FloatText(value), seed));
}

void LocalBackupBase::WriteString(LocalBackupWriter& w, std::string_view value, std::string_view seed) {
    w.String(value);
    if (!seed.empty()) w.String(Digest(value, seed));
}

template <typename T, typename ReadRaw>
T LocalBackupBase::ReadHashed(LocalBackupReader& r, bool& error, std::string_view seed, T def, int version,
                              ReadRaw&& readRaw) const {
    // A field newer than the file is answered with its default before any byte is taken, so the
    // next field still starts at the right place.
    if (m_LoadVersion < version) return def;
    auto [value, text] = readRaw();
    // No digest follows here. If the bytes ran out, the value is the reader's zero or empty one
    // and not def, and the failure stays in the reader.
    if (seed.empty()) return value;
    const std::string hash = r.String();
    // Running out of bytes is left to the reader's own failure state; error is for a digest that
    // was read and does not match.
    if (r.Failed()) return def;
    if (hash == Digest(text, seed)) return value;
    // Value and digest have both been consumed, so the caller can go on with the next field.
    error = true;
    QZ3Debug::Log("ロードエラー");
    return def;
}

bool LocalBackupBase::ReadBool(LocalBackupReader& r, bool& error, std::string_view seed, bool def,
                               int version) const {
    return ReadHashed<bool>(r, error, seed, def, version, [&r] {
        const bool v = r.Bool();
        return std::pair<bool, std::string>(v, v ? "1" : "0");
    });
}

int32_t LocalBackupBase::ReadInt(LocalBackupReader& r, bool& error, std::string_view seed, int32_t def,
                                 int version) const {
    return ReadHashed<int32_t>(r, error, seed, def, version, [&r] {
        const int32_t v = r.Int();
        return std::pair<int32_t, std::string>(v, std::to_string(v));
    });
}

int64_t LocalBackupBase::ReadLong(LocalBackupReader& r, bool& error, std::string_view seed, int64_t def,
                                  int version) const {
    return ReadHashed<int64_t>(r, error, seed, def, version, [&r] {
        const int64_t v = r.Long();
        return std::pair<int64_t, std::string>(v, std::to_string(v));
    });
}

float LocalBackupBase::ReadFloat(LocalBackupReader& r, bool& error, std::string_view seed, float def,
                                 int version) const {
    return ReadHashed<float>(r, error, seed, def, version, [&r] {
        const float v = r.Float();
        return std::pair<float, std::string>(v, FloatText(v));
    });
}

std::string LocalBackupBase::ReadString(LocalBackupReader& r, bool& error, std::string_view seed,
                                        const std::string& def, int version) const {
    return ReadHashed<std::string>(r, error, seed, def, version, [&r] {
        std::string v = r.String();
        return std::pair<std::string, std::string>(v, v);
    });
}

// Returns false, meaning no failure, so a file type that does not override it saves without
// writing. LoadLocal below does likewise.
bool LocalBackupBase::SaveLocal(const std::string&, const std::string&) {
    return false;
}

bool LocalBackupBase::LoadLocal(const std::string&, const std::string&) {
    return false;
}

// Returns true on failure, whether opening, writing or closing went wrong.
bool LocalBackupBase::WriteFile(const std::string& fname, const LocalBackupWriter& w) {
    // The player's own file: made 0600, and an older file readable by others is closed too.
    const int fd = engine::PrivateFiles::OpenForWriting(fname, O_TRUNC);
    if (fd < 0) return true;
    const bool failed = engine::PrivateFiles::WriteAll(fd, w.Bytes().data(), w.Bytes().size()) != 0;
    // close stands first in the condition so that the descriptor is released after a failed write
    // too.
    return ::close(fd) != 0 || failed;
}

// Here true means success, the reverse of WriteFile.
bool LocalBackupBase::ReadWholeFile(const std::string& fname, std::string& bytes) {
    std::ifstream in(fname, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

void LocalBackupBase::LogReadFailure(const std::string& why) {
    QZ3Debug::Log("例外エラー発生");
    QZ3Debug::Log(why);
}

void LocalBackupBase::Save(const std::string& hashseed) {
    m_ErrorCode = ELocalBackupError::NO_ERROR;
    // The copy is made only after the file was written in full. A write that breaks off leaves a
    // damaged file, but the ".b" copy still holds the previous save.
    if (SaveLocal(GetPath(m_FileName), hashseed)) {
        QZ3Debug::Log("正常に保存されませんでした");
        m_ErrorCode = ELocalBackupError::ORGSAVE_ERROR;
        return;
    }
    std::error_code ec;
    std::filesystem::copy_file(GetPath(m_FileName), GetPath(m_BkFileName),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) m_ErrorCode = ELocalBackupError::BKSAVE_ERROR;
}

bool LocalBackupBase::Load(int version, const std::string& hashseed) {
    m_ErrorCode = ELocalBackupError::NO_ERROR;
    // Set before LoadLocal runs, because the Read helpers compare it with each field's version.
    m_LoadVersion = version;
    std::error_code ec;
    const bool fileExists = std::filesystem::exists(GetPath(m_FileName), ec);
    const bool copyExists = std::filesystem::exists(GetPath(m_BkFileName), ec);
    // Tries the file, then its copy. Data taken from the copy counts as loaded, so the result is
    // false, with ORGLOAD_ERROR set if the file itself was there but unreadable.
    bool loaded = fileExists && !LoadLocal(GetPath(m_FileName), hashseed);
    if (!loaded) {
        LogWithName("本ファィルのロードエラー : ", m_FileName);
        if (fileExists) m_ErrorCode = ELocalBackupError::ORGLOAD_ERROR;
        loaded = copyExists && !LoadLocal(GetPath(m_BkFileName), hashseed);
    }
    if (!loaded) {
        LogWithName("バックアップファィルのロードエラー : ", m_BkFileName);
        // A failed LoadLocal may have filled some fields already, so they are reset before the
        // defaults are written out.
        DataClr();
        Save(hashseed);
        // Set after Save, which resets the code. Without a copy, the code is the one Save left.
        if (copyExists) m_ErrorCode = ELocalBackupError::BKLOAD_ERROR;
        return true;
    }
    // Values that were read but are turned down give way to defaults, on disk too; the load still
    // counts as done.
    if (LoadVerify()) {
        DataClr();
        Save(hashseed);
    }
    return false;
}

// 1 when the file is there, 2 when only its copy is, 0 when neither is.
int LocalBackupBase::Exists() const {
    std::error_code ec;
    if (std::filesystem::exists(GetPath(m_FileName), ec)) return 1;
    if (std::filesystem::exists(GetPath(m_BkFileName), ec)) return 2;
    return 0;
}
