#pragma once

#include <string>

#include "frame/IDataStorable.h"

namespace engine {
class KeyValueStore;
}

// IDataStorable over the platform's key-value store. Keys are stored as root + key; root is empty
// until Open, so keys stand in the store exactly as the callers write them.
class PlayerPrefsDataStore : public IDataStorable {
public:
    explicit PlayerPrefsDataStore(engine::KeyValueStore& store) : m_store(store) {}

    void Open(const std::string& id) override;
    void DeleteKey(const std::string& key) override;
    // Every entry of the platform store, whatever its key or prefix.
    void DeleteAll() override;
    bool HasKey(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key) override;
    void SetInt(const std::string& key, int value) override;
    int GetInt(const std::string& key) override;
    // The store stays usable afterwards; this only writes it out.
    void Close() override;

private:
    std::string StoreKey(const std::string& key) const { return m_root + key; }

    engine::KeyValueStore& m_store;
    std::string m_root;
};
