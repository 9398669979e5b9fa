/*
 * Keeps one quest's running state in a single service instance and hands it out through static
 * methods. The carried items and the raid boss go in when a quest is accepted; the finish request
 * and the list of rewards won gather during play. The start and resume steps first call Clear and
 * then set the items and the boss, and the finish step takes its request from here. The LB
 * accessors return references to the members themselves, so a write through one changes the
 * running record.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "engine/core/Component.h"
#include "events/RaidBossMasterInfo.h"
#include "frame/SceneService.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "quest/runtime/QuestTransactionRecords.h"

struct EnemyPartyRewardMasterInfo;

// The record of the running quest: reset by an accepted start or resume, it collects what the
// quest produces and ends as the finish request. Lives for the whole run.
class QuestTemporaryPlayerInfo : public SceneService<QuestTemporaryPlayerInfo> {
    ENGINE_COMPONENT_NOCOPY(QuestTemporaryPlayerInfo)
public:
    // A reward won during the quest, as the result screen lists it.
    struct ResultRewardInfo {
        eQuestRandomRewardCategory category = eQuestRandomRewardCategory::TreasureBox;
        // Treasure boxes: 0 silver, 1 gold.
        int subCategory = 0;
        eObjectType rewardType = eObjectType::Item;
        int rewardID = 0;
        int rewardNum = 0;

        // One overload for each kind of reward master, so that rewards from enemy parties,
        // treasures and the quest itself end up in one type for a single result list.
        void Init(const EnemyPartyRewardMasterInfo& master);
        void Init(const QuestTreasureRewardMasterInfo& master);
        void Init(const QuestRewardMasterInfo& master);

        FIELDS(category, subCategory, rewardType, rewardID, rewardNum)
    };

    // Taken from the enum's Max, so the array of lists below grows with the enum.
    static constexpr int ConditionTypeNum = static_cast<int>(eQuestRandomRewardConditionType::Max);
    using RandomRewardLists = std::array<RecordList<PlayerQuestRandomRewardInfo>, ConditionTypeNum>;

    static void Init();
    // Has to run before SetItemInfo and SetRaidBossInfo when a run is set up, or the reset would
    // take the new values with it.
    static void Clear();
    // The portable items and how many of each the player carries in.
    static void SetItemInfo(const RecordList<PlayerItemInfo>& player_item_list);
    // The start and resume steps pass on the answer's pointer untested, so null arrives here when
    // the answer names no boss.
    static void SetRaidBossInfo(std::shared_ptr<StartQuestResponse::RaidBossInfo> raid_boss_info);
    // Sorts the entries in by the condition type of their masters; the lists are not emptied.
    static void SetPlayerQuestRandomRewardInfo(const RecordList<PlayerQuestRandomRewardInfo>& src);

    static void AddRandomBattleCount();
    static void AddSymbolBattleInfo(int symbol_battle_id);
    static void AddEventBattleInfo(int event_battle_id);
    static void SetSkillBoostUseFlag(bool use);
    static int GetSkillBoostUseBattleCount();
    static void AddTreasure(int treasure_id);
    static void AddResultRewardInfo(const EnemyPartyRewardMasterInfo* master);
    static void AddResultRewardInfo(const QuestTreasureRewardMasterInfo* master);
    static void SetEncounterRaidBoss();
    static void UseItem(int item_id, int num);
    static void SetBattleMissionData(std::shared_ptr<BattleMissionData> data);
    static void SetQuestClear(bool is_clear);

    // A reference into live state: a caller that needs the values past the next reset has to copy
    // them.
    static FinishQuestRequest& GetFinishQuestRequest();
    // Carried minus used; 0 for an item not carried.
    static int GetItemNum(int item_id);
    static std::shared_ptr<PlayerQuestRandomRewardInfo> GetPlayerQuestRandomRewardInfo(
        eQuestRandomRewardConditionType condition_type, int condition_param);
    static RecordList<PlayerQuestRandomRewardInfo>& GetPlayerQuestRandomRewardInfoList(
        eQuestRandomRewardConditionType condition_type);
    static std::vector<ResultRewardInfo>& GetResultRewardInfo();
    static int GetQuestRewardNum(eQuestRandomRewardCategory category, int subCategory);
    static int GetQuestRewardNum_TreasureGold();
    static int GetQuestRewardNum_TreasureSilver();
    static int GetQuestRewardNum_Egg();
    // Refers to the stored pointer, which may be null and which the next run replaces; copy the
    // pointer to hold on to the boss.
    static const std::shared_ptr<StartQuestResponse::RaidBossInfo>& GetRaidBossInfo();
    static int GetRaidBossLevel();
    static const MasterRef<RaidBossMasterInfo>& GetRaidBossMasterInfo();
    static const MasterRef<RaidBossMonsterMasterInfo>& GetRaidBossMonsterMasterInfo();

    // Feedings count from 1, slots from 0.
    static int CalcFeedingCount();
    static void InitFeedItem(int feedingCount);
    // With count 1 and idx 0 this is the first slot of the first feeding.
    static void SetFeedItemID(int count, int idx, int item_id);
    static int GetFeedItemID(int count, int idx);
    static bool IsGoodJob(int count);

    // The snapshot's accessors.
    static FinishQuestRequest& LBFinishQuestRequest() { return Instance()->m_FinishQuestRequest; }
    static std::vector<ResultRewardInfo>& LBResultRewardInfo() { return Instance()->m_ResultRewardInfo; }
    static RandomRewardLists& LBPlayerQuestRandomRewardInfo() {
        return Instance()->m_PlayerQuestRandomRewardInfo;
    }
    static std::shared_ptr<StartQuestResponse::RaidBossInfo>& LBRaidBossInfo() {
        return Instance()->m_RaidBossInfo;
    }
    static MasterRef<RaidBossMasterInfo>& LBRaidBossMasterInfo() { return Instance()->m_RaidBossMast; }
    static MasterRef<RaidBossMonsterMasterInfo>& LBRaidBossMonsterMasterInfo() {
        return Instance()->m_RaidBossMonsterMast;
    }
    static std::vector<FinishQuestRequest::ItemInfo>& LBPortableItemInfo() {
        return Instance()->m_PortableItemInfo;
    }

protected:
    void Awake() override;

private:
    void InitSelf();
    static std::vector<int>* FeedSlots(int count, int idx);

    FinishQuestRequest m_FinishQuestRequest;
    std::vector<ResultRewardInfo> m_ResultRewardInfo;
    // Filling does not empty these lists, so a second fill without a reset in between adds to the
    // entries of the first.
    RandomRewardLists m_PlayerQuestRandomRewardInfo;
    std::shared_ptr<StartQuestResponse::RaidBossInfo> m_RaidBossInfo;
    MasterRef<RaidBossMasterInfo> m_RaidBossMast;
    MasterRef<RaidBossMonsterMasterInfo> m_RaidBossMonsterMast;
    // Uses the item shape of the finish request, an ID with a number. With 5 carried and 2 used,
    // GetItemNum answers 3.
    std::vector<FinishQuestRequest::ItemInfo> m_PortableItemInfo;
};
