/*
 * Applies the outcome of monster requests to the player's data: composing, evolving, feeding,
 * selling, locking and reordering skills, plus mission progress. The monster operations look up
 * their records by id and return false if a needed one is not found. Where something is paid or
 * used up, the monster is updated first and the player's side is settled only if that succeeded.
 * Amounts that depend on the monster's old state are therefore worked out before the update.
 */
#include "data/MonsterRequestRules.h"

#include <algorithm>

#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "social/MissionLogic.h"

namespace monster_request {

// The result type goes to the monster update only; the price is computed without it, so it is the
// same for each kind of result.
bool ComposeMonster(PlayerInfo& playerInfo, int basePlayerMonsterID,
                    const std::vector<int>& feedPlayerMonsterIDList,
                    eMonsterCompositionResultType resultType) {
    auto base = PlayerLogic::GetPlayerMonsterInfo(playerInfo, basePlayerMonsterID);
    if (!base) return false;
    auto rarity = MonsterLogic::RarityOf(*base);
    if (!rarity) return false;
    // The same list feeds both the price and the update, so the player is charged for exactly the
    // monsters handed to the composition.
    RecordList<PlayerMonsterInfo> feeds =
        PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(playerInfo, feedPlayerMonsterIDList);
    // Priced with the base as it was: the composition raises its level.
    const int price = MonsterLogic::CalcMonsterCompositionPrice(*base, *rarity, feeds);
    if (!PlayerLogic::UpdatePlayerMonsterInfoWithMonsterCompositionResult(playerInfo, *base, feeds,
                                                                          resultType))
        return false;
    PlayerLogic::UpdatePlayerInfoWithMonsterCompositionResult(playerInfo, price);
    return true;
}

// Works with two kinds: the bonuses come from the monster as it stands, while the rarity passed to
// the update belongs to the kind it turns into.
bool EvolveMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int monsterEvolutionID,
                   const std::vector<int>& activeSkillIDList, const std::vector<int>& passiveSkillIDList) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, basePlayerMonsterID);
    if (!monster) return false;
    // The bonus pays for the limit-overs of the kind it was.
    const int bonusGold = MonsterLogic::CalcMonsterEvolveBonusGold(*monster);
    // Like the gold bonus, this has to be read before the update below, which is given the same
    // monster to change.
    const int bonusRing = MonsterLogic::CalcMonsterEvolveBonusRing(*monster);
    auto evolution = MonsterLogic::GetMonsterEvolutionMasterInfo(monsterEvolutionID);
    if (!evolution) return false;
    // An empty material list does not stop the evolution here, unlike a missing evolution, kind or
    // rarity row.
    auto materials = MonsterLogic::GetMonsterEvolutionMaterialMasterInfoList(monsterEvolutionID);
    auto after = MonsterLogic::GetMonsterMasterInfo(evolution->afterMonsterID);
    if (!after) return false;
    auto rarity = MonsterLogic::GetMonsterRarityMasterInfo(after->rarity, after->subRarity);
    if (!rarity) return false;
    if (!PlayerLogic::UpdatePlayerMonsterInfoWithMonsterEvolutionInfo(
            playerInfo, *monster, activeSkillIDList, passiveSkillIDList, *evolution, *after, *rarity))
        return false;
    // Reached only after the monster has evolved, so a refused evolution costs nothing and pays no
    // bonus.
    PlayerLogic::UpdatePlayerInfoWithMonsterEvolutionInfo(playerInfo, evolution->price, bonusGold, bonusRing,
                                                          materials);
    return true;
}

bool FeedActiveSkillMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID,
                            int skillSlotIndex) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, basePlayerMonsterID);
    // The null test must come first: the update dereferences the monster, and the short circuit
    // skips it when none was found.
    if (!monster ||
        !PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectActiveSkill(*monster, feedItemID, skillSlotIndex))
        return false;
    PlayerLogic::UpdatePlayerInfoWithFeedEffect(playerInfo, feedItemID, 1);
    return true;
}

// Follows the same steps as the active-skill feed, but the slot index is handed to the
// passive-skill update.
bool FeedPassiveSkillMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID,
                             int skillSlotIndex) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, basePlayerMonsterID);
    if (!monster ||
        !PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectPassiveSkill(*monster, feedItemID, skillSlotIndex))
        return false;
    PlayerLogic::UpdatePlayerInfoWithFeedEffect(playerInfo, feedItemID, 1);
    return true;
}

// Unlike the skill and personality feeds, which count as one item, this takes an amount. The same
// number goes to the monster's update and the player's, so feeding 3 is booked as 3 on both sides.
bool FeedStatusMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID, int feedItemNum) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, basePlayerMonsterID);
    if (!monster ||
        !PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectStatus(*monster, feedItemID, feedItemNum))
        return false;
    PlayerLogic::UpdatePlayerInfoWithFeedEffect(playerInfo, feedItemID, feedItemNum);
    return true;
}

bool FeedPersonalityMonster(PlayerInfo& playerInfo, int basePlayerMonsterID, int feedItemID) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, basePlayerMonsterID);
    if (!monster || !PlayerLogic::UpdatePlayerMonsterInfoWithFeedEffectPersonality(*monster, feedItemID))
        return false;
    // Booked only once the personality update has accepted the item.
    PlayerLogic::UpdatePlayerInfoWithFeedEffect(playerInfo, feedItemID, 1);
    return true;
}

bool LeaveMonster(PlayerInfo& playerInfo, const std::vector<int>& leavePlayerMonsterIDList) {
    RecordList<PlayerMonsterInfo> monsters =
        PlayerLogic::GetPlayerMonsterInfoListWithPlayerMonsterIDList(playerInfo, leavePlayerMonsterIDList);
    // Fails only if the lookup yields no monster at all; otherwise the sale goes ahead with those
    // it returned.
    if (monsters.empty()) return false;
    // Both totals are taken before the removal loop, while the monsters still belong to the
    // player.
    const int gold = MonsterLogic::CalcMonsterSellPrice(monsters);
    const int ring = MonsterLogic::CalcMonsterSellRing(monsters);
    for (const auto& monster : monsters) playerInfo.RemoveMonsterInfo(monster);
    playerInfo.AddGM(gold);
    playerInfo.AddRing(ring);
    return true;
}

// Flips the flag, so a second call restores it. The return value tells whether the monster was
// found, not whether it is now locked.
bool ToggleMonsterLock(PlayerInfo& playerInfo, int playerMonsterID) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, playerMonsterID);
    if (!monster) return false;
    monster->isFavorite = !monster->isFavorite;
    return true;
}

bool RearrangeMonsterActiveSkill(PlayerInfo& playerInfo, int playerMonsterID,
                                 const std::vector<int>& skillIndexList) {
    auto monster = PlayerLogic::GetPlayerMonsterInfo(playerInfo, playerMonsterID);
    if (!monster) return false;
    PlayerLogic::RearrangeMonsterActiveSkill(*monster, skillIndexList);
    // True means that the monster was found; the rearranging itself reports nothing back.
    return true;
}

void ApplyMissionProgress(PlayerInfo& playerInfo,
                          const std::optional<std::vector<MissionProgressData>>& list) {
    // No list means that there is no progress to apply, which is not an error.
    if (!list) return;
    for (const MissionProgressData& data : *list) {
        auto info = MissionLogic::GetPlayerMissionProgressInfo(playerInfo, data.missionTargetID);
        if (!info)
            info = MissionLogic::CreatePlayerMissionProgressInfo(playerInfo.userID, data.missionTargetID);
        // The value is a new total and not an increment: stored progress 3 with incoming 5 becomes
        // 5.
        info->progress = data.progress;
        // Called for found and newly created entries alike; a new one has not been handed to the
        // player's data before this point.
        MissionLogic::SetPlayerMissionTargetInfo(playerInfo, info);
    }
}

// Locks are stored in the order of the base list, while the current list may be in another order,
// so the slot is matched through its skill id. With current {30, 10, 20}, base {10, 20, 30} and
// locks {false, false, true}, index 0 holds skill 30, which is base position 2 and therefore
// locked.
bool IsSkillSlotLocked(int idx, const std::vector<int>& currSkillIDList,
                       const std::vector<int>& baseSkillIDList, const std::vector<bool>& skillLockList) {
    // The negative test comes before the cast, which would turn -1 into a huge index. A slot
    // outside the list counts as unlocked.
    if (idx < 0 || static_cast<size_t>(idx) >= currSkillIDList.size()) return false;
    auto it =
        std::find(baseSkillIDList.begin(), baseSkillIDList.end(), currSkillIDList[static_cast<size_t>(idx)]);
    // A skill that is not among the base skills has no lock entry and counts as unlocked. If an id
    // occurs twice in the base list, the first position decides.
    if (it == baseSkillIDList.end()) return false;
    const auto at = static_cast<size_t>(it - baseSkillIDList.begin());
    // The lock list may be shorter than the base list; the size test runs first and treats the
    // uncovered positions as unlocked.
    return at < skillLockList.size() && skillLockList[at];
}

}  // namespace monster_request
