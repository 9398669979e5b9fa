#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/MasterList.h"
#include "engine/text/DateTime.h"
#include "social/MissionMasterInfo.h"
#include "social/PlayerMissionInfo.h"

class PlayerInfo;

// Mission rules on the masters and the player's mission records. The client never counts progress;
// it applies the values replies bring.
class MissionLogic {
public:
    // Targets that are enabled and open at nowTime, in master order.
    static std::vector<MasterRef<MissionTargetMasterInfo>> GetOpenMissionTargetMasterInfoList(
        engine::DateTime nowTime);
    // An unlimited target is open at any time; a limited one from startTime included to endTime
    // excluded. enabled is not looked at.
    static bool IsMissionOpen(const MissionTargetMasterInfo& targetMast, engine::DateTime nowTime);
    static MasterRef<MissionMasterInfo> GetMissionMasterInfo(int missionID);
    static MasterRef<MissionTargetMasterInfo> GetMissionTargetMasterInfo(int missionTargetID);
    static std::vector<MasterRef<MissionMasterInfo>> GetMissionMasterInfoListWithMissionTargetID(
        int missionTargetID);

    // The range text followed directly by the value text; a missing guide master leaves its half empty.
    static std::string CreateMissionGuideText(const MissionTargetMasterInfo& targetMast,
                                              const MissionMasterInfo& missionMast);
    static std::string CreateMissionTargetRangeGuideText(eMissionTargetRange targetRange,
                                                         int targetRangeParam);
    static std::string CreateMissionTargetValueGuideText(eMissionTargetValue targetValue, int limitation,
                                                         int limitationParam, int targetParam);

    // The player's first progress record of the target, or none.
    static std::shared_ptr<PlayerMissionProgressInfo> GetPlayerMissionProgressInfo(
        const PlayerInfo& playerInfo, int missionTargetID);
    // A new record at progress 0, in no list.
    static std::shared_ptr<PlayerMissionProgressInfo> CreatePlayerMissionProgressInfo(int userID,
                                                                                      int missionTargetID);
    // Appends a record of a new target (the list stays sorted by target), or copies the progress
    // into the record of the target already listed.
    static void SetPlayerMissionTargetInfo(PlayerInfo& playerInfo,
                                           const std::shared_ptr<PlayerMissionProgressInfo>& info);
    static bool IsMissionComplete(const MissionMasterInfo& missionMast,
                                  const PlayerMissionProgressInfo& progressInfo);
    // A new record, reward not received, in no list.
    static std::shared_ptr<PlayerMissionInfo> CreatePlayerMissionInfo(int userID, int missionID);
    // The player's first record of the mission, or none.
    static std::shared_ptr<PlayerMissionInfo> GetPlayerMissionInfo(const PlayerInfo& playerInfo,
                                                                   int missionID);
    // Appends a record of a new mission (the list stays sorted by mission), or copies
    // isRewardReceived into the record already listed.
    static void SetPlayerMissionInfo(PlayerInfo& playerInfo, const std::shared_ptr<PlayerMissionInfo>& info);
};
