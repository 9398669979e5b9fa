#include "frame/DataStoreManager.h"

#include "engine/io/KeyValueStore.h"
#include "frame/PlayerPrefsDataStore.h"

std::unique_ptr<IDataStorable> DataStoreManager::s_instance;

IDataStorable* DataStoreManager::Instance() {
    if (s_instance == nullptr)
        s_instance = std::make_unique<PlayerPrefsDataStore>(engine::KeyValueStore::Default());
    return s_instance.get();
}
