/*
 * Tests storage by using it: asks whether the key-value store is open, then writes and deletes a
 * probe entry in the temporary cache folder. The first failure ends the check.
 */
#include "frame/DeviceStorage.h"

#include "engine/io/CacheFolder.h"
#include "engine/io/KeyValueStore.h"

namespace device_storage {

namespace {
constexpr const char* kCacheProbe = "storage-check";
}  // namespace

std::optional<std::string> Problem() {
    if (!engine::KeyValueStore::Default().IsOpen())
        return std::string("the key-value store cannot be opened");
    engine::CacheFolder cache = engine::CacheFolder::Temporary();
    if (!cache.WriteText(kCacheProbe, "")) return std::string("the cache folder cannot be written");
    (void)cache.Delete(kCacheProbe);
    return std::nullopt;
}

}  // namespace device_storage
