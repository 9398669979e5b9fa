/*
 * Keeps the player's record consistent while its lists and balances change. Lookups scan the lists
 * in order, skip null entries and return the shared record, so a change made through the result
 * changes the player's data. The add operations for monsters, items, farms, quests and tutorials
 * look for the id first, which keeps ids unique. Parties store playerMonsterIDs rather than
 * pointers, and these are resolved against monsterList on each request. Sorting picks one comparer
 * from the stored sort type and can wrap it to bring quest party members to the front.
 */
#include "data/PlayerInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "data/ItemDataManager.h"

namespace {

// The sign of x - y, without the overflow of the subtraction.
int Order(int x, int y) {
    // For x = -2,147,483,648 and y = 1 this gives 0 - 1 = -1, where a plain subtraction would
    // overflow int.
    return (x > y) - (x < y);
}

int RarityOf(const PlayerMonsterInfo& m) {
    // The -1 stands for a missing master and sorts below the real rarities.
    return m.monsterMaster() ? static_cast<int>(m.monsterMaster()->rarity) : -1;
}

int ElementOf(const PlayerMonsterInfo& m) {
    return m.monsterMaster() ? static_cast<int>(m.monsterMaster()->element) : -1;
}

int ClampBalance(int balance, int add, int max) {
    // The sum is made in 64 bits so that it cannot overflow before the clamp. With a maximum of
    // 99,999,999, a balance of 99,999,990 plus 50 ends at 99,999,999, and 300 minus 500 ends at 0.
    std::int64_t value = static_cast<std::int64_t>(balance) + add;
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, max));
}

// Sorts with a comparer's Compare; holes, which no rule makes, go last.
template <class Comparer>
void SortWith(RecordList<PlayerMonsterInfo>& list, const Comparer& comparer) {
    // std::sort is not stable, so a repeatable order relies on the comparers settling ties by id.
    std::sort(list.begin(), list.end(),
              [&comparer](const std::shared_ptr<PlayerMonsterInfo>& a,
                          const std::shared_ptr<PlayerMonsterInfo>& b) {
                  // Two holes compare as equal because the result is false both ways; std::sort
                  // needs that strict ordering and may misbehave without it.
                  if (!a || !b) return a != nullptr && b == nullptr;
                  return comparer.Compare(*a, *b) < 0;
              });
}

bool IsQuestPartyMember(const PlayerInfo& playerInfo, int playerMonsterID) {
    // Looks through all quest parties, not just the selected one. Arena parties do not count.
    for (const auto& party : playerInfo.partyList) {
        if (!party) continue;
        const auto& ids = party->playerMonsterIDList;
        if (std::find(ids.begin(), ids.end(), playerMonsterID) != ids.end()) return true;
    }
    return false;
}

// Shared by quest and arena parties. The range check runs after -1 is replaced, so a selected
// index outside the list also gives null: with 5 parties, index 5 or a selected index of 7 finds
// nothing.
template <class Party>
std::shared_ptr<Party> PartyAt(const RecordList<Party>& list, int index, int selected) {
    if (index == -1) index = selected;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

// --- Comparers ---

int PlayerInfo::MonsterBaseComparer::Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const {
    // playerMonsterID is unique within the list, so two different listed monsters never compare as
    // equal. The other orders rely on this as their tie-break.
    int order = Order(x.monsterID, y.monsterID);
    return order != 0 ? order : Order(x.playerMonsterID, y.playerMonsterID);
}

int PlayerInfo::MonsterLevelComparer::Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const {
    // The arguments are swapped to sort downwards: for x at level 50 and y at level 30, Order(30,
    // 50) is -1 and x comes first.
    int order = Order(y.level, x.level);
    // The qualified name calls the base version directly; a plain Compare(x, y) would dispatch
    // back to this override and recurse without end.
    return order != 0 ? order : MonsterBaseComparer::Compare(x, y);
}

int PlayerInfo::MonsterRarityComparer::Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const {
    // Swapped like the level order, which puts the -1 of a monster without a master at the end.
    int order = Order(RarityOf(y), RarityOf(x));
    return order != 0 ? order : MonsterBaseComparer::Compare(x, y);
}

int PlayerInfo::MonsterElementComparer::Compare(const PlayerMonsterInfo& x,
                                                const PlayerMonsterInfo& y) const {
    // Not swapped, so here the -1 of a missing master comes first.
    int order = Order(ElementOf(x), ElementOf(y));
    return order != 0 ? order : MonsterBaseComparer::Compare(x, y);
}

int PlayerInfo::MonsterCostComparer::Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const {
    int order = Order(x.cost, y.cost);
    return order != 0 ? order : MonsterBaseComparer::Compare(x, y);
}

int PlayerInfo::DoravazUzuroMemberComparer::Compare(const PlayerMonsterInfo& x,
                                                    const PlayerMonsterInfo& y) const {
    // Membership is looked up anew in the parties for each comparison, so partyList must not
    // change during a sort. When both or neither are members, the wrapped comparer decides.
    bool xMember = IsQuestPartyMember(playerInfo, x.playerMonsterID);
    bool yMember = IsQuestPartyMember(playerInfo, y.playerMonsterID);
    if (yMember && !xMember) return 1;
    if (xMember && !yMember) return -1;
    return comparer.Compare(x, y);
}

// --- Master links and accessors ---

void PlayerInfo::ResetMasterInfo() {
    for (const auto& monster : monsterList)
        if (monster) monster->ResetMasterInfo();
}

std::shared_ptr<PlayerQuestSupporterInfo> PlayerInfo::supporterInfo() const {
    // The held object is only hidden, not dropped, when its userID is below 1.
    if (!m_supporterInfo || m_supporterInfo->userID < 1) return nullptr;
    return m_supporterInfo;
}

void PlayerInfo::supporterInfo(std::shared_ptr<PlayerQuestSupporterInfo> value) {
    // The id is read before the move; afterwards value would be empty and the id would become 0.
    questSupporterUserID = value ? value->userID : 0;
    m_supporterInfo = std::move(value);
}

std::shared_ptr<ArenaEventOpponentInfo> PlayerInfo::opponentInfo() const {
    if (!m_opponentInfo || m_opponentInfo->userID < 1) return nullptr;
    return m_opponentInfo;
}

// --- Rank and currencies ---

void PlayerInfo::AddRankExp(int addRankExp) {
    if (addRankExp < 0) return;
    // Summed in 64 bits and capped at the largest int, so a huge gain stops there instead of
    // wrapping to a negative number.
    std::int64_t value = static_cast<std::int64_t>(rankExp) + addRankExp;
    rankExp = static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

void PlayerInfo::AddGM(int addGM) {
    gm = ClampBalance(gm, addGM, ConstData::PlayerGMMax);
}

void PlayerInfo::AddRM(int addRM) {
    rm = ClampBalance(rm, addRM, ConstData::PlayerRMMax);
}

void PlayerInfo::AddRing(int addRing) {
    ring = ClampBalance(ring, addRing, ConstData::PlayerRingMax);
}

// --- Monsters ---

std::shared_ptr<PlayerMonsterInfo> PlayerInfo::GetMonsterInfoByPlayerMonsterID(int playerMonsterID) const {
    for (const auto& monster : monsterList)
        if (monster && monster->playerMonsterID == playerMonsterID) return monster;
    return nullptr;
}

void PlayerInfo::AddMonsterInfo(std::shared_ptr<PlayerMonsterInfo> monsterInfo) {
    // A duplicate is dropped and the listed record keeps its values; UpdatePlayerPartyMonster is
    // the call that overwrites one.
    if (!monsterInfo || GetMonsterInfoByPlayerMonsterID(monsterInfo->playerMonsterID)) return;
    monsterList.push_back(std::move(monsterInfo));
}

void PlayerInfo::RemoveMonsterInfo(const std::shared_ptr<PlayerMonsterInfo>& monsterInfo) {
    if (!monsterInfo) return;
    // Held here: the caller's pointer may be the list entry itself.
    std::shared_ptr<PlayerMonsterInfo> removed = monsterInfo;
    // Compares pointers, not ids, so a separate copy with the same playerMonsterID does not match
    // the listed record.
    auto it = std::find(monsterList.begin(), monsterList.end(), removed);
    if (it != monsterList.end()) monsterList.erase(it);
    // Runs even when nothing was erased, and works by id rather than by pointer.
    RemovePlayerMonsterFromArenaParty(*removed);
}

void PlayerInfo::RemovePlayerMonsterFromArenaParty(const PlayerMonsterInfo& monsterInfo) {
    const int id = monsterInfo.playerMonsterID;
    for (const auto& party : arenaPartyList) {
        if (!party) continue;
        // Members are blanked in place rather than erased, so the others keep their slots:
        // removing 12 from 7, 12, 9 leaves 7, invalid, 9.
        for (int& member : party->playerMonsterIDList)
            if (member == id) member = ConstData::InvalidPlayerMonsterID;
    }
}

void PlayerInfo::UpdatePlayerPartyMonster(const PlayerMonsterInfo& monsterInfo, int monsterID) {
    // Copies into the existing object instead of replacing the list entry, so pointers already
    // handed out see the new values.
    if (std::shared_ptr<PlayerMonsterInfo> listed = GetMonsterInfoByPlayerMonsterID(monsterID))
        monsterInfo.CopyTo(*listed);
}

void PlayerInfo::SortMonsterInfoList() {
    // The comparers hold no data, so one instance of each serves all calls.
    static const MonsterLevelComparer s_level;
    static const MonsterRarityComparer s_rarity;
    static const MonsterElementComparer s_element;
    static const MonsterCostComparer s_cost;

    // Level order is the starting choice and also covers a sort type outside the enum.
    const MonsterBaseComparer* comparer = &s_level;
    switch (m_monsterSortType) {
        case eMonsterSortType::Rarity:
            comparer = &s_rarity;
            break;
        case eMonsterSortType::Element:
            comparer = &s_element;
            break;
        case eMonsterSortType::Cost:
            comparer = &s_cost;
            break;
        default:
            break;
    }
    SortWith(monsterList, *comparer);
    // This second sort does not depend on the first one's result: the wrapper applies the same
    // comparer within members and within non-members, so each group comes out in the chosen order.
    if (m_isPartyMemberGivenPriority) SortWith(monsterList, DoravazUzuroMemberComparer(*this, *comparer));
}

eMonsterSortType PlayerInfo::CalcNextMosnterSortType(eMonsterSortType sortType) {
    switch (sortType) {
        case eMonsterSortType::Level:
            return eMonsterSortType::Rarity;
        case eMonsterSortType::Rarity:
            return eMonsterSortType::Element;
        case eMonsterSortType::Element:
            return eMonsterSortType::Cost;
        // Covers Cost, which closes the circle, as well as unknown values.
        default:
            return eMonsterSortType::Level;
    }
}

// --- Parties ---

std::shared_ptr<PlayerPartyInfo> PlayerInfo::GetPartyInfo(int index) const {
    // The member partyIndex supplies the selection; a parameter of that name would hide it.
    return PartyAt(partyList, index, partyIndex);
}

std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum>
PlayerInfo::GetPartyMonsterInfoList(int index) const {
    std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum> slots;
    std::shared_ptr<PlayerPartyInfo> party = GetPartyInfo(index);
    if (!party) return slots;
    const auto& ids = party->playerMonsterIDList;
    // Both bounds matter: a party with 3 ids leaves the later slots null, and ids beyond the array
    // are ignored.
    for (std::size_t i = 0; i < slots.size() && i < ids.size(); ++i)
        if (ids[i] != ConstData::InvalidPlayerMonsterID) slots[i] = GetMonsterInfoByPlayerMonsterID(ids[i]);
    return slots;
}

std::shared_ptr<PlayerArenaPartyInfo> PlayerInfo::GetArenaPartyInfo(int index) const {
    return PartyAt(arenaPartyList, index, arenaPartyIndex);
}

RecordList<PlayerMonsterInfo> PlayerInfo::GetArenaPartyMonsterInfoList(int index) const {
    RecordList<PlayerMonsterInfo> slots;
    std::shared_ptr<PlayerArenaPartyInfo> party = GetArenaPartyInfo(index);
    if (!party) return slots;
    // The result is as long as the party's id list, and empty members are pushed as null so that
    // positions still match the slots.
    slots.reserve(party->playerMonsterIDList.size());
    for (int id : party->playerMonsterIDList)
        slots.push_back(id != ConstData::InvalidPlayerMonsterID ? GetMonsterInfoByPlayerMonsterID(id)
                                                                : nullptr);
    return slots;
}

// --- Items ---

std::shared_ptr<PlayerItemInfo> PlayerInfo::GetItemInfoByItemID(int itemID) const {
    for (const auto& item : itemList)
        if (item && item->itemID == itemID) return item;
    return nullptr;
}

RecordList<PlayerItemInfo> PlayerInfo::GetItemInfoList() const {
    RecordList<PlayerItemInfo> held;
    // An entry with a count of 0 may sit in itemList, and GetItemInfoByItemID would still return
    // it.
    for (const auto& item : itemList)
        if (item && item->num > 0) held.push_back(item);
    return held;
}

void PlayerInfo::AddItem(int itemID, int num) {
    if (num < 1) return;
    MasterRef<ItemMasterInfo> itemMast = ItemDataManager::Instance()->GetItemMasterInfo(itemID);
    // Checked before the list is touched, so an unknown item leaves no empty entry behind.
    if (!itemMast) return;
    std::shared_ptr<PlayerItemInfo> item = GetItemInfoByItemID(itemID);
    if (!item) {
        item = std::make_shared<PlayerItemInfo>();
        item->itemID = itemID;
        itemList.push_back(item);
    }
    // With a maxNum of 99, holding 95 and adding 10 makes 105, stored as 99. A count already above
    // maxNum is brought down to it as well.
    std::int64_t count = static_cast<std::int64_t>(item->num) + num;
    item->num = static_cast<int>(std::min<std::int64_t>(count, itemMast->maxNum));
}

void PlayerInfo::RemoveItem(int itemID, int num) {
    if (num < 1) return;
    // Searches by iterator instead of using GetItemInfoByItemID because erase needs the position.
    auto it = std::find_if(
        itemList.begin(), itemList.end(),
        [itemID](const std::shared_ptr<PlayerItemInfo>& item) { return item && item->itemID == itemID; });
    if (it == itemList.end()) return;
    std::int64_t count = static_cast<std::int64_t>((*it)->num) - num;
    // Taking 3 or 5 from a count of 3 gives 0 or -2, and both erase the entry. A shortfall is not
    // reported, so callers have to check the count beforehand.
    if (count < 1) {
        itemList.erase(it);
    } else {
        (*it)->num = static_cast<int>(count);
    }
}

// --- Farms, quests, tutorials ---

void PlayerInfo::AddFarmInfo(std::shared_ptr<PlayerFarmInfo> farmInfo) {
    // The first record listed for a farmID wins; a later one is ignored.
    if (!farmInfo || GetFarmInfo(farmInfo->farmID)) return;
    farmList.push_back(std::move(farmInfo));
}

std::shared_ptr<PlayerFarmInfo> PlayerInfo::GetFarmInfo(int farmID) const {
    for (const auto& farm : farmList)
        if (farm && farm->farmID == farmID) return farm;
    return nullptr;
}

void PlayerInfo::AddQuestInfo(std::shared_ptr<PlayerQuestInfo> questInfo) {
    if (!questInfo) return;
    // Scans by hand because GetQuestInfo would create the missing entry, and the record passed in
    // would then look like a duplicate.
    for (const auto& quest : questList)
        if (quest && quest->questID == questInfo->questID) return;
    questList.push_back(std::move(questInfo));
}

std::shared_ptr<PlayerQuestInfo> PlayerInfo::GetQuestInfo(int id) {
    for (const auto& quest : questList)
        if (quest && quest->questID == id) return quest;
    // A miss changes the record, which is why this lookup is not const. The append can invalidate
    // iterators into questList, so avoid calling it for an unlisted id while looping over that
    // list.
    auto quest = std::make_shared<PlayerQuestInfo>();
    quest->userID = userID;
    quest->questID = id;
    quest->clearTime = engine::DateTime(2000, 1, 1, 0, 0, 0);
    questList.push_back(quest);
    return quest;
}

void PlayerInfo::AddTutorialPlayed(int tutorialId) {
    // Makes repeated calls harmless: a tutorial is listed once however often it is reported.
    if (CheckTutorialPlayed(tutorialId)) return;
    auto tutorial = std::make_shared<PlayerTutorialInfo>();
    tutorial->ID = tutorialId;
    tutorialPlayedList.push_back(std::move(tutorial));
}

bool PlayerInfo::CheckTutorialPlayed(int tutorialId) const {
    for (const auto& tutorial : tutorialPlayedList)
        if (tutorial && tutorial->ID == tutorialId) return true;
    return false;
}
