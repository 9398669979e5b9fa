#include "net/master/GetMastPlayerInfoResponse.h"

#include "data/PlayerDataManager.h"
#include "net/master/MasterSetApply.h"

void ApplyMastPlayerInfo(const GetMastPlayerInfoResponse& r) {
    using master_apply::Checked;
    PlayerDataManager* players = PlayerDataManager::Instance();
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
