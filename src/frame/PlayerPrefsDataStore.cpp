/*
 * Forwards each call to the platform's key-value store, with the root set by Open in front of the
 * key; DeleteAll and Close act on the whole store and ignore the root.
 */
#include "frame/PlayerPrefsDataStore.h"

#include "engine/io/KeyValueStore.h"

// Failed writes are logged by the platform store; the game's interface has no failure to return.

void PlayerPrefsDataStore::Open(const std::string& id) {
    // After Open("p1") the key "gold" is stored as "p1/gold". Opening with another id only
    // switches the prefix: entries under the old one stay.
    m_root = id + "/";
}

void PlayerPrefsDataStore::DeleteKey(const std::string& key) {
    m_store.DeleteKey(StoreKey(key));
}

void PlayerPrefsDataStore::DeleteAll() {
    m_store.DeleteAll();
}

bool PlayerPrefsDataStore::HasKey(const std::string& key) {
    return m_store.HasKey(StoreKey(key));
}

void PlayerPrefsDataStore::SetString(const std::string& key, const std::string& value) {
    m_store.SetString(StoreKey(key), value);
}

std::string PlayerPrefsDataStore::GetString(const std::string& key) {
    return m_store.GetString(StoreKey(key));
}

void PlayerPrefsDataStore::SetInt(const std::string& key, int value) {
    m_store.SetInt(StoreKey(key), value);
}

int PlayerPrefsDataStore::GetInt(const std::string& key) {
    return m_store.GetInt(StoreKey(key));
}

void PlayerPrefsDataStore::Close() {
    m_store.Flush();
}
