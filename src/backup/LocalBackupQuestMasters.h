#pragma once

#include <optional>
#include <string>

#include "backup/LocalBackupBase.h"
#include "quest/runtime/QuestMasterInfo.h"

class QuestDataManager;

// Copies of the running quest's own master records and the sizes of its master lists, kept so a
// resume can tell whether the master data changed since the quest began. Only compared, never
// used to play.
struct SQuestDataBk {
    QuestMasterInfo questMast;
    QuestScriptMasterInfo scriptMast;
    QuestRewardMasterInfo rewardMast;
    QuestRewardMasterInfo friendRewardMast;
    // Random rewards, random battles, symbol battles, event battles, treasures, treasure reward
    // groups, treasure rewards.
    int counts[7] = {};
    QuestMotifMasterInfo motifMast;
};

namespace quest_masters_bk {

// The copies for a quest and its two reward ids, from the current master data.
SQuestDataBk Take(const QuestDataManager& dat, int questID, int achievementRewardID, int friendRewardID);
void Write(LocalBackupWriter& w, const SQuestDataBk& bk);
// True when a time cannot be read back.
bool Read(const LocalBackupBase& file, LocalBackupReader& r, SQuestDataBk& bk);
// True when the current master data differ from the copies, and when they lack the quest, its
// script or its motif.
bool Differs(const QuestDataManager& dat, const SQuestDataBk& bk, int achievementRewardID,
             int friendRewardID);

std::optional<SQuestDataBk>& Record();

}  // namespace quest_masters_bk
