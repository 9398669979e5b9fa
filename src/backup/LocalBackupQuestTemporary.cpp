/*
 * Saves and restores what a running quest has gathered so far: the finish request being built up,
 * the result rewards, the dealt random rewards, the raid boss data and the portable items. The
 * live values sit behind the LB accessors of QuestTemporaryPlayerInfo; Take copies them out and
 * Resume copies them back, while Write and Read move the copy through the file. Each part has a
 * write helper and a read helper that must agree on order and on which values carry the seed.
 * Optional parts are preceded by a flag, and lists by their length.
 */
#include "backup/LocalBackupQuestTemporary.h"

namespace quest_temporary_bk {

namespace {

constexpr int kVersion = 100;
using B = LocalBackupBase;
using Mission = BattleMissionData;
using MissionField = int Mission::*;
// These stand before the passive skill records in the file. The mission's skillBoostCount comes
// after them, so it is handled separately and must not be added here.
constexpr MissionField kMissionCounters[] = {
    &Mission::maxDamage,         &Mission::battleCount,         &Mission::noDamageBattleCount,
    &Mission::itemUseCount,      &Mission::attackDodgeCount,    &Mission::attackCriticalCount,
    &Mission::poisonDamageCount, &Mission::bleedingDamageCount, &Mission::counterAttackCount,
    &Mission::barrierCount,      &Mission::barrierBreakCount,
};

// Lets the writers treat a list that was never set as an empty one. Both are saved as length 0, so
// the difference is lost: ReadRequest always hands back a list that is set.
template <typename T>
const std::vector<T>& Or(const std::optional<std::vector<T>>& list) {
    // Static, because the function returns a reference and a local vector would be gone by the
    // time the caller loops over it.
    static const std::vector<T> none;
    return list ? *list : none;
}

// Turns a negative length into 0, so the caller's loop does nothing. The clamping itself is not
// reported as an error.
int Count(const LocalBackupBase& file, LocalBackupReader& r, bool& error, const std::string& seed) {
    const int n = file.ReadInt(r, error, seed, 0, kVersion);
    return n < 0 ? 0 : n;
}

void WriteInts(LocalBackupWriter& w, const std::vector<int>& list) {
    w.Int(static_cast<int32_t>(list.size()));
    for (int v : list) w.Int(v);
}

// Reads what WriteInts wrote. A negative length gives an empty list, and a length beyond the data
// ends when the reader fails.
std::vector<int> ReadInts(const LocalBackupBase& file, LocalBackupReader& r, bool& error) {
    std::vector<int> list;
    const int n = Count(file, r, error, "");
    for (int i = 0; i < n && !r.Failed(); ++i) list.push_back(file.ReadInt(r, error, "", 0, kVersion));
    return list;
}

// Values with the seed and values without it alternate here, even inside one list entry: a
// battle's id goes without, its battleCount with. ReadRequest has to make the same choice for each
// value.
void WriteRequest(LocalBackupWriter& w, const std::string& seed, const FinishQuestRequest& q) {
    B::WriteBool(w, q.isClear, seed);
    w.Int(static_cast<int32_t>(Or(q.useItemList).size()));
    for (const auto& i : Or(q.useItemList)) {
        w.Int(i.itemID);
        w.Int(i.itemNum);
    }
    w.Int(static_cast<int32_t>(Or(q.feedItemIDListList).size()));
    // A list of lists is stored as the outer length, then each inner list with its own. {{3, 4},
    // {5}} becomes 2, 2, 3, 4, 1, 5.
    for (const auto& feed : Or(q.feedItemIDListList)) WriteInts(w, feed);
    w.Int(q.randomBattleCount);
    // This length carries the seed, while the one for the event battles below does not. The two
    // blocks look alike but cannot be swapped or merged without changing the format.
    B::WriteInt(w, static_cast<int32_t>(Or(q.symbolBattleInfoList).size()), seed);
    for (const auto& s : Or(q.symbolBattleInfoList)) {
        w.Int(s.symbolBattleID);
        B::WriteInt(w, s.battleCount, seed);
    }
    w.Int(static_cast<int32_t>(Or(q.eventBattleInfoList).size()));
    for (const auto& e : Or(q.eventBattleInfoList)) {
        w.Int(e.eventBattleID);
        B::WriteInt(w, e.battleCount, seed);
    }
    // The total is worked out by the request from its own data. It is stored all the same, so the
    // reader has to step over it.
    B::WriteInt(w, q.battleCountTotal(), seed);
    WriteInts(w, Or(q.skillBoostUseBattleCountList));
    WriteInts(w, Or(q.treasureIDList));
    // A request without mission data is saved with default counters, so the layout stays the same
    // in both cases. After loading, battleMissionData is always set.
    const Mission mission = q.battleMissionData ? *q.battleMissionData : Mission{};
    for (MissionField f : kMissionCounters) B::WriteInt(w, mission.*f, seed);
    B::WriteInt(w, static_cast<int32_t>(mission.passiveSkillActionRecordList.size()), seed);
    for (const auto& p : mission.passiveSkillActionRecordList) {
        w.Int(p.skillCount);
        w.Int(p.actionCount);
    }
    B::WriteInt(w, mission.skillBoostCount, seed);
    B::WriteBool(w, q.isEncounterRaidBoss, seed);
}

// Returns true on failure, but reads to the end even after a failed check, so the parts behind the
// request are still found at their place.
bool ReadRequest(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed,
                 FinishQuestRequest& q) {
    bool error = false;
    q = FinishQuestRequest{};
    q.isClear = file.ReadBool(r, error, seed, false, kVersion);
    // The list is created before its length is known, so an empty one comes back as set and empty,
    // not as absent.
    q.useItemList.emplace();
    // The length is read once, in the loop's initialiser, before the first entry. The same pattern
    // serves the other lists here, and the Failed test ends the loop when the file is shorter than
    // the length claims.
    for (int i = 0, n = Count(file, r, error, ""); i < n && !r.Failed(); ++i) {
        FinishQuestRequest::ItemInfo item;
        item.itemID = file.ReadInt(r, error, "", 0, kVersion);
        item.itemNum = file.ReadInt(r, error, "", 0, kVersion);
        q.useItemList->push_back(item);
    }
    q.feedItemIDListList.emplace();
    for (int i = 0, n = Count(file, r, error, ""); i < n && !r.Failed(); ++i)
        q.feedItemIDListList->push_back(ReadInts(file, r, error));
    q.randomBattleCount = file.ReadInt(r, error, "", 0, kVersion);
    q.symbolBattleInfoList.emplace();
    // Read with the seed, as WriteRequest wrote it; the event battle length below is read without.
    for (int i = 0, n = Count(file, r, error, seed); i < n && !r.Failed(); ++i) {
        FinishQuestRequest::SymbolBattleInfo s;
        s.symbolBattleID = file.ReadInt(r, error, "", 0, kVersion);
        s.battleCount = file.ReadInt(r, error, seed, 0, kVersion);
        q.symbolBattleInfoList->push_back(s);
    }
    q.eventBattleInfoList.emplace();
    for (int i = 0, n = Count(file, r, error, ""); i < n && !r.Failed(); ++i) {
        FinishQuestRequest::EventBattleInfo e;
        e.eventBattleID = file.ReadInt(r, error, "", 0, kVersion);
        e.battleCount = file.ReadInt(r, error, seed, 0, kVersion);
        q.eventBattleInfoList->push_back(e);
    }
    file.ReadInt(r, error, seed, 0, kVersion);  // the total, which the request works out itself
    q.skillBoostUseBattleCountList = ReadInts(file, r, error);
    q.treasureIDList = ReadInts(file, r, error);
    // Filled as a separate object and attached to the request only once all its counters and
    // records are in.
    auto mission = std::make_shared<Mission>();
    for (MissionField f : kMissionCounters) (*mission).*f = file.ReadInt(r, error, seed, 0, kVersion);
    for (int i = 0, n = Count(file, r, error, seed); i < n && !r.Failed(); ++i) {
        Mission::PassiveSkillActionRecord p;
        p.skillCount = file.ReadInt(r, error, "", 0, kVersion);
        p.actionCount = file.ReadInt(r, error, "", 0, kVersion);
        mission->passiveSkillActionRecordList.push_back(p);
    }
    mission->skillBoostCount = file.ReadInt(r, error, seed, 0, kVersion);
    q.battleMissionData = std::move(mission);
    q.isEncounterRaidBoss = file.ReadBool(r, error, seed, false, kVersion);
    return error;
}

using BossField = int RaidBossMasterInfo::*;
using BossRate = float RaidBossMasterInfo::*;

// Three loops because two float rates stand between the int fields. The field lists are written
// out again in ReadBoss, not shared through a table, so a change here must be repeated there in
// the same position.
void WriteBoss(LocalBackupWriter& w, const std::string& seed, const RaidBossMasterInfo& m) {
    for (BossField f : {&RaidBossMasterInfo::raidBossID, &RaidBossMasterInfo::eventID,
                        &RaidBossMasterInfo::questID, &RaidBossMasterInfo::raidBossMonsterID,
                        &RaidBossMasterInfo::timeLimitMinute, &RaidBossMasterInfo::winPoint})
        B::WriteInt(w, m.*f, seed);
    for (BossRate f : {&RaidBossMasterInfo::winPointGrowthRate, &RaidBossMasterInfo::encounterRate})
        B::WriteFloat(w, m.*f, seed);
    for (BossField f :
         {&RaidBossMasterInfo::encounterRewardGroupID, &RaidBossMasterInfo::encounterWinRewardGroupID,
          &RaidBossMasterInfo::rescueWinRewardGroupID})
        B::WriteInt(w, m.*f, seed);
}

bool ReadBoss(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed,
              RaidBossMasterInfo& m) {
    bool error = false;
    for (BossField f : {&RaidBossMasterInfo::raidBossID, &RaidBossMasterInfo::eventID,
                        &RaidBossMasterInfo::questID, &RaidBossMasterInfo::raidBossMonsterID,
                        &RaidBossMasterInfo::timeLimitMinute, &RaidBossMasterInfo::winPoint})
        m.*f = file.ReadInt(r, error, seed, 0, kVersion);
    for (BossRate f : {&RaidBossMasterInfo::winPointGrowthRate, &RaidBossMasterInfo::encounterRate})
        m.*f = file.ReadFloat(r, error, seed, 0.0f, kVersion);
    for (BossField f :
         {&RaidBossMasterInfo::encounterRewardGroupID, &RaidBossMasterInfo::encounterWinRewardGroupID,
          &RaidBossMasterInfo::rescueWinRewardGroupID})
        m.*f = file.ReadInt(r, error, seed, 0, kVersion);
    return error;
}

using M = RaidBossMonsterMasterInfo;
using MonsterField = int M::*;
// Minimum and maximum of each stat in turn, in file order. Shared by WriteBossMonster and
// ReadBossMonster, so one edit changes both sides.
constexpr MonsterField kStats[] = {&M::minHP,  &M::maxHP,  &M::minAP,  &M::maxAP,  &M::minAtk,
                                   &M::maxAtk, &M::minDef, &M::maxDef, &M::minSpd, &M::maxSpd,
                                   &M::minWis, &M::maxWis, &M::minGut, &M::maxGut};
using SkillList = std::vector<int> M::*;
// Each of these lists is saved with its own length, so the four may differ in size.
constexpr SkillList kSkills[] = {&M::activeSkillIDList, &M::activeSkillLevelList, &M::passiveSkillIDList,
                                 &M::passiveSkillLevelList};

// Everything here carries the seed, including the list lengths and their values, unlike the skill
// lists of a player's monster.
void WriteBossMonster(LocalBackupWriter& w, const std::string& seed, const M& m) {
    B::WriteInt(w, m.raidBossMonsterID, seed);
    B::WriteString(w, m.name, seed);
    B::WriteInt(w, static_cast<int32_t>(m.monsterCategory), seed);
    B::WriteInt(w, m.monsterSubCategory, seed);
    B::WriteInt(w, m.modelID, seed);
    B::WriteString(w, m.modelName, seed);
    B::WriteInt(w, static_cast<int32_t>(m.rarity), seed);
    B::WriteInt(w, m.subRarity, seed);
    B::WriteInt(w, m.personalityID, seed);
    B::WriteInt(w, static_cast<int32_t>(m.element), seed);
    B::WriteInt(w, m.minLevel, seed);
    B::WriteInt(w, m.maxLevel, seed);
    B::WriteFloat(w, m.levelGrowthParam, seed);
    B::WriteBool(w, m.isLevelLoop, seed);
    for (MonsterField f : kStats) B::WriteInt(w, m.*f, seed);
    for (SkillList list : kSkills) {
        B::WriteInt(w, static_cast<int32_t>((m.*list).size()), seed);
        for (int v : m.*list) B::WriteInt(w, v, seed);
    }
}

bool ReadBossMonster(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed, M& m) {
    bool error = false;
    // Evaluated once per use, so the order of the statements below is the order in the file.
    // Enumerations are saved as ints and cast back.
    auto i32 = [&] { return file.ReadInt(r, error, seed, 0, kVersion); };
    m.raidBossMonsterID = i32();
    m.name = file.ReadString(r, error, seed, "", kVersion);
    m.monsterCategory = static_cast<eMonsterCategory>(i32());
    m.monsterSubCategory = i32();
    m.modelID = i32();
    m.modelName = file.ReadString(r, error, seed, "", kVersion);
    m.rarity = static_cast<eMonsterRarity>(i32());
    m.subRarity = i32();
    m.personalityID = i32();
    m.element = static_cast<eElement>(i32());
    m.minLevel = i32();
    m.maxLevel = i32();
    m.levelGrowthParam = file.ReadFloat(r, error, seed, 0.0f, kVersion);
    m.isLevelLoop = file.ReadBool(r, error, seed, false, kVersion);
    for (MonsterField f : kStats) m.*f = i32();
    for (SkillList list : kSkills) {
        const int n = i32();
        // A negative length leaves no way to tell where the next value starts, so the reading ends
        // here with a failure and the remaining lists stay unread.
        if (n < 0) return true;
        (m.*list).clear();
        for (int k = 0; k < n && !r.Failed(); ++k) (m.*list).push_back(i32());
    }
    return error;
}

}  // namespace

// Copying a request copies only the pointer to its mission data. A second object is made so that
// counters raised in the running quest do not change the snapshot, nor the other way round. Take
// and Resume both depend on this.
FinishQuestRequest CopyRequest(const FinishQuestRequest& from) {
    FinishQuestRequest to = from;
    if (from.battleMissionData)
        to.battleMissionData = std::make_shared<BattleMissionData>(*from.battleMissionData);
    return to;
}

// Reads the current state of the running quest and changes none of it. Raid boss parts that are
// not set stay null in the snapshot.
SQuestTemporaryBk Take() {
    SQuestTemporaryBk bk;
    bk.finishQuestRequest = CopyRequest(QuestTemporaryPlayerInfo::LBFinishQuestRequest());
    bk.resultRewardInfo = QuestTemporaryPlayerInfo::LBResultRewardInfo();
    // Copies the lists one by one into a vector, whatever container the live side uses. The
    // entries behind them are shared, not copied.
    for (const auto& list : QuestTemporaryPlayerInfo::LBPlayerQuestRandomRewardInfo())
        bk.playerQuestRandomRewardInfo.push_back(list);
    // The three raid boss parts are independent of each other, each tested and copied by itself,
    // so a snapshot may hold some of them without the rest.
    if (const auto& boss = QuestTemporaryPlayerInfo::LBRaidBossInfo())
        bk.raidBossInfo = std::make_shared<StartQuestResponse::RaidBossInfo>(*boss);
    if (const auto& mast = QuestTemporaryPlayerInfo::LBRaidBossMasterInfo())
        bk.raidBossMast = std::make_shared<RaidBossMasterInfo>(*mast);
    if (const auto& mast = QuestTemporaryPlayerInfo::LBRaidBossMonsterMasterInfo())
        bk.raidBossMonsterMast = std::make_shared<RaidBossMonsterMasterInfo>(*mast);
    bk.portableItemInfo = QuestTemporaryPlayerInfo::LBPortableItemInfo();
    return bk;
}

// The request comes first, then the lists, the raid boss parts and the portable items. Read must
// follow this order.
void Write(LocalBackupWriter& w, const std::string& seed, const SQuestTemporaryBk& bk) {
    WriteRequest(w, seed, bk.finishQuestRequest);
    w.Int(static_cast<int32_t>(bk.resultRewardInfo.size()));
    for (const auto& e : bk.resultRewardInfo) {
        B::WriteInt(w, static_cast<int32_t>(e.category), seed);
        B::WriteInt(w, e.subCategory, seed);
        B::WriteInt(w, static_cast<int32_t>(e.rewardType), seed);
        B::WriteInt(w, e.rewardID, seed);
        B::WriteInt(w, e.rewardNum, seed);
    }
    w.Int(static_cast<int32_t>(bk.playerQuestRandomRewardInfo.size()));
    for (const auto& list : bk.playerQuestRandomRewardInfo) {
        w.Int(static_cast<int32_t>(list.size()));
        for (const auto& p : list) {
            // A null entry is saved as a default one, so the length written above still matches
            // what follows.
            const PlayerQuestRandomRewardInfo v = p ? *p : PlayerQuestRandomRewardInfo{};
            for (int x : {v.userID, v.questRandomRewardID, v.number, v.conditionParam, v.rewardID}) w.Int(x);
        }
    }
    // The flag tells Read whether the block follows. An absent block takes up nothing but its
    // flag.
    w.Bool(bk.raidBossInfo != nullptr);
    if (bk.raidBossInfo)
        for (int x : {bk.raidBossInfo->playerRaidBossID, bk.raidBossInfo->raidBossID, bk.raidBossInfo->level,
                      bk.raidBossInfo->maxHP})
            B::WriteInt(w, x, seed);
    w.Bool(bk.raidBossMast != nullptr);
    if (bk.raidBossMast) WriteBoss(w, seed, *bk.raidBossMast);
    w.Bool(bk.raidBossMonsterMast != nullptr);
    if (bk.raidBossMonsterMast) WriteBossMonster(w, seed, *bk.raidBossMonsterMast);
    B::WriteInt(w, static_cast<int32_t>(bk.portableItemInfo.size()), seed);
    for (const auto& i : bk.portableItemInfo) {
        B::WriteInt(w, i.itemID, seed);
        B::WriteInt(w, i.itemNum, seed);
    }
}

// Returns true if any part reported an error. Reading goes on after an error, so bk may then hold
// a mix of good and bad values and should be dropped as a whole.
bool Read(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed, SQuestTemporaryBk& bk) {
    bk = SQuestTemporaryBk{};
    bool error = ReadRequest(file, r, seed, bk.finishQuestRequest);
    for (int i = 0, n = Count(file, r, error, ""); i < n && !r.Failed(); ++i) {
        QuestTemporaryPlayerInfo::ResultRewardInfo e;
        e.category = static_cast<eQuestRandomRewardCategory>(file.ReadInt(r, error, seed, 0, kVersion));
        e.subCategory = file.ReadInt(r, error, seed, 0, kVersion);
        e.rewardType = static_cast<eObjectType>(file.ReadInt(r, error, seed, 0, kVersion));
        e.rewardID = file.ReadInt(r, error, seed, 0, kVersion);
        e.rewardNum = file.ReadInt(r, error, seed, 0, kVersion);
        bk.resultRewardInfo.push_back(e);
    }
    for (int i = 0, n = Count(file, r, error, ""); i < n && !r.Failed(); ++i) {
        RecordList<PlayerQuestRandomRewardInfo> list;
        // Every inner list has its own length, read when its turn comes. An inner length of 0
        // still adds an empty list, which keeps the positions that Resume relies on.
        for (int k = 0, m = Count(file, r, error, ""); k < m && !r.Failed(); ++k) {
            auto p = std::make_shared<PlayerQuestRandomRewardInfo>();
            // Pointers to the fields let one loop fill them in file order, the same order as in
            // Write.
            for (int* x : {&p->userID, &p->questRandomRewardID, &p->number, &p->conditionParam, &p->rewardID})
                *x = file.ReadInt(r, error, "", 0, kVersion);
            list.push_back(std::move(p));
        }
        bk.playerQuestRandomRewardInfo.push_back(std::move(list));
    }
    if (file.ReadBool(r, error, "", false, kVersion)) {
        bk.raidBossInfo = std::make_shared<StartQuestResponse::RaidBossInfo>();
        for (int* x : {&bk.raidBossInfo->playerRaidBossID, &bk.raidBossInfo->raidBossID,
                       &bk.raidBossInfo->level, &bk.raidBossInfo->maxHP})
            *x = file.ReadInt(r, error, seed, 0, kVersion);
    }
    // If the flag is false, the pointer stays null from the reset at the top, and Resume passes
    // over that part.
    if (file.ReadBool(r, error, "", false, kVersion)) {
        bk.raidBossMast = std::make_shared<RaidBossMasterInfo>();
        if (ReadBoss(file, r, seed, *bk.raidBossMast)) error = true;
    }
    if (file.ReadBool(r, error, "", false, kVersion)) {
        bk.raidBossMonsterMast = std::make_shared<RaidBossMonsterMasterInfo>();
        // After a negative list length the helper stops early, so the portable items below are
        // then read from the wrong place. The error set here covers them too.
        if (ReadBossMonster(file, r, seed, *bk.raidBossMonsterMast)) error = true;
    }
    for (int i = 0, n = Count(file, r, error, seed); i < n && !r.Failed(); ++i) {
        FinishQuestRequest::ItemInfo item;
        item.itemID = file.ReadInt(r, error, seed, 0, kVersion);
        item.itemNum = file.ReadInt(r, error, seed, 0, kVersion);
        bk.portableItemInfo.push_back(item);
    }
    return error;
}

// Puts copies into the live state, so that the quest can go on changing it without touching the
// request or the raid boss data in the snapshot.
void Resume(const SQuestTemporaryBk& bk) {
    QuestTemporaryPlayerInfo::LBFinishQuestRequest() = CopyRequest(bk.finishQuestRequest);
    QuestTemporaryPlayerInfo::LBResultRewardInfo() = bk.resultRewardInfo;
    auto& lists = QuestTemporaryPlayerInfo::LBPlayerQuestRandomRewardInfo();
    // The live side keeps its number of lists, and lists are matched by position. With three live
    // and two saved, the third becomes empty; with four saved, the fourth is ignored.
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i] = i < bk.playerQuestRandomRewardInfo.size() ? bk.playerQuestRandomRewardInfo[i]
                                                             : RecordList<PlayerQuestRandomRewardInfo>{};
    // Only parts present in the snapshot are put back; for the others the live value stays as it
    // is. Each gets a new object, so a later resume from the same snapshot starts from the same
    // values.
    if (bk.raidBossInfo)
        QuestTemporaryPlayerInfo::LBRaidBossInfo() =
            std::make_shared<StartQuestResponse::RaidBossInfo>(*bk.raidBossInfo);
    if (bk.raidBossMast)
        QuestTemporaryPlayerInfo::LBRaidBossMasterInfo() =
            std::make_shared<RaidBossMasterInfo>(*bk.raidBossMast);
    if (bk.raidBossMonsterMast)
        QuestTemporaryPlayerInfo::LBRaidBossMonsterMasterInfo() =
            std::make_shared<RaidBossMonsterMasterInfo>(*bk.raidBossMonsterMast);
    QuestTemporaryPlayerInfo::LBPortableItemInfo() = bk.portableItemInfo;
}

// The one record of the program, created empty on first use and handed out by reference so that
// callers can fill, replace or clear it.
std::optional<SQuestTemporaryBk>& Record() {
    static std::optional<SQuestTemporaryBk> record;
    return record;
}

}  // namespace quest_temporary_bk
