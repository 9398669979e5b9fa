#pragma once

#include <array>
#include <memory>
#include <string>

#include "data/PlayerEnums.h"
#include "data/PlayerMonsterInfo.h"
#include "data/PlayerSubInfo.h"
#include "data/RecordList.h"
#include "engine/data/Fields.h"
#include "engine/text/DateTime.h"
#include "events/ArenaPlayerInfo.h"
#include "farm/PlayerFarmInfo.h"
#include "frame/ConstData.h"
#include "quest/runtime/PlayerQuestInfo.h"
#include "quest/runtime/PlayerQuestSupporterInfo.h"
#include "quest/runtime/QuestEnums.h"
#include "social/PlayerMissionInfo.h"

// The record of the signed-in player. Other code reads and writes its fields directly; the
// operations below keep ids unique in the lists, balances within 0 to 99,999,999 and item counts
// within their masters' maximums. Lookups hand out the listed records themselves.
//
// A copy would share every listed record with the original, so the record cannot be copied; a
// private working copy comes from PlayerDataManager::DuplicatePlayerInfo.
class PlayerInfo {
public:
    // Orders of monster lists. Compare gives a negative, zero or positive result; only its sign
    // counts. Every order ends in the base order, which is total.
    class MonsterBaseComparer {
    public:
        virtual ~MonsterBaseComparer() = default;
        // monsterID ascending, then playerMonsterID ascending.
        virtual int Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const;
    };
    // Level descending.
    class MonsterLevelComparer : public MonsterBaseComparer {
    public:
        int Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const override;
    };
    // The master's rarity descending; a monster without a master counts below every rarity.
    class MonsterRarityComparer : public MonsterBaseComparer {
    public:
        int Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const override;
    };
    // The master's element ascending; a monster without a master counts before every element.
    class MonsterElementComparer : public MonsterBaseComparer {
    public:
        int Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const override;
    };
    // The monster's own cost ascending.
    class MonsterCostComparer : public MonsterBaseComparer {
    public:
        int Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const override;
    };
    // Members of any quest party first, then `comparer`.
    class DoravazUzuroMemberComparer {
    public:
        DoravazUzuroMemberComparer(const PlayerInfo& playerInfo, const MonsterBaseComparer& comparer)
            : playerInfo(playerInfo), comparer(comparer) {}
        int Compare(const PlayerMonsterInfo& x, const PlayerMonsterInfo& y) const;

        const PlayerInfo& playerInfo;
        const MonsterBaseComparer& comparer;
    };

    int userID = 0;
    // Empty until the character is made.
    std::string name;
    eGender gender = eGender::Male;
    int hairStyle = 1;
    int hairColor = 1;
    int face = 1;
    int skinColor = 1;
    int eyeColor = 1;
    int tops = 17;
    int bottoms = 19;
    int rank = 1;
    int rankExp = 0;
    int bp = 100;
    int maxBP = 100;
    int gm = 1000;
    // As last reported by the server.
    int rm = 0;
    int ring = 0;
    eQuestDifficulty difficulty = eQuestDifficulty::Normal;
    int worldID = 1;
    int areaID = 1;
    int questID = 0;
    int questAchievementRewardID = 0;
    int questFriendRewardID = 0;
    // Kept in step by the supporterInfo setter.
    int questSupporterUserID = 0;
    int questAdditionalFeedingRandomNumber = 0;
    float questMonsterExpRate = 1.0f;
    float questBuddyExpRate = 1.0f;
    int farmID = 0;
    int maxMonsterNum = 50;
    // The rank master's party cost plus expandPartyCost.
    int maxPartyCost = 100;
    int expandPartyCost = 0;
    int partyIndex = 0;
    int expandFriendNum = 0;
    int arenaPartyIndex = 0;
    int supportPlayerMonsterID = 0;
    // Owner of the raid boss whose battle is in progress; 0 none.
    int raidBossBattleUserID = 0;
    int raidBossBattlePlayerRaidBossID = 0;
    int raidBossEncounterCount = 0;
    engine::DateTime dailyUpdateTime;
    engine::DateTime dailyMissionResetTime;
    engine::DateTime loginTime;
    RecordList<PlayerMonsterInfo> monsterList;
    RecordList<PlayerPartyInfo> partyList;
    RecordList<PlayerItemInfo> itemList;
    RecordList<PlayerFarmInfo> farmList;
    RecordList<PlayerQuestInfo> questList;
    RecordList<PlayerQuestRandomBattleInfo> questRandomBattleList;
    RecordList<PlayerQuestRandomRewardInfo> questRandomRewardList;
    RecordList<PlayerMissionProgressInfo> missionProgressInfoList;
    RecordList<PlayerMissionInfo> missionInfoList;
    RecordList<PlayerTutorialInfo> tutorialPlayedList;
    RecordList<PlayerBonusTicketInfo> bonusTicketList;
    RecordList<PlayerArenaEventInfo> arenaEventList;
    RecordList<PlayerArenaPartyInfo> arenaPartyList;
    RecordList<ArenaEventOpponentMonsterInfo> opponentMonsterList;

    PlayerInfo() = default;
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;
    PlayerInfo(PlayerInfo&&) = default;
    PlayerInfo& operator=(PlayerInfo&&) = default;

    // Links every monster to its master. Needed after a JSON read before sorting by rarity or
    // element.
    void ResetMasterInfo();

    // Once the character has been made.
    bool IsInitialized() const { return !name.empty(); }
    bool IsInRaidBossBattle() const { return raidBossBattleUserID != 0; }

    // None when unset or its userID is below 1. Setting also sets questSupporterUserID.
    std::shared_ptr<PlayerQuestSupporterInfo> supporterInfo() const;
    void supporterInfo(std::shared_ptr<PlayerQuestSupporterInfo> value);
    // None when unset or its userID is below 1.
    std::shared_ptr<ArenaEventOpponentInfo> opponentInfo() const;
    void opponentInfo(std::shared_ptr<ArenaEventOpponentInfo> value) { m_opponentInfo = std::move(value); }

    eMonsterSortType monsterSortType() const { return m_monsterSortType; }
    bool isPartyMemberGivenPriority() const { return m_isPartyMemberGivenPriority; }
    void SetMonsterSortType(eMonsterSortType sortType) { m_monsterSortType = sortType; }
    void SetIsPartyMemberGivenPriority(bool value) { m_isPartyMemberGivenPriority = value; }

    // A negative amount changes nothing; the rank is not recomputed.
    void AddRankExp(int rankExp);
    // The balance plus the amount (which may be negative), kept within 0 to 99,999,999. A payment
    // above the balance stops at 0, so callers check affordability first.
    void AddGM(int addGM);
    void AddRM(int addRM);
    void AddRing(int addRing);

    std::shared_ptr<PlayerMonsterInfo> GetMonsterInfoByPlayerMonsterID(int playerMonsterID) const;
    // Appends unless a monster with the same playerMonsterID is listed.
    void AddMonsterInfo(std::shared_ptr<PlayerMonsterInfo> monsterInfo);
    // Removes that very record, then clears its id from the arena parties. Quest parties and
    // supportPlayerMonsterID keep it.
    void RemoveMonsterInfo(const std::shared_ptr<PlayerMonsterInfo>& monsterInfo);
    void RemovePlayerMonsterFromArenaParty(const PlayerMonsterInfo& monsterInfo);
    // Copies monsterInfo into the listed monster whose playerMonsterID is monsterID, if any.
    void UpdatePlayerPartyMonster(const PlayerMonsterInfo& monsterInfo, int monsterID);
    // By monsterSortType, then party members first when isPartyMemberGivenPriority.
    void SortMonsterInfoList();
    // Level, Rarity, Element, Cost and round again; a value outside them gives Level.
    static eMonsterSortType CalcNextMosnterSortType(eMonsterSortType sortType);

    // partyIndex -1 is the selected party. None for an index outside the list.
    std::shared_ptr<PlayerPartyInfo> GetPartyInfo(int partyIndex) const;
    // Slot i holds the owned monster of the party's member id i; none for an empty slot or an id
    // that names no owned monster. All none when there is no such party.
    std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum> GetPartyMonsterInfoList(
        int partyIndex) const;
    void SelectPrevParty() { partyIndex = (partyIndex + 4) % 5; }
    void SelectNextParty() { partyIndex = (partyIndex + 6) % 5; }

    std::shared_ptr<PlayerArenaPartyInfo> GetArenaPartyInfo(int partyIndex) const;
    // One slot per member id of the arena party; empty when there is no such party.
    RecordList<PlayerMonsterInfo> GetArenaPartyMonsterInfoList(int partyIndex) const;
    void SelectPrevArenaParty() { arenaPartyIndex = (arenaPartyIndex + 4) % 5; }
    void SelectNextArenaParty() { arenaPartyIndex = (arenaPartyIndex + 6) % 5; }

    // The entry whatever its count.
    std::shared_ptr<PlayerItemInfo> GetItemInfoByItemID(int itemID) const;
    // The entries held at least once, in list order: what item lists show.
    RecordList<PlayerItemInfo> GetItemInfoList() const;
    // Adds up to the item master's maxNum, dropping the rest; an item without a master, or a
    // count below 1, changes nothing.
    void AddItem(int itemID, int num);
    // An entry that would fall below 1 is removed.
    void RemoveItem(int itemID, int num);

    void AddFarmInfo(std::shared_ptr<PlayerFarmInfo> farmInfo);
    std::shared_ptr<PlayerFarmInfo> GetFarmInfo(int farmID) const;
    void AddQuestInfo(std::shared_ptr<PlayerQuestInfo> questInfo);
    // Never none: a quest not yet listed is added with counts 0 and clear time 2000-01-01.
    std::shared_ptr<PlayerQuestInfo> GetQuestInfo(int questID);
    void AddTutorialPlayed(int tutorialId);
    bool CheckTutorialPlayed(int tutorialId) const;

    // The accessor values first, so that a read applies the supporter before the stored
    // questSupporterUserID.
    FIELDS(PROPERTY(monsterSortType, eMonsterSortType), PROPERTY(isPartyMemberGivenPriority, bool),
           PROPERTY(supporterInfo, std::shared_ptr<PlayerQuestSupporterInfo>),
           PROPERTY(opponentInfo, std::shared_ptr<ArenaEventOpponentInfo>), userID, name, gender, hairStyle,
           hairColor, face, skinColor, eyeColor, tops, bottoms, rank, rankExp, bp, maxBP, gm, rm, ring,
           difficulty, worldID, areaID, questID, questAchievementRewardID, questFriendRewardID,
           questSupporterUserID, questAdditionalFeedingRandomNumber, questMonsterExpRate, questBuddyExpRate,
           farmID, maxMonsterNum, maxPartyCost, expandPartyCost, partyIndex, expandFriendNum, arenaPartyIndex,
           supportPlayerMonsterID, raidBossBattleUserID, raidBossBattlePlayerRaidBossID,
           raidBossEncounterCount, dailyUpdateTime, dailyMissionResetTime, loginTime, monsterList, partyList,
           itemList, farmList, questList, questRandomBattleList, questRandomRewardList,
           missionProgressInfoList, missionInfoList, tutorialPlayedList, bonusTicketList, arenaEventList,
           arenaPartyList, opponentMonsterList)

private:
    // Outside JSON reads these change only through SetMonsterSortType and
    // SetIsPartyMemberGivenPriority.
    void monsterSortType(eMonsterSortType value) { m_monsterSortType = value; }
    void isPartyMemberGivenPriority(bool value) { m_isPartyMemberGivenPriority = value; }

    std::shared_ptr<PlayerQuestSupporterInfo> m_supporterInfo;
    std::shared_ptr<ArenaEventOpponentInfo> m_opponentInfo;
    eMonsterSortType m_monsterSortType = eMonsterSortType::Level;
    bool m_isPartyMemberGivenPriority = false;
};
