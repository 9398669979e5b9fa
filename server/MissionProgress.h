#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RecordList.h"
#include "server/DevServerState.h"
#include "social/MissionMasterInfo.h"
#include "social/MissionProgressData.h"

class PlayerInfo;

// The server counts mission progress; replies carry the new absolute values of the targets that moved.
namespace mission_progress {

// Where a counted act happened: a quest, arena event or raid boss id by range.
struct Where {
    eMissionTargetRange range = eMissionTargetRange::Any;
    int param = 0;
};

// Adds `amount` to every enabled, open target that counts `value` (and `limitation` when given)
// and whose range holds `where`; answers those targets with their new progress.
std::vector<MissionProgressData> Count(PlayerInfo& player, eMissionTargetValue value, int amount,
                                       Where where = {}, int limitation = -1);

// The progress list as a reply carries it.
nlohmann::json ReplyList(const std::vector<MissionProgressData>& list);

}  // namespace mission_progress

// The present box kept by the server (filled from the initial fixture on first read; entries past
// their end dropped), and a new entry in it for `hours`.
RecordList<StoredPresent>& PresentBox(const PlayerInfo& player, DevServerState& state,
                                      const std::filesystem::path& devData);
void AddPresent(RecordList<StoredPresent>& box, int userID, const std::string& title, eObjectType type,
                int id, int num, int hours);
