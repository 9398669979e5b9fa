#pragma once

#include <string>

// The device's persistent key-value store as the game sees it. A missing text reads as empty, a
// missing integer as 0; callers that must tell those apart ask HasKey first.
class IDataStorable {
public:
    virtual ~IDataStorable() = default;

    virtual void Open(const std::string& id) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual int GetInt(const std::string& key) = 0;
    // Writes every pending change to persistent storage now.
    virtual void Close() = 0;
};
