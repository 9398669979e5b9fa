/*
 * Turns battle figures and the quest answers into experience and changes of the player's record.
 * ApplyQuestStart writes the run's IDs and rates, ApplyQuestFinish clears the IDs and copies in
 * the new figures, and ApplyRaidBossEncounter notes a boss met on the way. The functions keep no
 * state of their own: what they change is in the PlayerInfo passed in.
 */
#include "quest/runtime/QuestRecordRules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/CommonLogic.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"

namespace quest_record {

int CalcExpGain(int battleExp, int skillBoostExpBonus, int rate, float questMonsterExpRate) {
    // Each division drops the fraction: 250 with a bonus of 50 gives 375, a rate of 90 makes it
    // 337, and a quest rate of 2 then gives 674. The floor of 1 comes before the quest rate, so a
    // quest rate of 0 still gives 0.
    const std::int64_t g = std::clamp<std::int64_t>(
        ((std::int64_t{battleExp} * (std::int64_t{skillBoostExpBonus} + 100)) / 100) * rate / 100, 1,
        INT_MAX);
    // Rounded as the game rounds, once the product is known to fit.
    const float scaled = static_cast<float>(g) * questMonsterExpRate;
    // The bound is the largest float below 2^31, since INT_MAX has no exact float. The negated
    // test also catches NaN, which gives 0.
    if (!(scaled < 2147483520.0f)) return scaled > 0.0f ? INT_MAX : 0;
    if (scaled <= -2147483520.0f) return INT_MIN;
    return CommonLogic::RoundToInt(scaled);
}

void ApplyQuestStart(PlayerInfo& player, const StartQuestRequest& request,
                     const StartQuestResponse& response) {
    player.bp = response.bp;
    if (response.result != StartQuestResponse::eResult::Success) return;
    player.questID = request.questID;
    player.questAchievementRewardID = response.achievementRewardID;
    player.questFriendRewardID = response.friendRewardID;
    player.partyIndex = request.partyIndex;
    player.questAdditionalFeedingRandomNumber = response.additionalFeedingRandomNumber;
    player.questMonsterExpRate = response.questMonsterExpRate;
    player.questBuddyExpRate = response.questBuddyExpRate;
    ++player.GetQuestInfo(request.questID)->playCount;
}

bool ApplyQuestFinish(PlayerInfo& player, const FinishQuestRequest&, const FinishQuestResponse& response) {
    player.questID = 0;
    player.questAchievementRewardID = 0;
    player.questFriendRewardID = 0;
    bool rankRose = false;
    if (const auto& updated = response.playerUpdatedInfo) {
        // Compared before rank is overwritten below. BP above the maximum is kept: with a maximum
        // of 30, 12 becomes 30 and 35 stays 35.
        if (updated->rank > player.rank) {
            player.bp = std::max(player.bp, player.maxBP);
            rankRose = true;
        }
        player.gm = updated->gm;
        player.rm = updated->rm;
        player.ring = updated->ring;
        player.rank = updated->rank;
        player.rankExp = updated->rankExp;
        player.maxPartyCost = updated->maxPartyCost;
    }
    PlayerLogic::SetUpdatedPlayerItemInfoList(player, response.updatedPlayerItemInfoList);
    PlayerLogic::SetUpdatedPlayerMonsterInfoList(player, response.updatedPlayerMonsterInfoList);
    PlayerLogic::SetPlayerQuestInfo(player, response.updatedPlayerQuestInfo);
    // A farm the player already holds is not added a second time.
    if (response.addedPlayerFarmInfo && !player.GetFarmInfo(response.addedPlayerFarmInfo->farmID))
        player.AddFarmInfo(response.addedPlayerFarmInfo);
    return rankRose;
}

PlayerRaidBossBattleEntryInfo ApplyRaidBossEncounter(PlayerInfo& player, int playerRaidBossID) {
    player.raidBossBattleUserID = player.userID;
    player.raidBossBattlePlayerRaidBossID = playerRaidBossID;
    ++player.raidBossEncounterCount;
    PlayerRaidBossBattleEntryInfo entry;
    entry.userID = player.userID;
    entry.encounterUserID = player.userID;
    entry.playerRaidBossID = playerRaidBossID;
    entry.battleCount = 1;
    entry.totalDamage = 0;
    return entry;
}

}  // namespace quest_record
