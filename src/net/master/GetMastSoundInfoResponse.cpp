/*
 * Turns the sound master reply into the two lists held by SoundDataManager. SetMastSoundInfo maps
 * the whole text before ApplyMastSoundInfo touches the manager, so a reply that fails to map
 * leaves the lists already there unchanged.
 */
#include "net/master/GetMastSoundInfoResponse.h"

#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"
#include "ui/SoundDataManager.h"

void ApplyMastSoundInfo(const GetMastSoundInfoResponse& r) {
    using master_apply::Checked;
    SoundDataManager* manager = SoundDataManager::Instance();
    manager->SetSoundBGMMasterInfoList(Checked("soundBGMMasterInfoList", r.soundBGMMasterInfoList));
    manager->SetSoundSEMasterInfoList(Checked("soundSEMasterInfoList", r.soundSEMasterInfoList));
}

bool SetMastSoundInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastSoundInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastSoundInfo: " + response.Error());
        return false;
    }
    ApplyMastSoundInfo(*response);
    return true;
}
