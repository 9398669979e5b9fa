#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Outcome of a backup file's last save or load.
enum class ELocalBackupError : int {
    NO_ERROR = 0,
    ORGLOAD_ERROR = 1,  // the file existed and failed to load
    BKLOAD_ERROR = 2,   // the copy existed and failed to load too
    ORGSAVE_ERROR = 3,  // writing the file failed
    BKSAVE_ERROR = 4,   // copying the written file over its copy failed
};

// Values of a backup file as bytes: little-endian numbers, strings behind a 7-bit-group length.
class LocalBackupWriter {
public:
    void Bool(bool value) { m_Bytes.push_back(value ? 1 : 0); }
    void Int(int32_t value) { Raw(static_cast<uint64_t>(static_cast<uint32_t>(value)), 4); }
    void Long(int64_t value) { Raw(static_cast<uint64_t>(value), 8); }
    void Float(float value);
    void String(std::string_view value);

    const std::string& Bytes() const { return m_Bytes; }

private:
    void Raw(uint64_t value, int count);

    std::string m_Bytes;
};

// Reads the values back in order. A read past the end or a malformed string marks the reader
// failed; from then on every read gives a zero value, so a section reader just carries on and the
// file's loader checks Failed() once.
class LocalBackupReader {
public:
    explicit LocalBackupReader(std::string bytes) : m_Bytes(std::move(bytes)) {}

    bool Bool();
    int32_t Int() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
    int64_t Long() { return static_cast<int64_t>(Raw(8)); }
    float Float();
    std::string String();

    bool Failed() const { return !m_Failure.empty(); }
    const std::string& Failure() const { return m_Failure; }

private:
    uint64_t Raw(int count);
    bool Take(size_t count);
    void Fail(std::string why);

    std::string m_Bytes;
    size_t m_Pos = 0;
    std::string m_Failure;
};

// One backup file and its ".b" copy in the user's data folder. The copy is only ever made from a
// completely written file, so a save cut short still leaves the previous save in the copy.
// Subclasses decide which values go into the file and what counts as usable contents.
class LocalBackupBase {
public:
    LocalBackupBase(int version, std::string file);
    virtual ~LocalBackupBase() = default;

    int SaveVersion() const { return m_SaveVersion; }
    const std::string& FileName() const { return m_FileName; }
    const std::string& BkFileName() const { return m_BkFileName; }
    ELocalBackupError GetError() const { return m_ErrorCode; }

    static std::string GetPath(const std::string& filename);

    void Save(const std::string& hashseed);
    // True when the file and its copy both failed; the values were then reset and saved.
    bool Load(int version, const std::string& hashseed);
    // 1 when the file exists, else 2 when only the copy does, else 0.
    int Exists() const;

    // Hashed values: the value, then the MD5 of its text and the seed (nothing more when the
    // seed is empty).
    static void WriteBool(LocalBackupWriter& w, bool value, std::string_view seed);
    static void WriteInt(LocalBackupWriter& w, int32_t value, std::string_view seed);
    static void WriteLong(LocalBackupWriter& w, int64_t value, std::string_view seed);
    static void WriteFloat(LocalBackupWriter& w, float value, std::string_view seed);
    static void WriteString(LocalBackupWriter& w, std::string_view value, std::string_view seed);
    // Plain values.
    static void WriteBool(LocalBackupWriter& w, bool value) { w.Bool(value); }
    static void WriteInt(LocalBackupWriter& w, int32_t value) { w.Int(value); }
    static void WriteLong(LocalBackupWriter& w, int64_t value) { w.Long(value); }
    static void WriteFloat(LocalBackupWriter& w, float value) { w.Float(value); }
    static void WriteString(LocalBackupWriter& w, std::string_view value) { w.String(value); }

    // Read a hashed value with a seed, a plain one without. Contents older than `version` give
    // the default unread; a value that fails its hash gives the default and sets `error`.
    bool ReadBool(LocalBackupReader& r, bool& error, std::string_view seed, bool def, int version) const;
    int32_t ReadInt(LocalBackupReader& r, bool& error, std::string_view seed, int32_t def, int version) const;
    int64_t ReadLong(LocalBackupReader& r, bool& error, std::string_view seed, int64_t def,
                     int version) const;
    float ReadFloat(LocalBackupReader& r, bool& error, std::string_view seed, float def, int version) const;
    std::string ReadString(LocalBackupReader& r, bool& error, std::string_view seed, const std::string& def,
                           int version) const;

    // The text a float is hashed by: at most 7 significant digits, exponent form below 1E-04
    // and from 1E+07 ("1.234568E+07").
    static std::string FloatText(float value);

protected:
    // Each returns true on failure, as the loaders do.
    virtual bool SaveLocal(const std::string& fname, const std::string& hashseed);
    virtual bool LoadLocal(const std::string& fname, const std::string& hashseed);
    virtual void DataClr() {}
    // True when freshly loaded values are unusable and must be reset.
    virtual bool LoadVerify() { return false; }

    // Helpers of the subclasses' save and load: the whole file in one write or one read.
    static bool WriteFile(const std::string& fname, const LocalBackupWriter& w);
    // Reads the file, hands it to `read` and reports a reader failure; true on failure.
    template <typename ReadValues>
    bool ReadFile(const std::string& fname, ReadValues&& read);

    int m_LoadVersion = 0;

private:
    static bool ReadWholeFile(const std::string& fname, std::string& bytes);
    static void LogReadFailure(const std::string& why);
    template <typename T, typename ReadRaw>
    T ReadHashed(LocalBackupReader& r, bool& error, std::string_view seed, T def, int version,
                 ReadRaw&& readRaw) const;

    int m_SaveVersion;
    std::string m_FileName;
    std::string m_BkFileName;
    ELocalBackupError m_ErrorCode = ELocalBackupError::NO_ERROR;
};

template <typename ReadValues>
bool LocalBackupBase::ReadFile(const std::string& fname, ReadValues&& read) {
    std::string bytes;
    if (!ReadWholeFile(fname, bytes)) {
        LogReadFailure("cannot read " + fname);
        return true;
    }
    LocalBackupReader reader(std::move(bytes));
    const bool failedCheck = read(reader);
    if (reader.Failed()) {
        LogReadFailure(reader.Failure());
        return true;
    }
    return failedCheck;
}
