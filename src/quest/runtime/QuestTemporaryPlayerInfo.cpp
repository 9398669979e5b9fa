/*
 * Collects what happens during a quest run until the finish request is sent. The static methods
 * work on one shared instance, whose finish request gathers battles, used items, treasures and
 * feeding choices, while separate lists hold the carried items, the random rewards and the rewards
 * to show. A run begins with Init, then the setters for items, raid boss and random rewards;
 * battles and finds are added as they happen. SetQuestClear comes after the battles, because it
 * sizes the feeding lists from their counts.
 */
#include "quest/runtime/QuestTemporaryPlayerInfo.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/engine/BattleMasterInfo.h"
#include "data/ItemLogic.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "events/RaidBossLogic.h"
#include "frame/Debug.h"
#include "frame/DebugMgr.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"

namespace {

// A list a restored snapshot left absent counts as empty.
template <class T>
T& Ensure(std::optional<T>& list) {
    if (!list) list.emplace();
    // The reference points into the optional, so it must not be kept across a reset of the
    // request.
    return *list;
}

}  // namespace

void QuestTemporaryPlayerInfo::ResultRewardInfo::Init(const EnemyPartyRewardMasterInfo& master) {
    category = master.category;
    subCategory = master.subCategory;
    rewardType = master.rewardType;
    rewardID = master.rewardID;
    rewardNum = master.rewardNum;
}

void QuestTemporaryPlayerInfo::ResultRewardInfo::Init(const QuestTreasureRewardMasterInfo& master) {
    category = master.category;
    subCategory = master.subCategory;
    rewardType = master.rewardType;
    rewardID = master.rewardID;
    rewardNum = master.rewardNum;
}

void QuestTemporaryPlayerInfo::ResultRewardInfo::Init(const QuestRewardMasterInfo& master) {
    // The categories match the counters below: a monster counts as an egg, anything else as a gold
    // treasure box.
    const bool monster = master.objectType == eObjectType::Monster;
    category = monster ? eQuestRandomRewardCategory::Egg : eQuestRandomRewardCategory::TreasureBox;
    subCategory = monster ? 0 : 1;
    rewardType = master.objectType;
    rewardID = master.objectID;
    rewardNum = master.objectNum;
}

void QuestTemporaryPlayerInfo::Awake() {
    SceneService::Awake();
    // A duplicate that did not become the registered instance stops here, so it neither outlives
    // its scene nor sets up state.
    if (!IsRegisteredInstance()) return;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
    InitSelf();
}

void QuestTemporaryPlayerInfo::InitSelf() {
    // The fresh request drops the old counts and flags; the lists are then made present but empty,
    // so a run without entries still carries lists.
    m_FinishQuestRequest = FinishQuestRequest{};
    m_FinishQuestRequest.useItemList.emplace();
    m_FinishQuestRequest.feedItemIDListList.emplace();
    m_FinishQuestRequest.symbolBattleInfoList.emplace();
    m_FinishQuestRequest.eventBattleInfoList.emplace();
    m_FinishQuestRequest.skillBoostUseBattleCountList.emplace();
    m_FinishQuestRequest.treasureIDList.emplace();
    m_FinishQuestRequest.battleMissionData = std::make_shared<BattleMissionData>();
    m_PortableItemInfo.clear();
    for (auto& list : m_PlayerQuestRandomRewardInfo) list.clear();
    m_ResultRewardInfo.clear();
    // The raid boss masters stay: SetRaidBossInfo, which follows every reset, sets them.
    m_RaidBossInfo = nullptr;
}

void QuestTemporaryPlayerInfo::Init() {
    // Resets the registered instance, whereas Awake resets the object it runs on.
    Instance()->InitSelf();
}

void QuestTemporaryPlayerInfo::Clear() {
    Init();
}

// Takes the carried stock from what the player owns, capped per item: 12 owned with a limit of 5
// gives 5, and an item not owned gets an entry of 0. Uses already recorded are not cleared here
// and still count against the new stock, so Init belongs before it.
void QuestTemporaryPlayerInfo::SetItemInfo(const RecordList<PlayerItemInfo>& player_item_list) {
    auto& carried = Instance()->m_PortableItemInfo;
    carried.clear();
    for (const auto& master : ItemLogic::GetPortableOthersItemMasterInfoList()) {
        int owned = 0;
        for (const auto& item : player_item_list)
            if (item && item->itemID == master->itemID) {
                owned = item->num;
                break;
            }
        carried.push_back({master->itemID, std::min(owned, master->portableNum)});
    }
}

void QuestTemporaryPlayerInfo::SetRaidBossInfo(
    std::shared_ptr<StartQuestResponse::RaidBossInfo> raid_boss_info) {
    auto* self = Instance();
    self->m_RaidBossInfo = std::move(raid_boss_info);
    // A reset clears the info but not the masters, so those of an earlier run are dropped here
    // when the new run has no boss.
    if (!self->m_RaidBossInfo) {
        self->m_RaidBossMast = nullptr;
        self->m_RaidBossMonsterMast = nullptr;
        return;
    }
    self->m_RaidBossMast = RaidBossLogic::GetRaidBossMasterInfo(self->m_RaidBossInfo->raidBossID);
    // A boss without its master has no monster to look up.
    self->m_RaidBossMonsterMast =
        self->m_RaidBossMast
            ? RaidBossLogic::GetRaidBossMonsterMasterInfo(self->m_RaidBossMast->raidBossMonsterID)
            : nullptr;
}

// Sorts the entries into one list per condition type. It appends, so a second call without a reset
// between would double them. Null entries are left out, which lets GetPlayerQuestRandomRewardInfo
// read each entry without a test.
void QuestTemporaryPlayerInfo::SetPlayerQuestRandomRewardInfo(
    const RecordList<PlayerQuestRandomRewardInfo>& src) {
    auto& lists = Instance()->m_PlayerQuestRandomRewardInfo;
    for (const auto& entry : src) {
        if (!entry) continue;
        auto master =
            QuestDataManager::Instance()->GetQuestRandomRewardMasterInfo(entry->questRandomRewardID);
        // An entry whose master is gone or out of range has no list to go in.
        if (!master) continue;
        const int type = static_cast<int>(master->conditionType);
        if (type < 0 || type >= ConditionTypeNum) continue;
        lists[static_cast<size_t>(type)].push_back(entry);
    }
}

void QuestTemporaryPlayerInfo::AddRandomBattleCount() {
    ++Instance()->m_FinishQuestRequest.randomBattleCount;
}

void QuestTemporaryPlayerInfo::AddSymbolBattleInfo(int symbol_battle_id) {
    auto& request = Instance()->m_FinishQuestRequest;
    auto& list = Ensure(request.symbolBattleInfoList);
    // A battle ID is recorded once per run; a repeat is logged and the first entry keeps its
    // number.
    for (const auto& entry : list)
        if (entry.symbolBattleID == symbol_battle_id) {
            DebugMgr::Log("[ERROR]symbol_battle_id duplicated:" + std::to_string(symbol_battle_id));
            return;
        }
    // Read before the entry is added, so with a total of 3 the new battle is number 4.
    const int count = request.battleCountTotal() + 1;
    list.push_back({symbol_battle_id, count});
}

void QuestTemporaryPlayerInfo::AddEventBattleInfo(int event_battle_id) {
    auto& request = Instance()->m_FinishQuestRequest;
    auto& list = Ensure(request.eventBattleInfoList);
    for (const auto& entry : list)
        if (entry.eventBattleID == event_battle_id) {
            DebugMgr::Log("[ERROR]event_battle_id duplicated:" + std::to_string(event_battle_id));
            return;
        }
    // Numbered from the same total as symbol battles, so both kinds share one sequence.
    const int count = request.battleCountTotal() + 1;
    list.push_back({event_battle_id, count});
}

// Marks the latest recorded battle, using the total without adding 1, so the battle has to be
// recorded first. A battle is marked once however often this is called, and passing false does not
// remove a mark.
void QuestTemporaryPlayerInfo::SetSkillBoostUseFlag(bool use) {
    if (!use) return;
    auto& request = Instance()->m_FinishQuestRequest;
    auto& list = Ensure(request.skillBoostUseBattleCountList);
    const int total = request.battleCountTotal();
    if (std::find(list.begin(), list.end(), total) == list.end()) list.push_back(total);
}

int QuestTemporaryPlayerInfo::GetSkillBoostUseBattleCount() {
    // Gives the number of battles marked, not the number of calls that marked them.
    return static_cast<int>(Ensure(Instance()->m_FinishQuestRequest.skillBoostUseBattleCountList).size());
}

void QuestTemporaryPlayerInfo::AddTreasure(int treasure_id) {
    Ensure(Instance()->m_FinishQuestRequest.treasureIDList).push_back(treasure_id);
}

void QuestTemporaryPlayerInfo::AddResultRewardInfo(const EnemyPartyRewardMasterInfo* master) {
    if (!master) return;
    // Adds one entry per reward whatever its rewardNum, and the counters below count entries.
    Instance()->m_ResultRewardInfo.emplace_back().Init(*master);
}

void QuestTemporaryPlayerInfo::AddResultRewardInfo(const QuestTreasureRewardMasterInfo* master) {
    if (!master) return;
    Instance()->m_ResultRewardInfo.emplace_back().Init(*master);
}

void QuestTemporaryPlayerInfo::SetEncounterRaidBoss() {
    Instance()->m_FinishQuestRequest.isEncounterRaidBoss = true;
}

void QuestTemporaryPlayerInfo::UseItem(int item_id, int num) {
    auto& list = Ensure(Instance()->m_FinishQuestRequest.useItemList);
    // Keeps one entry per item: uses of 1 and then 2 leave a single entry of 3. GetItemNum depends
    // on this, as it subtracts the first match alone.
    for (auto& entry : list)
        if (entry.itemID == item_id) {
            entry.itemNum += num;
            return;
        }
    list.push_back({item_id, num});
}

void QuestTemporaryPlayerInfo::SetBattleMissionData(std::shared_ptr<BattleMissionData> data) {
    // The request shares the object with the caller, so later changes to it show in the request
    // too.
    Instance()->m_FinishQuestRequest.battleMissionData = std::move(data);
}

void QuestTemporaryPlayerInfo::SetQuestClear(bool is_clear) {
    Instance()->m_FinishQuestRequest.isClear = is_clear;
    // The feeding lists are built anew from the battles recorded so far, so a second call with
    // true discards the feed items already chosen. With false they stay as they are.
    if (is_clear) InitFeedItem(CalcFeedingCount());
}

FinishQuestRequest& QuestTemporaryPlayerInfo::GetFinishQuestRequest() {
    // Hands out the live request, not a copy: edits reach the shared state, and the next reset
    // empties it.
    return Instance()->m_FinishQuestRequest;
}

// Carried stock less recorded uses: 5 carried and 2 used leave 3. An item missing from the carried
// list gives 0.
int QuestTemporaryPlayerInfo::GetItemNum(int item_id) {
    auto* self = Instance();
    const FinishQuestRequest::ItemInfo* carried = nullptr;
    for (const auto& entry : self->m_PortableItemInfo)
        if (entry.itemID == item_id) {
            carried = &entry;
            break;
        }
    if (!carried) return 0;
    for (const auto& used : Ensure(self->m_FinishQuestRequest.useItemList))
        if (used.itemID == item_id) return carried->itemNum - used.itemNum;
    return carried->itemNum;
}

std::shared_ptr<PlayerQuestRandomRewardInfo> QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfo(
    eQuestRandomRewardConditionType condition_type, int condition_param) {
    // The first entry with the parameter wins; no match, or a condition type out of range, gives
    // null.
    for (const auto& entry : GetPlayerQuestRandomRewardInfoList(condition_type))
        if (entry->conditionParam == condition_param) return entry;
    return nullptr;
}

RecordList<PlayerQuestRandomRewardInfo>& QuestTemporaryPlayerInfo::GetPlayerQuestRandomRewardInfoList(
    eQuestRandomRewardConditionType condition_type) {
    static RecordList<PlayerQuestRandomRewardInfo> none;
    const int type = static_cast<int>(condition_type);
    if (type < 0 || type >= ConditionTypeNum) {
        // Callers get a reference they can change, so the shared fallback is emptied each time it
        // is handed out.
        none.clear();
        return none;
    }
    return Instance()->m_PlayerQuestRandomRewardInfo[static_cast<size_t>(type)];
}

std::vector<QuestTemporaryPlayerInfo::ResultRewardInfo>& QuestTemporaryPlayerInfo::GetResultRewardInfo() {
    return Instance()->m_ResultRewardInfo;
}

int QuestTemporaryPlayerInfo::GetQuestRewardNum(eQuestRandomRewardCategory category, int subCategory) {
    const auto& list = Instance()->m_ResultRewardInfo;
    // Counts entries, not amounts: one reward with a rewardNum of 5 adds 1.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const ResultRewardInfo& r) {
        return r.category == category && r.subCategory == subCategory;
    }));
}

int QuestTemporaryPlayerInfo::GetQuestRewardNum_TreasureGold() {
    return GetQuestRewardNum(eQuestRandomRewardCategory::TreasureBox, 1);
}
int QuestTemporaryPlayerInfo::GetQuestRewardNum_TreasureSilver() {
    return GetQuestRewardNum(eQuestRandomRewardCategory::TreasureBox, 0);
}
int QuestTemporaryPlayerInfo::GetQuestRewardNum_Egg() {
    return GetQuestRewardNum(eQuestRandomRewardCategory::Egg, 0);
}

const std::shared_ptr<StartQuestResponse::RaidBossInfo>& QuestTemporaryPlayerInfo::GetRaidBossInfo() {
    return Instance()->m_RaidBossInfo;
}
int QuestTemporaryPlayerInfo::GetRaidBossLevel() {
    const auto& info = Instance()->m_RaidBossInfo;
    // Without a raid boss the level is 0.
    return info ? info->level : 0;
}
// After a reset this can still hold the previous run's master until SetRaidBossInfo runs, so
// GetRaidBossInfo is the one to ask whether there is a boss.
const MasterRef<RaidBossMasterInfo>& QuestTemporaryPlayerInfo::GetRaidBossMasterInfo() {
    return Instance()->m_RaidBossMast;
}
const MasterRef<RaidBossMonsterMasterInfo>& QuestTemporaryPlayerInfo::GetRaidBossMonsterMasterInfo() {
    return Instance()->m_RaidBossMonsterMast;
}

int QuestTemporaryPlayerInfo::CalcFeedingCount() {
    auto& request = Instance()->m_FinishQuestRequest;
    const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
    // Random and symbol battles are passed on, event battles are not. The random number is the one
    // ApplyQuestStart stored in the player's record; without a player it counts as 0.
    return QuestLogic::CalcFeedingCount(request.randomBattleCount,
                                        static_cast<int>(Ensure(request.symbolBattleInfoList).size()),
                                        player ? player->questAdditionalFeedingRandomNumber : 0);
}

void QuestTemporaryPlayerInfo::InitFeedItem(int feedingCount) {
    auto& lists = Ensure(Instance()->m_FinishQuestRequest.feedItemIDListList);
    // A count of 2 gives two lists of FeedItemNum slots, each slot preset to GoodJobFeedItemID. A
    // negative count is raised to 0 first, since the cast to size_t would turn it into a huge
    // size.
    lists.assign(static_cast<size_t>(std::max(feedingCount, 0)),
                 std::vector<int>(QuestLogic::FeedItemNum, QuestLogic::GoodJobFeedItemID));
}

// Feedings are numbered from 1 and slots from 0: with two feedings, counts 1 and 2 are valid,
// while 0 and 3 give null. The result is the whole list of that feeding, with idx already checked
// against it.
std::vector<int>* QuestTemporaryPlayerInfo::FeedSlots(int count, int idx) {
    auto& lists = Ensure(Instance()->m_FinishQuestRequest.feedItemIDListList);
    if (count < 1 || count > static_cast<int>(lists.size())) return nullptr;
    auto& slots = lists[static_cast<size_t>(count - 1)];
    if (idx < 0 || idx >= static_cast<int>(slots.size())) return nullptr;
    return &slots;
}

void QuestTemporaryPlayerInfo::SetFeedItemID(int count, int idx, int item_id) {
    // A feeding or slot out of range is ignored without a message.
    if (auto* slots = FeedSlots(count, idx)) (*slots)[static_cast<size_t>(idx)] = item_id;
}

int QuestTemporaryPlayerInfo::GetFeedItemID(int count, int idx) {
    auto* slots = FeedSlots(count, idx);
    // Out of range gives the same ID as an untouched slot, so the caller cannot tell the two
    // apart.
    return slots ? (*slots)[static_cast<size_t>(idx)] : QuestLogic::GoodJobFeedItemID;
}

bool QuestTemporaryPlayerInfo::IsGoodJob(int count) {
    auto& lists = Ensure(Instance()->m_FinishQuestRequest.feedItemIDListList);
    // A feeding that does not exist counts as a good job, in line with the ID GetFeedItemID falls
    // back to.
    if (count < 1 || count > static_cast<int>(lists.size())) return true;
    return QuestLogic::IsGoodJob(lists[static_cast<size_t>(count - 1)]);
}
