#pragma once

#include <memory>

#include "frame/IDataStorable.h"

// Hands out the one key-value store of the run.
class DataStoreManager {
public:
    // Created on first use over the platform's default store; the same object afterwards.
    static IDataStorable* Instance();

private:
    DataStoreManager();
    friend class ServiceRegistry;

    std::unique_ptr<IDataStorable> m_Store;
};
