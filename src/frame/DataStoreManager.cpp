/*
 * Builds the run's single store over the platform's default key-value store and lends it out as a
 * pointer the manager keeps owning.
 */
#include "frame/DataStoreManager.h"

#include "engine/io/KeyValueStore.h"
#include "frame/PlayerPrefsDataStore.h"
#include "frame/ServiceRegistry.h"

DataStoreManager::DataStoreManager()
    : m_Store(std::make_unique<PlayerPrefsDataStore>(engine::KeyValueStore::Default())) {}

IDataStorable* DataStoreManager::Instance() {
    return ServiceRegistry::Get<DataStoreManager>().m_Store.get();
}
