#pragma once

#include <optional>
#include <vector>

#include "data/MonsterEnums.h"
#include "data/PlayerInfo.h"
#include "social/MissionProgressData.h"

// What an accepted monster request changes in a player record. The request facade applies these
// to the client's record after the server's answer, and the devserver applies the very same to
// its own. Each answers false when it changed nothing: the monster is not in the record, or the
// rules refused (wrong item kind, broken master data); an item is taken only by a feed that took
// effect.
namespace monster_request {

bool ComposeMonster(PlayerInfo& playerInfo, int basePlayerMonsterID,
                    const std::vector<int>& feedPlayerMonsterIDList,
                    eMonsterCompositionResultType resultType);
bool EvolveMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int monsterEvolutionID,
                   const std::vector<int>& activeSkillIDList, const std::vector<int>& passiveSkillIDList);
bool FeedActiveSkillMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID,
                            int skillSlotIndex);
bool FeedPassiveSkillMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID,
                             int skillSlotIndex);
bool FeedStatusMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID, int feedItemNum);
bool FeedPersonalityMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID);
// Removes the monsters found and pays for them.
bool LeaveMonster(PlayerInfo& playerInfo, const std::vector<int>& leavePlayerMonsterIDList);
bool ToggleMonsterLock(PlayerInfo& playerInfo, int playerMonsterID);
bool RearrangeMonsterActiveSkill(PlayerInfo& playerInfo, int playerMonsterID,
                                 const std::vector<int>& skillIndexList);
// A skill slot the feeding screen keeps shut: the slot's skill is one of the form's base skills
// whose lock flag is set. A slot past the skill list, or a skill not in the base list, is open.
bool IsSkillSlotLocked(int idx, const std::vector<int>& currSkillIDList,
                       const std::vector<int>& baseSkillIDList, const std::vector<bool>& skillLockList);
// Sets the progress of each target, making records for new ones; an absent list is empty.
void ApplyMissionProgress(PlayerInfo& playerInfo,
                          const std::optional<std::vector<MissionProgressData>>& list);

}  // namespace monster_request
