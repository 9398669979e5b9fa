#pragma once

#include <string_view>

#include "data/MasterList.h"
#include "net/BaseResponse.h"
#include "ui/SoundMasterInfo.h"

// Reply of "Game/Version/GetMastSoundInfo.php": the music and sound-effect masters.
struct GetMastSoundInfoResponse : BaseResponse {
    MasterList<SoundBGMMasterInfo> soundBGMMasterInfoList;
    MasterList<SoundSEMasterInfo> soundSEMasterInfoList;

    FIELDS_BASE(BaseResponse, soundBGMMasterInfoList, soundSEMasterInfoList)
};

// Hands every member to SoundDataManager, in member order; an absent member is logged as
// "<key> is null." and set as absent.
void ApplyMastSoundInfo(const GetMastSoundInfoResponse& response);

// Maps the reply text and applies it. False, with a warning and nothing applied, when the text
// does not map onto the reply record.
bool SetMastSoundInfo(std::string_view json);
