#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backup/LocalBackupBase.h"
#include "data/PlayerInfo.h"

// The quest's part of the player record in the quest snapshot: the start values, the party sent,
// its monsters' status, the items, the dealt random battles and rewards, and the supporter.
struct SPlayerInfoBk {
    int questID = 0;
    int questAchievementRewardID = 0;
    int questFriendRewardID = 0;
    int questSupporterUserID = 0;
    // Taken at each snapshot but not in the file.
    int questAdditionalFeedingRandomNumber = 0;
    float questMonsterExpRate = 0.0f;
    float questBuddyExpRate = 0.0f;
    int partyIndex = 0;
    std::shared_ptr<PlayerPartyInfo> partyInfo;
    RecordList<PlayerMonsterInfo> monsterList;
    RecordList<PlayerItemInfo> itemList;
    RecordList<PlayerQuestRandomBattleInfo> questRandomBattleList;
    RecordList<PlayerQuestRandomRewardInfo> questRandomRewardList;
    bool supporterFlg = false;
    std::shared_ptr<PlayerQuestSupporterInfo> m_supporterInfo;
};

namespace quest_player_bk {

// The record of a live player record: copies of the party and its monsters, the list entries shared.
SPlayerInfoBk Take(const PlayerInfo& info);

void WriteMonster(LocalBackupWriter& w, const std::string& seed, const PlayerMonsterInfo& m);
// True when a hashed value failed its check or a skill list length is negative.
bool ReadMonster(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed,
                 PlayerMonsterInfo& m);
void Write(LocalBackupWriter& w, const std::string& seed, const SPlayerInfoBk& bk);
// True when a hashed value failed its check or a count cannot be right (more than four party
// slots, a negative skill list length).
bool Read(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed, SPlayerInfoBk& bk);

// The saved status onto a live monster. A live skill list shorter than the saved one grows to the
// saved length.
void ResumeMonster(PlayerMonsterInfo& dat, const PlayerMonsterInfo& src);
// Puts the record back into the live player record (all but the quest id, which the title puts
// back, and the feeding random number, which the quest start's answer gave).
void Resume(PlayerInfo& info, const SPlayerInfoBk& bk);

// The record of the snapshot, refilled at each snapshot and replaced at each load.
std::optional<SPlayerInfoBk>& Record();

}  // namespace quest_player_bk
