/*
 * Moves the player masters from reply text to PlayerDataManager: four avatar tables first, the
 * rank table last. The parsing function owns the record and calls the apply function only after a
 * good mapping.
 */
#include "net/master/GetMastPlayerInfoResponse.h"

#include "data/PlayerDataManager.h"
#include "frame/Debug.h"
#include "frame/JsonWrapper.h"
#include "net/master/MasterSetApply.h"

void ApplyMastPlayerInfo(const GetMastPlayerInfoResponse& r) {
    using master_apply::Checked;
    PlayerDataManager* players = PlayerDataManager::Instance();
    // Each list is checked on its own, so one absent avatar table brings its own warning and does
    // not hold back the other four setters.
    players->SetPlayerAvatarEyeColorMasterInfoList(
        Checked("playerAvatarEyeColorMasterInfoList", r.playerAvatarEyeColorMasterInfoList));
    players->SetPlayerAvatarHairColorMasterInfoList(
        Checked("playerAvatarHairColorMasterInfoList", r.playerAvatarHairColorMasterInfoList));
    players->SetPlayerAvatarPartMasterInfoList(
        Checked("playerAvatarPartMasterInfoList", r.playerAvatarPartMasterInfoList));
    players->SetPlayerAvatarSkinColorMasterInfoList(
        Checked("playerAvatarSkinColorMasterInfoList", r.playerAvatarSkinColorMasterInfoList));
    players->SetPlayerRankMasterInfoList(Checked("playerRankMasterInfoList", r.playerRankMasterInfoList));
}

bool SetMastPlayerInfo(std::string_view json) {
    auto response = JsonWrapper::ToObject<GetMastPlayerInfoResponse>(json);
    if (!response) {
        Debug::LogWarning("GetMastPlayerInfo: " + response.Error());
        return false;
    }
    ApplyMastPlayerInfo(*response);
    return true;
}
