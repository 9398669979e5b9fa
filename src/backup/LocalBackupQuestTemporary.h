#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/LocalBackupBase.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"

// The running quest's temporary record in the quest snapshot: the finish request so far, the
// rewards won, the dealt random rewards by condition, the raid boss met and the carried items.
struct SQuestTemporaryBk {
    FinishQuestRequest finishQuestRequest;
    std::vector<QuestTemporaryPlayerInfo::ResultRewardInfo> resultRewardInfo;
    std::vector<RecordList<PlayerQuestRandomRewardInfo>> playerQuestRandomRewardInfo;
    std::shared_ptr<StartQuestResponse::RaidBossInfo> raidBossInfo;
    std::shared_ptr<RaidBossMasterInfo> raidBossMast;
    std::shared_ptr<RaidBossMonsterMasterInfo> raidBossMonsterMast;
    std::vector<FinishQuestRequest::ItemInfo> portableItemInfo;
};

namespace quest_temporary_bk {

// A copy of the request whose lists and mission counters are its own.
FinishQuestRequest CopyRequest(const FinishQuestRequest& from);

// The record of the live singleton.
SQuestTemporaryBk Take();
void Write(LocalBackupWriter& w, const std::string& seed, const SQuestTemporaryBk& bk);
// True when a hashed value failed its check.
bool Read(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed, SQuestTemporaryBk& bk);
// Fresh copies back into the singleton; a raid boss or master the record lacks leaves the
// singleton's as it was.
void Resume(const SQuestTemporaryBk& bk);

std::optional<SQuestTemporaryBk>& Record();

}  // namespace quest_temporary_bk
