#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "data/PlayerRankMasterInfo.h"
#include "net/BaseResponse.h"
#include "title/PlayerAvatarMasterInfo.h"

// Reply of "Game/Version/GetMastPlayerInfo.php": the avatar tables and the rank table.
struct GetMastPlayerInfoResponse : BaseResponse {
    MasterList<PlayerAvatarEyeColorMasterInfo> playerAvatarEyeColorMasterInfoList;
    MasterList<PlayerAvatarHairColorMasterInfo> playerAvatarHairColorMasterInfoList;
    MasterList<PlayerAvatarPartMasterInfo> playerAvatarPartMasterInfoList;
    MasterList<PlayerAvatarSkinColorMasterInfo> playerAvatarSkinColorMasterInfoList;
    MasterList<PlayerRankMasterInfo> playerRankMasterInfoList;

    FIELDS_BASE(BaseResponse, playerAvatarEyeColorMasterInfoList, playerAvatarHairColorMasterInfoList,
                playerAvatarPartMasterInfoList, playerAvatarSkinColorMasterInfoList, playerRankMasterInfoList)
};

// Hands every list to PlayerDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastPlayerInfo(const GetMastPlayerInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastPlayerInfo(std::string_view json);
