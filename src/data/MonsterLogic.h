#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "battle/engine/PassiveSkillData.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerMonsterInfo.h"
#include "data/RecordList.h"

// Monster rules without state: master lookups, skill rules, skill and monster texts, and the
// packing of model ids.
class MonsterLogic {
public:
    // --- Lookups, straight from MonsterDataManager ---
    static MasterRef<MonsterMasterInfo> GetMonsterMasterInfo(int monsterID);
    static MasterList<MonsterMasterInfo> GetMonsterMasterInfoList();
    static MasterRef<MonsterRarityMasterInfo> GetMonsterRarityMasterInfo(eMonsterRarity rarity,
                                                                         int subRarity);
    static MasterList<MonsterRarityMasterInfo> GetMonsterRarityMasterInfoList();
    static MasterRef<ActiveSkillMasterInfo> GetActiveSkillMasterInfo(int activeSkillID);
    static MasterList<ActiveSkillMasterInfo> GetActiveSkillMasterInfoList();
    static MasterList<ActiveSkillEffectMasterInfo> GetActiveSkillEffectMasterInfoList();
    static std::vector<MasterRef<ActiveSkillEffectMasterInfo>> GetActiveSkillEffectMasterInfoList(
        int activeSkillID);
    static MasterRef<PassiveSkillMasterInfo> GetPassiveSkillMasterInfo(int passiveSkillID);
    static MasterList<PassiveSkillMasterInfo> GetPassiveSkillMasterInfoList();
    static std::vector<MasterRef<PassiveSkillEffectMasterInfo>> GetPassiveSkillEffectMasterInfoList(
        int passiveSkillID);
    static std::vector<MasterRef<PassiveSkillGrowthMasterInfo>> GetPassiveSkillGrowthMasterInfoList(
        ePassiveSkillSituationType situationType, int effectType);
    static MasterRef<MonsterBuffMasterInfo> GetMonsterBuffMasterInfo(eBuffType buffType);
    static MasterList<MonsterBuffMasterInfo> GetMonsterBuffMasterInfoList();
    static MasterRef<MonsterFeedPreferenceMasterInfo> GetMonsterFeedPreferenceMasterInfo(
        eMonsterFeedPreference preference, eBuddyExpFeedQuality quality);
    static MasterList<MonsterFeedPreferenceMasterInfo> GetMonsterFeedPreferenceMasterInfoList();
    static MasterRef<MonsterCategoryPreferenceMasterInfo> GetMonsterCategoryPreferenceMasterInfo(
        eMonsterCategory monsterCategory, eFeedCategory feedCategory);
    static std::vector<MasterRef<MonsterCategoryPreferenceMasterInfo>>
    GetMonsterCategoryPreferenceMasterInfoList(eMonsterCategory monsterCategory);

    // --- Skill rules ---
    // The buff's category; Any when the buff has no master.
    static eBuffCategory GetBuffCategory(eBuffType buffType);
    // Whether the monster has the aptitude for the skill's technique.
    static bool IsActiveSkillAvailableToMonster(const ActiveSkillMasterInfo& activeSkillMast,
                                                const MonsterMasterInfo& monsterMast);
    // Percent off the AP cost: 25 for an attack, 33 for any other action, when the skill's element
    // is the monster's own and not Void; 0 otherwise.
    static int CalcActiveSkillAPCostReduceRate(eActiveSkillActionType actionType, eElement skillElement,
                                               eElement monsterElement);
    static int CalcActiveSkillAPCost(int baseAPCost, eActiveSkillActionType actionType, eElement skillElement,
                                     eElement monsterElement);
    // AllEnemy, AllMember and AllMonster.
    static bool IsActiveSkillTargetGroup(eActiveSkillTarget targetType);

    // The passive skill at that level with its effects; none when the skill has no master (an
    // empty slot among them).
    static std::shared_ptr<PassiveSkillData> CreatePassiveSkillData(int skillID, int skillLevel);
    // The passive skills of the monster's six slots in slot order, empty slots left out.
    static std::vector<std::shared_ptr<PassiveSkillData>> CreateMonsterPassiveSkillDataList(
        const PlayerMonsterInfo& monsterInfo);

    // serial = category x 100000 + generation x 10000 + modelNumber within 0 to 9999.
    static void CalcMonsterModelSerialNumber(eMonsterModelCategory modelCategory,
                                             eMonsterModelGeneration generation, int modelNumber,
                                             int& serialNumber);
    static void CalcMonsterModelID(int serialNumber, eMonsterModelCategory& modelCategory,
                                   eMonsterModelGeneration& generation, int& modelNumber);

    // --- Growth ---
    // Experience from `level` to `level` + 1: the level-up row, else the curve; 0 below level 1.
    static int CalcMonsterExpForNextLevel(int level, const MonsterRarityMasterInfo& rarityMast);
    // Experience from level 1 to `level`.
    static int CalcMonsterTotalExpForLevel(int level, const MonsterRarityMasterInfo& rarityMast);
    // The level reached from level 1 with totalExp, at most maxLevel (at least 1).
    static int CalcMonsterLevel(const MonsterRarityMasterInfo& rarityMast, int totalExp, int maxLevel);
    // Half the master's cost, rounded up.
    static int CalcMinMonsterCostByBuddyExp(const MonsterMasterInfo& monsterMast);
    static int CalcMaxMonsterCostDownCountByBuddyExp(const MonsterMasterInfo& monsterMast);
    static int CalcMonsterBuddyExpForNextCostDown(int costDownCount,
                                                  const MonsterRarityMasterInfo& rarityMast);
    // Steps whose summed needs buddyExp has reached; -1 when the master data would never stop
    // counting (needs of zero or less from some step on).
    static int CalcMonsterCostDownCountWithBuddyExp(int buddyExp, const MonsterRarityMasterInfo& rarityMast);
    static int CalcMonsterTotalBuddyExpWithCostDownCount(int costDownCount,
                                                         const MonsterRarityMasterInfo& rarityMast);
    static int CalcMaxActiveSkillSlotNum(const MonsterRarityMasterInfo& rarityMast);
    static int CalcLimitOverActiveSkillNum(const MonsterRarityMasterInfo& rarityMast);
    static int CalcMaxPassiveSkillSlotNum(const MonsterRarityMasterInfo& rarityMast);
    static int CalcLimitOverPassiveSkillNum(const MonsterRarityMasterInfo& rarityMast);
    // The variety of a random liked feed of the category (one draw); none when the masters hold no
    // liked feed with a buddy-experience effect for it.
    static std::optional<int> GetRandomFavoriteFeedVarietyID(eMonsterCategory monsterCategory);
    // Cost-down steps counted beyond this many mean broken master data.
    static constexpr int CostDownCountLimit = 10000;

    // --- Composition ---
    static constexpr float CompositionExpCategoryBonus = 1.5f;
    static constexpr int CompositionPriceBase = 100;
    // Empty feed entries are skipped.
    static int CalcMonsterCompositionExp(const PlayerMonsterInfo& baseMonsterInfo,
                                         const RecordList<PlayerMonsterInfo>& feedMonsterInfoList);
    static int CalcMonsterCompositionLimitOverCount(const PlayerMonsterInfo& baseMonsterInfo,
                                                    const RecordList<PlayerMonsterInfo>& feedMonsterInfoList);
    static int CalcMonsterCompositionPrice(const PlayerMonsterInfo& baseMonsterInfo,
                                           const MonsterRarityMasterInfo& baseMonsterRarityMast,
                                           const RecordList<PlayerMonsterInfo>& feedMonsterInfoList);
    static MasterRef<MonsterCompositionResultMasterInfo> GetMonsterCompositionResultMasterInfo(
        eMonsterCompositionResultType resultType);
    // 0 when the result has no row.
    static float GetMonsterCompositionExpRate(eMonsterCompositionResultType resultType);

    // --- Evolution and release ---
    static MasterRef<MonsterEvolutionMasterInfo> GetMonsterEvolutionMasterInfo(int monsterEvolutionID);
    // The branches whose result is not held back by a running event, at the current game time.
    static std::vector<MasterRef<MonsterEvolutionMasterInfo>>
    GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(int beforeMonsterID);
    static std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>>
    GetMonsterEvolutionMaterialMasterInfoList(int monsterEvolutionID);
    static int CalcMonsterEvolveBonusGold(const PlayerMonsterInfo& monsterInfo);
    static int CalcMonsterEvolveBonusRing(const PlayerMonsterInfo& monsterInfo);
    // Per monster the rarity row's sellPrice (sellRing); summed over a list.
    static int CalcMonsterSellPrice(const PlayerMonsterInfo& monsterInfo);
    static int CalcMonsterSellPrice(const RecordList<PlayerMonsterInfo>& monsterInfoList);
    static int CalcMonsterSellRing(const PlayerMonsterInfo& monsterInfo);
    static int CalcMonsterSellRing(const RecordList<PlayerMonsterInfo>& monsterInfoList);

    // The attached master, else the one of monsterID.
    static MasterRef<MonsterMasterInfo> MasterOf(const PlayerMonsterInfo& monsterInfo);
    // The rarity row of the monster's master.
    static MasterRef<MonsterRarityMasterInfo> RarityOf(const PlayerMonsterInfo& monsterInfo);

    // --- Texts ---
    static std::string GetMonsterCategoryText(eMonsterCategory monsterCategory);
    static std::string GetMonsterRarityText(eMonsterRarity rarity);
    static std::string GetMonsterTechniqueCategoryText(eMonsterTechniqueCategory techniqueCategory);
    static std::string GetMonsterFeedPreferenceText(eMonsterFeedPreference preference);
    // Empty for the targets picked by hand (Enemy, Member) when ignoreSingleSelectable.
    static std::string GetActiveSkillTargetText(eActiveSkillTarget targetType, bool ignoreSingleSelectable);
    // The move power's band: 90 and above ultra high, 75 high, 60 usual, 45 low, below that ultra low.
    static std::string GetMonsterMove(int movepower);

    // The skill's growth over addLevel levels in its growth text; empty for a skill that does not
    // grow.
    static std::string CreateActiveSkillGrowthValueText(const ActiveSkillMasterInfo& skillMast, int addLevel);
    // Lines of that growth text; 0 for a skill that does not grow.
    static int ActiveSkillLine(const ActiveSkillMasterInfo& skillMast);
    // One line per growing effect, joined by line feeds. An effect whose growth rows all give
    // nothing has no value to show and no line.
    static std::string CreatePassiveSkillGrowthValueText(const PassiveSkillMasterInfo& skillMast);
};
