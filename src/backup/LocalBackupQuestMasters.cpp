/*
 * Copies the master records a quest runs on, saves and loads those copies, and compares them with
 * the current master data. Take fills an SQuestDataBk from QuestDataManager, Write lays it out as
 * a flat run of ints and strings, Read takes that run back, and Differs looks the records up again
 * by the saved ids. Nothing in the run names a field, so Write and Read must keep exactly the same
 * order. The member-pointer tables carry part of that order for both sides. Record holds one copy
 * for the whole program between these steps.
 */
#include "backup/LocalBackupQuestMasters.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "quest/runtime/QuestDataManager.h"

namespace quest_masters_bk {

namespace {

constexpr int kVersion = 100;
// Writing, parsing and comparing times all use this format, so it has to stay the same between
// saving and loading. It stops at whole seconds.
constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

using Q = QuestMasterInfo;
using QInt = int Q::*;
// The quest's int values in file order, around the enumerations and the two times.
constexpr QInt kQuestHead[] = {&Q::questID, &Q::enable};
// Sits between questType and questMotifID in the saved order. An int member pointer cannot reach
// an enumeration, which is why the tables break off around them.
constexpr QInt kQuestMid[] = {&Q::questPlayCost, &Q::questScriptID};
constexpr QInt kQuestRewards[] = {
    &Q::rewardGM, &Q::rewardRankExp, &Q::rewardRareManureExp, &Q::achievementRewardID,
    &Q::pickupID, &Q::friendRewardID};
// Follows orderMonsterCategory in the saved order. QuestDiffers walks this table too, so a field
// added here is saved, loaded and compared at once, while a field added to another quest table is
// compared only if QuestDiffers lists it as well.
constexpr QInt kQuestOrder[] = {
    &Q::orderMonsterPassiveSkillID, &Q::orderPartyCost, &Q::orderPartyMemberNum, &Q::orderPlayerRankMin,
    &Q::orderPlayerRankMax,         &Q::orderItemID,    &Q::encounterMoveCount,  &Q::encounterLimitCount};

using R = QuestRewardMasterInfo;
using RInt = int R::*;
// Head and tail stand on either side of objectType in the saved order, and RewardDiffers compares
// through the same two tables.
constexpr RInt kRewardHead[] = {&R::questRewardID, &R::rewardID, &R::rankMin, &R::rankMax, &R::rate};
constexpr RInt kRewardTail[] = {&R::objectID, &R::objectNum};

std::string Time(const engine::DateTime& t) {
    return t.ToString(kTimeFormat);
}

void WriteReward(LocalBackupWriter& w, const R& r) {
    for (RInt f : kRewardHead) w.Int(r.*f);
    w.Int(static_cast<int32_t>(r.objectType));
    for (RInt f : kRewardTail) w.Int(r.*f);
}

// Must follow WriteReward step by step. The error flag belongs to the caller, so one flag serves
// the whole record.
void ReadReward(const LocalBackupBase& file, LocalBackupReader& r, bool& error, R& m) {
    for (RInt f : kRewardHead) m.*f = file.ReadInt(r, error, "", 0, kVersion);
    m.objectType = static_cast<eObjectType>(file.ReadInt(r, error, "", 0, kVersion));
    for (RInt f : kRewardTail) m.*f = file.ReadInt(r, error, "", 0, kVersion);
}

// Collects each treasure id once, in list order, and skips null entries. Treasures with ids 5, 5
// and 8 give {5, 8}, so Counts does not add the reward lists of id 5 twice.
std::vector<int> TreasureIDs(const QuestDataManager& dat, int questID) {
    std::vector<int> ids;
    for (const auto& t : dat.GetQuestTreasureMasterInfoList(questID))
        if (t && std::find(ids.begin(), ids.end(), t->questTreasureID) == ids.end())
            ids.push_back(t->questTreasureID);
    return ids;
}

// Fills the seven sizes in the order SQuestDataBk::counts documents. Only sizes are kept, so a
// changed entry in a list of unchanged length does not show. With treasure ids 5, 5 and 8,
// counts[4] is 3, while counts[5] and counts[6] sum over the two distinct ids.
void Counts(const QuestDataManager& dat, int questID, int (&counts)[7]) {
    counts[0] = static_cast<int>(dat.GetQuestRandomRewardMasterInfoList(questID).size());
    counts[1] = static_cast<int>(dat.GetQuestRandomBattleMasterInfoList(questID).size());
    counts[2] = static_cast<int>(dat.GetQuestSymbolBattleMasterInfoList(questID).size());
    counts[3] = static_cast<int>(dat.GetQuestEventBattleMasterInfoList(questID).size());
    counts[4] = static_cast<int>(dat.GetQuestTreasureMasterInfoList(questID).size());
    counts[5] = counts[6] = 0;
    // Rewards are looked up by the treasure id as their group id, as the quest's treasures do.
    for (int id : TreasureIDs(dat, questID)) {
        counts[5] += static_cast<int>(dat.GetQuestTreasureRewardGroupMasterInfoList(id).size());
        counts[6] += static_cast<int>(dat.GetQuestTreasureRewardMasterInfoList(id).size());
    }
}

bool RewardDiffers(const MasterRef<R>& now, const R& saved) {
    const bool noneNow = !now || now->questRewardID == 0;
    const bool noneSaved = saved.questRewardID == 0;
    // A missing record and one with id 0 both count as no reward. None on both sides is equal,
    // none on one side only is a difference, and the fields are compared only when both exist.
    // This check also keeps the null pointer away from the loops below.
    if (noneNow || noneSaved) return noneNow != noneSaved;
    for (RInt f : kRewardHead)
        if (now.get()->*f != saved.*f) return true;
    for (RInt f : kRewardTail)
        if (now.get()->*f != saved.*f) return true;
    return now->objectType != saved.objectType;
}

bool QuestDiffers(const Q& now, const Q& saved) {
    for (QInt f : {&Q::questID, &Q::enable, &Q::questScriptID, &Q::rewardGM, &Q::rewardRankExp,
                   &Q::rewardRareManureExp, &Q::achievementRewardID, &Q::pickupID, &Q::friendRewardID,
                   &Q::playConditionParam})
        if (now.*f != saved.*f) return true;
    for (QInt f : kQuestOrder)
        if (now.*f != saved.*f) return true;
    // Times are compared as text because the saved ones went through the file at whole seconds. A
    // live 12:00:00.5 against a saved 12:00:00 is therefore no difference.
    return now.questType != saved.questType || now.orderMonsterCategory != saved.orderMonsterCategory ||
           Time(now.beginTime) != Time(saved.beginTime) || Time(now.endTime) != Time(saved.endTime);
}

}  // namespace

// A lookup that finds nothing leaves that part of the copy at its defaults; Take reports no
// failure.
SQuestDataBk Take(const QuestDataManager& dat, int questID, int achievementRewardID, int friendRewardID) {
    SQuestDataBk bk;
    if (auto q = dat.GetQuestMasterInfo(questID)) bk.questMast = *q;
    // The script and motif ids come from the quest copied just above, so the quest has to be
    // looked up first.
    if (auto s = dat.GetQuestScriptMasterInfo(bk.questMast.questScriptID)) bk.scriptMast = *s;
    if (auto r = dat.GetQuestAchievementRewardMasterInfo(achievementRewardID)) bk.rewardMast = *r;
    if (auto r = dat.GetQuestFriendRewardMasterInfo(friendRewardID)) bk.friendRewardMast = *r;
    Counts(dat, questID, bk.counts);
    if (auto m = dat.GetQuestMotifMasterInfo(bk.questMast.questMotifID)) bk.motifMast = *m;
    return bk;
}

// The order of these calls is the file layout. Inserting, removing or moving one needs the same
// change in Read, and records saved before it would be read out of step.
void Write(LocalBackupWriter& w, const SQuestDataBk& bk) {
    const Q& q = bk.questMast;
    for (QInt f : kQuestHead) w.Int(q.*f);
    w.Int(static_cast<int32_t>(q.questType));
    for (QInt f : kQuestMid) w.Int(q.*f);
    w.Int(static_cast<int32_t>(q.questMotifID));
    for (QInt f : kQuestRewards) w.Int(q.*f);
    w.String(Time(q.beginTime));
    w.String(Time(q.endTime));
    w.Int(q.playConditionParam);
    w.Int(static_cast<int32_t>(q.orderMonsterCategory));
    for (QInt f : kQuestOrder) w.Int(q.*f);
    w.Int(bk.scriptMast.questScriptID);
    w.String(bk.scriptMast.tmxName);
    w.String(bk.scriptMast.esxName);
    w.String(bk.scriptMast.etxName);
    WriteReward(w, bk.rewardMast);
    WriteReward(w, bk.friendRewardMast);
    for (int n : bk.counts) w.Int(n);
    const QuestMotifMasterInfo& m = bk.motifMast;
    w.Int(static_cast<int32_t>(m.questMotifID));
    for (const std::string* s : {&m.modelNameFM, &m.modelNameVM, &m.modelNameTM, &m.modelNameBM})
        w.String(*s);
    w.Int(m.isShadowVisible ? 1 : 0);
}

// Returns true on failure, not on success. The record is reset first, so nothing from an earlier
// load survives in it.
bool Read(const LocalBackupBase& file, LocalBackupReader& r, SQuestDataBk& bk) {
    bool error = false;
    bk = SQuestDataBk{};
    auto i32 = [&] { return file.ReadInt(r, error, "", 0, kVersion); };
    auto text = [&] { return file.ReadString(r, error, "", "", kVersion); };
    Q& q = bk.questMast;
    for (QInt f : kQuestHead) q.*f = i32();
    q.questType = static_cast<eQuestType>(i32());
    for (QInt f : kQuestMid) q.*f = i32();
    q.questMotifID = static_cast<eQuestMotifID>(i32());
    for (QInt f : kQuestRewards) q.*f = i32();
    bool timesRead = true;
    for (engine::DateTime* t : {&q.beginTime, &q.endTime}) {
        const std::string s = text();
        auto parsed = engine::DateTime::ParseExact(s, kTimeFormat);
        // Text that does not parse counts as a bad time only while the reader is still good. Once
        // the reader has failed, the text is no real value, and the failure stays with the
        // reader's own state.
        if (parsed)
            *t = *parsed;
        else if (!r.Failed())
            timesRead = false;
    }
    q.playConditionParam = i32();
    q.orderMonsterCategory = static_cast<eMonsterCategory>(i32());
    for (QInt f : kQuestOrder) q.*f = i32();
    bk.scriptMast.questScriptID = i32();
    bk.scriptMast.tmxName = text();
    bk.scriptMast.esxName = text();
    bk.scriptMast.etxName = text();
    ReadReward(file, r, error, bk.rewardMast);
    ReadReward(file, r, error, bk.friendRewardMast);
    for (int& n : bk.counts) n = i32();
    QuestMotifMasterInfo& m = bk.motifMast;
    m.questMotifID = static_cast<eQuestMotifID>(i32());
    for (std::string* s : {&m.modelNameFM, &m.modelNameVM, &m.modelNameTM, &m.modelNameBM}) *s = text();
    m.isShadowVisible = i32() != 0;
    return error || !timesRead;
}

// The quest, script and motif are found by the ids in the copy, but the two rewards by the ids the
// caller passes, which should be the ones given to Take.
bool Differs(const QuestDataManager& dat, const SQuestDataBk& bk, int achievementRewardID,
             int friendRewardID) {
    const auto quest = dat.GetQuestMasterInfo(bk.questMast.questID);
    const auto script = dat.GetQuestScriptMasterInfo(bk.questMast.questScriptID);
    const auto motif = dat.GetQuestMotifMasterInfo(bk.questMast.questMotifID);
    // Without the quest's own records there is nothing to resume against.
    if (!quest || !script || !motif) return true;
    bool differs = QuestDiffers(*quest, bk.questMast);
    differs |= script->questScriptID != bk.scriptMast.questScriptID ||
               script->tmxName != bk.scriptMast.tmxName || script->esxName != bk.scriptMast.esxName ||
               script->etxName != bk.scriptMast.etxName;
    // Unlike the quest, script and motif, a reward may be absent: RewardDiffers accepts that as
    // long as the copy has none either.
    differs |= RewardDiffers(dat.GetQuestAchievementRewardMasterInfo(achievementRewardID), bk.rewardMast);
    differs |= RewardDiffers(dat.GetQuestFriendRewardMasterInfo(friendRewardID), bk.friendRewardMast);
    int counts[7];
    Counts(dat, bk.questMast.questID, counts);
    differs |= !std::equal(std::begin(counts), std::end(counts), std::begin(bk.counts));
    differs |=
        motif->questMotifID != bk.motifMast.questMotifID || motif->modelNameFM != bk.motifMast.modelNameFM ||
        motif->modelNameVM != bk.motifMast.modelNameVM || motif->modelNameTM != bk.motifMast.modelNameTM ||
        motif->modelNameBM != bk.motifMast.modelNameBM ||
        motif->isShadowVisible != bk.motifMast.isShadowVisible;
    return differs;
}

// One record for the whole program, empty until a caller fills it through the returned reference.
std::optional<SQuestDataBk>& Record() {
    static std::optional<SQuestDataBk> record;
    return record;
}

}  // namespace quest_masters_bk
