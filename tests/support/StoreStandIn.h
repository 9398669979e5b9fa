#pragma once

#include <filesystem>

#include "engine/device/StoreBilling.h"
#include "engine/io/KeyValueStore.h"

// The store stand-in of a run on this device, as the last run left it: the five demo products in
// its catalogue and purchases signed with the key of the run's devserver.
inline void ResumeStoreStandIn(const std::filesystem::path& serverDataDir) {
    engine::StoreBilling& store = engine::StoreBilling::Default();
    store.SetStateFile(engine::KeyValueStore::DefaultPath().parent_path() / "store-billing.json");
    store.SetCatalogue({{"com.tevrin.paymenttest.item1", "魔獣石1個", "1個", "￥100"},
                        {"com.tevrin.paymenttest.item2", "魔獣石5個", "5個", "￥500"},
                        {"com.tevrin.paymenttest.item3", "魔獣石10個", "10個", "￥1,000"},
                        {"com.tevrin.paymenttest.item4", "魔獣石30個", "30個", "￥3,000"},
                        {"com.tevrin.paymenttest.item5", "魔獣石100個", "100個", "￥10,000"}});
    store.SetSigningKeyFile(serverDataDir / "store-signing.key");
}

// The store stand-in of a fresh device: nothing owned, nothing scripted.
inline void PrepareStoreStandIn(const std::filesystem::path& serverDataDir) {
    engine::StoreBilling& store = engine::StoreBilling::Default();
    store.SetStateFile(engine::KeyValueStore::DefaultPath().parent_path() / "store-billing.json");
    store.Reset();
    ResumeStoreStandIn(serverDataDir);
}
