/*
 * Keeps one list of music entries and one of sound-effect entries and finds entries in them by id
 * or name. The constructor fills both from packed resources; a setter later swaps in another list,
 * and lookups from then on search that one.
 */
#include "ui/SoundDataManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "frame/ServiceRegistry.h"

namespace {

// A packed JSON array of entries; a resource that is missing leaves the list empty.
template <class T>
MasterList<T> LoadPacked(std::string_view path) {
    // Made before anything can fail, so the caller gets a list that is empty rather than null on
    // both failure paths.
    auto list = std::make_shared<std::vector<std::shared_ptr<T>>>();
    auto text = engine::Resources::LoadText(path);
    if (!text) return list;
    auto records = JsonWrapper::ToObject<std::vector<std::shared_ptr<T>>>(*text);
    // Text that does not parse is logged with its path, while a missing resource returns silently
    // above.
    if (!records) {
        Debug::LogWarning(std::string(path) + ": " + records.Error());
        return list;
    }
    *list = std::move(*records);
    return list;
}

}  // namespace

SoundDataManager::SoundDataManager()
    : soundBGMMasterInfoList(LoadPacked<SoundBGMMasterInfo>("Test/Data/SoundBGMMast")),
      soundSEMasterInfoList(LoadPacked<SoundSEMasterInfo>("Test/Data/SoundSEMast")) {}

SoundDataManager* SoundDataManager::Instance() {
    // Get yields a reference, so callers such as SoundManager use the pointer without a null
    // check.
    return &ServiceRegistry::Get<SoundDataManager>();
}

// Replaces the whole list and merges nothing: a packed entry that the new list lacks is no longer
// found.
void SoundDataManager::SetSoundBGMMasterInfoList(MasterList<SoundBGMMasterInfo> list) {
    soundBGMMasterInfoList = std::move(list);
}

void SoundDataManager::SetSoundSEMasterInfoList(MasterList<SoundSEMasterInfo> list) {
    soundSEMasterInfoList = std::move(list);
}

MasterRef<SoundBGMMasterInfo> SoundDataManager::GetSoundBGMMasterInfo(int soundID) const {
    return master::FindFirst(soundBGMMasterInfoList,
                             [&](const SoundBGMMasterInfo& m) { return m.soundID == soundID; });
}

MasterRef<SoundBGMMasterInfo> SoundDataManager::GetSoundBGMMasterInfo(const std::string& soundName) const {
    return master::FindFirst(soundBGMMasterInfoList,
                             [&](const SoundBGMMasterInfo& m) { return m.soundName == soundName; });
}

MasterRef<SoundSEMasterInfo> SoundDataManager::GetSoundSEMasterInfo(int soundID) const {
    return master::FindFirst(soundSEMasterInfoList,
                             [&](const SoundSEMasterInfo& m) { return m.soundID == soundID; });
}

MasterRef<SoundSEMasterInfo> SoundDataManager::GetSoundSEMasterInfo(const std::string& soundName) const {
    return master::FindFirst(soundSEMasterInfoList,
                             [&](const SoundSEMasterInfo& m) { return m.soundName == soundName; });
}
