/*
 * Carries the quest's part of the player record from the live PlayerInfo into a snapshot, through
 * the backup file, and back into the live record. Take builds an SPlayerInfoBk, Write and Read
 * move it to and from the file, and Resume applies it to a PlayerInfo. Values written through
 * LocalBackupBase with a seed must be read with that same seed, and those written straight to the
 * writer are read without it, so both sides must agree on the kind of each value as well as on the
 * order. Monsters go through one shared set of helpers, whether they belong to the party or to the
 * supporter.
 */
#include "backup/LocalBackupQuestPlayer.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"

namespace quest_player_bk {

namespace {

constexpr int kVersion = 100;
// Take stores exactly this many slots and Read refuses more, so lowering it would make records
// with a fuller party unreadable.
constexpr int kPartySlots = 4;

using Field = int PlayerMonsterInfo::*;
// WriteMonster, ReadMonster and ResumeMonster all walk this table. Its order is the file order,
// and a field added here is saved, loaded and resumed together, but records saved before would no
// longer line up.
constexpr Field kHashedHead[] = {
    &PlayerMonsterInfo::playerMonsterID,
    &PlayerMonsterInfo::monsterID,
    &PlayerMonsterInfo::level,
    &PlayerMonsterInfo::maxLevel,
    &PlayerMonsterInfo::exp,
    &PlayerMonsterInfo::hp,
    &PlayerMonsterInfo::maxHP,
    &PlayerMonsterInfo::ap,
    &PlayerMonsterInfo::maxAP,
    &PlayerMonsterInfo::atk,
    &PlayerMonsterInfo::def,
    &PlayerMonsterInfo::spd,
    &PlayerMonsterInfo::wis,
    &PlayerMonsterInfo::gut,
    &PlayerMonsterInfo::feedEffectMaxHP,
    &PlayerMonsterInfo::feedEffectMaxAP,
    &PlayerMonsterInfo::feedEffectAtk,
    &PlayerMonsterInfo::feedEffectDef,
    &PlayerMonsterInfo::feedEffectSpd,
    &PlayerMonsterInfo::feedEffectWis,
    &PlayerMonsterInfo::feedEffectGut,
};
// Comes after the skill lists and slot numbers in the file, hence a second table.
constexpr Field kHashedTail[] = {&PlayerMonsterInfo::personalityID, &PlayerMonsterInfo::cost,
                                 &PlayerMonsterInfo::buddyExp, &PlayerMonsterInfo::skillBoostPoint};

// The length goes first, then the values, all without the seed: {7, 9} becomes 2, 7, 9.
void WriteList(LocalBackupWriter& w, const std::vector<int>& list) {
    w.Int(static_cast<int32_t>(list.size()));
    for (int v : list) w.Int(v);
}

// False for a negative length; the reader's own failure covers a list longer than the file.
bool ReadList(const LocalBackupBase& file, LocalBackupReader& r, std::vector<int>& list) {
    // This flag stays local and is not reported, because the list values carry no seeded check.
    // Only a negative length makes the result false.
    bool error = false;
    const int n = file.ReadInt(r, error, "", 0, kVersion);
    list.clear();
    if (n < 0) return false;
    // The Failed test bounds the loop by the file rather than by the stored length. A damaged
    // length of a million ends soon after the data run out.
    for (int i = 0; i < n && !r.Failed(); ++i) list.push_back(file.ReadInt(r, error, "", 0, kVersion));
    return true;
}

// A negative count becomes 0, so the loops that use it simply do not run. That alone does not set
// the error flag, unlike a negative length in ReadList.
int Count(const LocalBackupBase& file, LocalBackupReader& r, bool& error, const std::string& seed) {
    const int n = file.ReadInt(r, error, seed, 0, kVersion);
    return n < 0 ? 0 : n;
}

// Overwrites from the front and never shortens the target. Copying {7, 8} onto {1, 2, 3, 4} gives
// {7, 8, 3, 4}; onto {1} it gives {7, 8}.
void CopyList(std::vector<int>& dat, const std::vector<int>& src) {
    if (dat.size() < src.size()) dat.resize(src.size());
    std::copy(src.begin(), src.end(), dat.begin());
}

}  // namespace

SPlayerInfoBk Take(const PlayerInfo& info) {
    SPlayerInfoBk bk;
    bk.questID = info.questID;
    bk.questAchievementRewardID = info.questAchievementRewardID;
    bk.questFriendRewardID = info.questFriendRewardID;
    bk.questSupporterUserID = info.questSupporterUserID;
    bk.questAdditionalFeedingRandomNumber = info.questAdditionalFeedingRandomNumber;
    bk.questMonsterExpRate = info.questMonsterExpRate;
    bk.questBuddyExpRate = info.questBuddyExpRate;
    bk.partyIndex = info.partyIndex;
    bk.partyInfo = std::make_shared<PlayerPartyInfo>();
    // The saved party has four slots whatever the live one holds. A live party of 11, 12, 13 is
    // stored as 11, 12, 13, 0, and entries past the fourth are left out.
    bk.partyInfo->playerMonsterIDList.assign(kPartySlots, 0);
    if (auto party = info.GetPartyInfo(info.partyIndex)) {
        bk.partyInfo->userID = party->userID;
        for (int i = 0; i < kPartySlots && i < static_cast<int>(party->playerMonsterIDList.size()); ++i)
            bk.partyInfo->playerMonsterIDList[static_cast<size_t>(i)] =
                party->playerMonsterIDList[static_cast<size_t>(i)];
    }
    // Slots whose id finds no monster add nothing, so monsterList can be shorter than the slot
    // list and its positions need not match. Resume therefore finds monsters by id, not by index.
    for (int id : bk.partyInfo->playerMonsterIDList)
        if (auto m = info.GetMonsterInfoByPlayerMonsterID(id)) {
            // The monster is copied into an object of its own, so that status changes in the
            // running quest do not reach the snapshot.
            auto copy = std::make_shared<PlayerMonsterInfo>();
            m->CopyTo(*copy);
            bk.monsterList.push_back(std::move(copy));
        }
    // These three copy the lists but not the entries behind them. An item count changed in the
    // live record after Take also shows in the snapshot, until Read replaces it with entries of
    // its own.
    bk.itemList = info.itemList;
    bk.questRandomBattleList = info.questRandomBattleList;
    bk.questRandomRewardList = info.questRandomRewardList;
    if (auto supporter = info.supporterInfo()) {
        bk.supporterFlg = true;
        bk.m_supporterInfo = std::make_shared<PlayerQuestSupporterInfo>(*supporter);
        if (supporter->monsterInfo) {
            // Copying the supporter takes over its monster pointer, so the monster needs a
            // separate copy to be cut loose from the live one.
            bk.m_supporterInfo->monsterInfo = std::make_shared<PlayerMonsterInfo>();
            supporter->monsterInfo->CopyTo(*bk.m_supporterInfo->monsterInfo);
        }
    }
    return bk;
}

// Plain numbers carry the seed, while the skill lists go through WriteList without it. ReadMonster
// must repeat this mix in the same order.
void WriteMonster(LocalBackupWriter& w, const std::string& seed, const PlayerMonsterInfo& m) {
    for (Field f : kHashedHead) LocalBackupBase::WriteInt(w, m.*f, seed);
    WriteList(w, m.activeSkillIDList);
    WriteList(w, m.activeSkillLevelList);
    LocalBackupBase::WriteInt(w, m.activeSkillSlotNum, seed);
    WriteList(w, m.passiveSkillIDList);
    WriteList(w, m.passiveSkillLevelList);
    LocalBackupBase::WriteInt(w, m.passiveSkillSlotNum, seed);
    for (Field f : kHashedTail) LocalBackupBase::WriteInt(w, m.*f, seed);
}

bool ReadMonster(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed,
                 PlayerMonsterInfo& m) {
    bool error = false;
    for (Field f : kHashedHead) m.*f = file.ReadInt(r, error, seed, 0, kVersion);
    // The && stops at the first list with a negative length, and the later lists are then not
    // read. What follows is out of step with the file, so a true result means the contents of m
    // are not to be used.
    bool lists = ReadList(file, r, m.activeSkillIDList) && ReadList(file, r, m.activeSkillLevelList);
    m.activeSkillSlotNum = file.ReadInt(r, error, seed, 0, kVersion);
    lists = lists && ReadList(file, r, m.passiveSkillIDList) && ReadList(file, r, m.passiveSkillLevelList);
    m.passiveSkillSlotNum = file.ReadInt(r, error, seed, 0, kVersion);
    for (Field f : kHashedTail) m.*f = file.ReadInt(r, error, seed, 0, kVersion);
    return error || !lists;
}

// Null pointers are written as default values instead of being skipped, so the number of entries
// always agrees with the count in front of them.
void Write(LocalBackupWriter& w, const std::string& seed, const SPlayerInfoBk& bk) {
    using B = LocalBackupBase;
    B::WriteInt(w, bk.questID, seed);
    B::WriteInt(w, bk.questAchievementRewardID, seed);
    B::WriteInt(w, bk.questFriendRewardID, seed);
    B::WriteInt(w, bk.questSupporterUserID, seed);
    B::WriteFloat(w, bk.questMonsterExpRate, seed);
    B::WriteFloat(w, bk.questBuddyExpRate, seed);
    B::WriteInt(w, bk.partyIndex, seed);
    B::WriteInt(w, bk.partyInfo ? bk.partyInfo->userID : 0, seed);
    const std::vector<int> none;
    // Without a party the file gets user id 0 and a slot count of 0, which Read turns into four
    // empty slots.
    const std::vector<int>& slots = bk.partyInfo ? bk.partyInfo->playerMonsterIDList : none;
    B::WriteInt(w, static_cast<int32_t>(slots.size()), seed);
    for (int id : slots) B::WriteInt(w, id, seed);
    B::WriteInt(w, static_cast<int32_t>(bk.monsterList.size()), seed);
    for (const auto& m : bk.monsterList) WriteMonster(w, seed, m ? *m : PlayerMonsterInfo{});
    w.Int(static_cast<int32_t>(bk.itemList.size()));
    for (const auto& i : bk.itemList) {
        w.Int(i ? i->itemID : 0);
        w.Int(i ? i->num : 0);
    }
    w.Int(static_cast<int32_t>(bk.questRandomBattleList.size()));
    for (const auto& b : bk.questRandomBattleList) {
        const PlayerQuestRandomBattleInfo v = b ? *b : PlayerQuestRandomBattleInfo{};
        w.Int(v.userID);
        w.Int(v.randomBattleCount);
        w.Int(v.randomBattleID);
    }
    w.Int(static_cast<int32_t>(bk.questRandomRewardList.size()));
    for (const auto& e : bk.questRandomRewardList) {
        const PlayerQuestRandomRewardInfo v = e ? *e : PlayerQuestRandomRewardInfo{};
        w.Int(v.userID);
        w.Int(v.questRandomRewardID);
        w.Int(v.number);
        w.Int(v.conditionParam);
        w.Int(v.rewardID);
    }
    // The flag needs both the marker and the pointer, so it is never true without supporter data
    // following it. Read decides by this flag alone whether to go on.
    const bool supporter = bk.supporterFlg && bk.m_supporterInfo;
    w.Bool(supporter);
    if (!supporter) return;
    const PlayerQuestSupporterInfo& s = *bk.m_supporterInfo;
    B::WriteInt(w, s.userID, seed);
    B::WriteString(w, s.name, seed);
    B::WriteInt(w, s.rank, seed);
    B::WriteBool(w, s.isFriend, seed);
    // A supporter without a monster is saved with a default one, so after Read a supporter's
    // monsterInfo is never null.
    WriteMonster(w, seed, s.monsterInfo ? *s.monsterInfo : PlayerMonsterInfo{});
}

// Returns true on failure. A failed check does not stop the reading: later values are still
// consumed in order, and the flag is returned at the end. Only an impossible slot count ends it
// early.
bool Read(const LocalBackupBase& file, LocalBackupReader& r, const std::string& seed, SPlayerInfoBk& bk) {
    bool error = false;
    bk = SPlayerInfoBk{};
    bk.questID = file.ReadInt(r, error, seed, 0, kVersion);
    bk.questAchievementRewardID = file.ReadInt(r, error, seed, 0, kVersion);
    bk.questFriendRewardID = file.ReadInt(r, error, seed, 0, kVersion);
    bk.questSupporterUserID = file.ReadInt(r, error, seed, 0, kVersion);
    bk.questMonsterExpRate = file.ReadFloat(r, error, seed, 0.0f, kVersion);
    bk.questBuddyExpRate = file.ReadFloat(r, error, seed, 0.0f, kVersion);
    bk.partyIndex = file.ReadInt(r, error, seed, 0, kVersion);
    bk.partyInfo = std::make_shared<PlayerPartyInfo>();
    bk.partyInfo->playerMonsterIDList.assign(kPartySlots, 0);
    bk.partyInfo->userID = file.ReadInt(r, error, seed, 0, kVersion);
    const int slots = file.ReadInt(r, error, seed, 0, kVersion);
    // The slot list was sized to four above, so a larger count would write past its end. Returning
    // here leaves bk partly filled.
    if (slots < 0 || slots > kPartySlots) return true;
    // Fewer than four saved slots leave the rest at 0: a count of 2 gives two ids followed by 0,
    // 0.
    for (int i = 0; i < slots; ++i)
        bk.partyInfo->playerMonsterIDList[static_cast<size_t>(i)] = file.ReadInt(r, error, seed, 0, kVersion);
    const int monsters = Count(file, r, error, seed);
    for (int i = 0; i < monsters && !r.Failed(); ++i) {
        auto m = std::make_shared<PlayerMonsterInfo>();
        if (ReadMonster(file, r, seed, *m)) error = true;
        bk.monsterList.push_back(std::move(m));
    }
    const int items = Count(file, r, error, "");
    for (int i = 0; i < items && !r.Failed(); ++i) {
        auto item = std::make_shared<PlayerItemInfo>();
        item->itemID = file.ReadInt(r, error, "", 0, kVersion);
        item->num = file.ReadInt(r, error, "", 0, kVersion);
        bk.itemList.push_back(std::move(item));
    }
    const int battles = Count(file, r, error, "");
    for (int i = 0; i < battles && !r.Failed(); ++i) {
        auto b = std::make_shared<PlayerQuestRandomBattleInfo>();
        b->userID = file.ReadInt(r, error, "", 0, kVersion);
        b->randomBattleCount = file.ReadInt(r, error, "", 0, kVersion);
        b->randomBattleID = file.ReadInt(r, error, "", 0, kVersion);
        bk.questRandomBattleList.push_back(std::move(b));
    }
    const int rewards = Count(file, r, error, "");
    for (int i = 0; i < rewards && !r.Failed(); ++i) {
        auto e = std::make_shared<PlayerQuestRandomRewardInfo>();
        e->userID = file.ReadInt(r, error, "", 0, kVersion);
        e->questRandomRewardID = file.ReadInt(r, error, "", 0, kVersion);
        e->number = file.ReadInt(r, error, "", 0, kVersion);
        e->conditionParam = file.ReadInt(r, error, "", 0, kVersion);
        e->rewardID = file.ReadInt(r, error, "", 0, kVersion);
        bk.questRandomRewardList.push_back(std::move(e));
    }
    bk.supporterFlg = file.ReadBool(r, error, "", false, kVersion);
    if (bk.supporterFlg) {
        auto s = std::make_shared<PlayerQuestSupporterInfo>();
        s->userID = file.ReadInt(r, error, seed, 0, kVersion);
        s->name = file.ReadString(r, error, seed, "", kVersion);
        s->rank = file.ReadInt(r, error, seed, 0, kVersion);
        s->isFriend = file.ReadBool(r, error, seed, false, kVersion);
        s->monsterInfo = std::make_shared<PlayerMonsterInfo>();
        if (ReadMonster(file, r, seed, *s->monsterInfo)) error = true;
        bk.m_supporterInfo = std::move(s);
    }
    return error;
}

// Overwrites the numbers, but skill lists only as far as the saved ones reach. Any further live
// entries stay, see CopyList.
void ResumeMonster(PlayerMonsterInfo& dat, const PlayerMonsterInfo& src) {
    for (Field f : kHashedHead) dat.*f = src.*f;
    CopyList(dat.activeSkillIDList, src.activeSkillIDList);
    CopyList(dat.activeSkillLevelList, src.activeSkillLevelList);
    dat.activeSkillSlotNum = src.activeSkillSlotNum;
    CopyList(dat.passiveSkillIDList, src.passiveSkillIDList);
    CopyList(dat.passiveSkillLevelList, src.passiveSkillLevelList);
    dat.passiveSkillSlotNum = src.passiveSkillSlotNum;
    for (Field f : kHashedTail) dat.*f = src.*f;
}

void Resume(PlayerInfo& info, const SPlayerInfoBk& bk) {
    info.questAchievementRewardID = bk.questAchievementRewardID;
    info.questFriendRewardID = bk.questFriendRewardID;
    info.questSupporterUserID = bk.questSupporterUserID;
    info.questMonsterExpRate = bk.questMonsterExpRate;
    info.questBuddyExpRate = bk.questBuddyExpRate;
    info.partyIndex = bk.partyIndex;
    // The live party is changed in place, up to the shorter of the two lists. A saved 0 overwrites
    // the live slot as well, and live slots beyond the saved ones keep their ids.
    if (auto party = info.GetPartyInfo(bk.partyIndex); party && bk.partyInfo)
        for (size_t i = 0;
             i < party->playerMonsterIDList.size() && i < bk.partyInfo->playerMonsterIDList.size(); ++i)
            party->playerMonsterIDList[i] = bk.partyInfo->playerMonsterIDList[i];
    for (const auto& saved : bk.monsterList) {
        if (!saved) continue;
        auto live = info.GetMonsterInfoByPlayerMonsterID(saved->playerMonsterID);
        // A monster the live record no longer has is logged and passed over; the rest of the
        // resume goes on.
        if (!live) {
            engine::Log::Warning("quest resume: no monster " + std::to_string(saved->playerMonsterID) +
                                 ", skipped");
            continue;
        }
        ResumeMonster(*live, *saved);
    }
    // Only the counts of items the live record already has are set. Saved items it lacks are not
    // created, and live items missing from the snapshot keep their number.
    for (const auto& saved : bk.itemList)
        if (saved)
            if (auto live = info.GetItemInfoByItemID(saved->itemID)) live->num = saved->num;
    // Both lists are replaced as a whole, and afterwards the live record and the snapshot share
    // their entries.
    info.questRandomBattleList = bk.questRandomBattleList;
    info.questRandomRewardList = bk.questRandomRewardList;
    // A new supporter is built so that the live record does not share the snapshot's object.
    // Without a saved supporter, the one in the live record is left alone.
    if (bk.supporterFlg && bk.m_supporterInfo) {
        auto supporter = std::make_shared<PlayerQuestSupporterInfo>();
        const PlayerQuestSupporterInfo& s = *bk.m_supporterInfo;
        supporter->userID = s.userID;
        supporter->name = s.name;
        supporter->rank = s.rank;
        supporter->isFriend = s.isFriend;
        supporter->monsterInfo = std::make_shared<PlayerMonsterInfo>();
        if (s.monsterInfo) ResumeMonster(*supporter->monsterInfo, *s.monsterInfo);
        // Called only after the saved ids and numbers are in the new monster.
        supporter->monsterInfo->ResetMasterInfo();
        info.supporterInfo(std::move(supporter));
    }
}

// The single record of the program, empty until a snapshot or a load fills it.
std::optional<SPlayerInfoBk>& Record() {
    static std::optional<SPlayerInfoBk> record;
    return record;
}

}  // namespace quest_player_bk
