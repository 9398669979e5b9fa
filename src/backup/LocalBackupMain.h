#pragma once

#include <string>

#include "backup/LocalBackupBase.h"

// The main backup file: the format version and the hash seed the home and quest files were
// written with, so they are always read back with the seed they were written with.
class LocalBackupMain : public LocalBackupBase {
public:
    LocalBackupMain(int version, std::string file) : LocalBackupBase(version, std::move(file)) {}

    // The version read from the file; 0 until one was read.
    int LoadVersion() const { return m_FileVersion; }
    const std::string& LoadHash() const { return m_LoadHash; }
    int DebugVersion() const { return m_DbgVersion; }
    void SetDebugVersion(int v) { m_DbgVersion = v; }
    int HashVersion() const { return m_HashVersion; }
    void SetHashVersion(int v) { m_HashVersion = v; }

protected:
    bool SaveLocal(const std::string& fname, const std::string& hashseed) override;
    bool LoadLocal(const std::string& fname, const std::string& hashseed) override;
    // No defaults to return to.
    void DataClr() override {}
    bool LoadVerify() override { return false; }

private:
    int m_FileVersion = 0;
    int m_DbgVersion = 0;
    int m_HashVersion = 0;
    std::string m_LoadHash;
};
