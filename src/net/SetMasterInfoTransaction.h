/*
 * Declares a request made of 74 typed master lists, and a Start that leaves it unread: it builds a
 * default response and calls the delegate straight away. Nothing is queued and no state is kept,
 * so there is no load ID to poll and calls may come in any order. The lists are declared and then
 * named again in FIELDS in the same order, and a new master type has to be added in both places.
 */
#pragma once

#include <functional>

#include "battle/engine/BattleMasterInfo.h"
#include "data/ActiveSkillMasterInfo.h"
#include "data/FeedMasterInfo.h"
#include "data/ItemMasterInfo.h"
#include "data/MasterList.h"
#include "data/MonsterBuffMasterInfo.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/MonsterMasterInfo.h"
#include "data/MonsterModelMasterInfo.h"
#include "data/MonsterMoveMasterInfo.h"
#include "data/MonsterPersonalityMasterInfo.h"
#include "data/MonsterPreferenceMasterInfo.h"
#include "data/MonsterRarityMasterInfo.h"
#include "data/OthersItemMasterInfo.h"
#include "data/PassiveSkillMasterInfo.h"
#include "data/PlayerRankMasterInfo.h"
#include "engine/data/Fields.h"
#include "events/ArenaMasterInfo.h"
#include "events/ArenaPlayerInfo.h"
#include "events/RaidBossMasterInfo.h"
#include "farm/FarmMasterInfo.h"
#include "farm/ManureMasterInfo.h"
#include "net/BaseResponse.h"
#include "quest/runtime/AreaMasterInfo.h"
#include "quest/runtime/QuestMasterInfo.h"
#include "social/EventMasterInfo.h"
#include "summon/SummonMasterInfo.h"
#include "title/PlayerAvatarMasterInfo.h"
#include "ui/SoundMasterInfo.h"

// One list per master type, as a master-data upload would carry them. No feature sends it.
struct SetMasterInfoRequest {
    // Area, quest, world and unlock data are separate flat lists. The unlock conditions of areas
    // and of worlds have different element types, so one can't be assigned to the other by
    // mistake.
    MasterList<AreaMasterInfo> areaMasterInfoList;
    MasterList<AreaQuestMasterInfo> areaQuestMasterInfoList;
    MasterList<AreaUnlockConditionMasterInfo> areaUnlockConditionMasterInfoList;
    MasterList<AreaWorldMasterInfo> areaWorldMasterInfoList;
    MasterList<WorldUnlockConditionMasterInfo> worldUnlockConditionMasterInfoList;
    MasterList<ArenaMasterInfo> arenaMasterInfoList;
    MasterList<ArenaEventMasterInfo> arenaEventMasterInfoList;
    // This element type and the next one lack the word Master that the other element types here
    // carry, which matters when searching for them by name.
    MasterList<ArenaEventOpponentInfo> arenaEventOpponentInfoList;
    MasterList<ArenaEventOpponentMonsterInfo> arenaEventOpponentMonsterInfoList;
    MasterList<BattleEffectMasterInfo> battleEffectMasterInfoList;
    MasterList<EnemyMasterInfo> enemyMasterInfoList;
    MasterList<EnemyPartyMasterInfo> enemyPartyMasterInfoList;
    // Reward groups and rewards are lists of their own beside the parties, so filling the party
    // list alone leaves these two empty.
    MasterList<EnemyPartyRewardGroupMasterInfo> enemyPartyRewardGroupMasterInfoList;
    MasterList<EnemyPartyRewardMasterInfo> enemyPartyRewardMasterInfoList;
    MasterList<FarmMasterInfo> farmMasterInfoList;
    MasterList<FarmRankMasterInfo> farmRankMasterInfoList;
    MasterList<FarmSizeMasterInfo> farmSizeMasterInfoList;
    MasterList<FeedEffectMasterInfo> feedEffectMasterInfoList;
    MasterList<FeedMasterInfo> feedMasterInfoList;
    MasterList<ItemMasterInfo> itemMasterInfoList;
    MasterList<ManureMasterInfo> manureMasterInfoList;
    MasterList<ManureRankMasterInfo> manureRankMasterInfoList;
    MasterList<OthersItemEffectMasterInfo> othersItemEffectMasterInfoList;
    MasterList<OthersItemMasterInfo> othersItemMasterInfoList;
    // Active skills are split into effect, growth and main lists. Passive skills repeat the same
    // split further down with types of their own, so the two families can't be mixed.
    MasterList<ActiveSkillEffectMasterInfo> activeSkillEffectMasterInfoList;
    MasterList<ActiveSkillGrowthMasterInfo> activeSkillGrowthMasterInfoList;
    MasterList<ActiveSkillMasterInfo> activeSkillMasterInfoList;
    MasterList<MonsterBuffMasterInfo> monsterBuffMasterInfoList;
    MasterList<MonsterCategoryPreferenceMasterInfo> monsterCategoryPreferenceMasterInfoList;
    // Shares its element type with monsterEvolutionViewMasterInfoList below, so the compiler
    // accepts either list in place of the other and the member name is the only distinction.
    MasterList<MonsterDescriptionViewMasterInfo> monsterDescriptionViewMasterInfoList;
    MasterList<MonsterEvolutionMasterInfo> monsterEvolutionMasterInfoList;
    MasterList<MonsterEvolutionMaterialMasterInfo> monsterEvolutionMaterialMasterInfoList;
    // The element type is the description view type, not one named after evolution; the list was
    // given a separate member so that both sets can be carried at once.
    MasterList<MonsterDescriptionViewMasterInfo> monsterEvolutionViewMasterInfoList;
    // Preferences come in two lists, this one for feeds and
    // monsterCategoryPreferenceMasterInfoList above for categories, each with its own element
    // type.
    MasterList<MonsterFeedPreferenceMasterInfo> monsterFeedPreferenceMasterInfoList;
    MasterList<MonsterMasterInfo> monsterMasterInfoList;
    MasterList<MonsterModelMasterInfo> monsterModelMasterInfoList;
    MasterList<MonsterMoveCostMasterInfo> monsterMoveCostMasterInfoList;
    MasterList<MonsterPersonalityMasterInfo> monsterPersonalityMasterInfoList;
    MasterList<MonsterRarityMasterInfo> monsterRarityMasterInfoList;
    MasterList<PassiveSkillEffectMasterInfo> passiveSkillEffectMasterInfoList;
    MasterList<PassiveSkillGrowthMasterInfo> passiveSkillGrowthMasterInfoList;
    MasterList<PassiveSkillMasterInfo> passiveSkillMasterInfoList;
    // Avatar data is divided by eye colour, hair colour, part and skin colour, with a distinct
    // type for each, so a mix-up between these four fails to compile.
    MasterList<PlayerAvatarEyeColorMasterInfo> playerAvatarEyeColorMasterInfoList;
    MasterList<PlayerAvatarHairColorMasterInfo> playerAvatarHairColorMasterInfoList;
    MasterList<PlayerAvatarPartMasterInfo> playerAvatarPartMasterInfoList;
    MasterList<PlayerAvatarSkinColorMasterInfo> playerAvatarSkinColorMasterInfoList;
    MasterList<PlayerRankMasterInfo> playerRankMasterInfoList;
    // Uses the general QuestRewardMasterInfo type, as does questFriendRewardMasterInfoList. The
    // type does not say which kind of reward a list holds, so code that fills them has to choose
    // by member name.
    MasterList<QuestRewardMasterInfo> questAchievementRewardMasterInfoList;
    MasterList<QuestCharaMasterInfo> questCharaMasterInfoList;
    MasterList<QuestEventBattleMasterInfo> questEventBattleMasterInfoList;
    // Copying the achievement rewards here would compile, because both lists have the same type.
    MasterList<QuestRewardMasterInfo> questFriendRewardMasterInfoList;
    MasterList<QuestMasterInfo> questMasterInfoList;
    MasterList<QuestScriptMasterInfo> questScriptMasterInfoList;
    MasterList<QuestMotifMasterInfo> questMotifMasterInfoList;
    MasterList<QuestRandomBattleMasterInfo> questRandomBattleMasterInfoList;
    MasterList<QuestRandomRewardMasterInfo> questRandomRewardMasterInfoList;
    MasterList<QuestSymbolBattleMasterInfo> questSymbolBattleMasterInfoList;
    // Treasures, reward groups and rewards follow the same three-list layout as the enemy parties
    // above.
    MasterList<QuestTreasureMasterInfo> questTreasureMasterInfoList;
    MasterList<QuestTreasureRewardGroupMasterInfo> questTreasureRewardGroupMasterInfoList;
    MasterList<QuestTreasureRewardMasterInfo> questTreasureRewardMasterInfoList;
    MasterList<QuestUnlockConditionMasterInfo> questUnlockConditionMasterInfoList;
    MasterList<SoundBGMMasterInfo> soundBGMMasterInfoList;
    MasterList<SoundSEMasterInfo> soundSEMasterInfoList;
    MasterList<SummonMasterInfo> summonMasterInfoList;
    // Pick-up prizes have their own list and type, apart from the general prizes in the next
    // member.
    MasterList<SummonPickUpPrizeMasterInfo> summonPickUpPrizeMasterInfoList;
    MasterList<SummonPrizeMasterInfo> summonPrizeMasterInfoList;
    MasterList<SummonShopUnlockConditionMasterInfo> summonShopUnlockConditionMasterInfoList;
    MasterList<EventMasterInfo> eventMasterInfoList;
    // The raid boss lists close the struct, and their names close FIELDS as well.
    MasterList<RaidBossMasterInfo> raidBossMasterInfoList;
    MasterList<RaidBossEncounterRewardMasterInfo> raidBossEncounterRewardMasterInfoList;
    MasterList<RaidBossWinRewardMasterInfo> raidBossWinRewardMasterInfoList;
    MasterList<RaidBossBattleBonusMasterInfo> raidBossBattleBonusMasterInfoList;
    MasterList<RaidBossMonsterMasterInfo> raidBossMonsterMasterInfoList;
    MasterList<RaidBossMonsterGrowthMasterInfo> raidBossMonsterGrowthMasterInfoList;

    // Names all 74 members again in declaration order. The compiler does not report a member that
    // is declared above but left out here, and keeping both orders equal makes such a gap easier
    // to spot.
    FIELDS(areaMasterInfoList, areaQuestMasterInfoList, areaUnlockConditionMasterInfoList,
           areaWorldMasterInfoList, worldUnlockConditionMasterInfoList, arenaMasterInfoList,
           arenaEventMasterInfoList, arenaEventOpponentInfoList, arenaEventOpponentMonsterInfoList,
           battleEffectMasterInfoList, enemyMasterInfoList, enemyPartyMasterInfoList,
           enemyPartyRewardGroupMasterInfoList, enemyPartyRewardMasterInfoList, farmMasterInfoList,
           farmRankMasterInfoList, farmSizeMasterInfoList, feedEffectMasterInfoList, feedMasterInfoList,
           itemMasterInfoList, manureMasterInfoList, manureRankMasterInfoList, othersItemEffectMasterInfoList,
           othersItemMasterInfoList, activeSkillEffectMasterInfoList, activeSkillGrowthMasterInfoList,
           activeSkillMasterInfoList, monsterBuffMasterInfoList, monsterCategoryPreferenceMasterInfoList,
           monsterDescriptionViewMasterInfoList, monsterEvolutionMasterInfoList,
           monsterEvolutionMaterialMasterInfoList, monsterEvolutionViewMasterInfoList,
           monsterFeedPreferenceMasterInfoList, monsterMasterInfoList, monsterModelMasterInfoList,
           monsterMoveCostMasterInfoList, monsterPersonalityMasterInfoList, monsterRarityMasterInfoList,
           passiveSkillEffectMasterInfoList, passiveSkillGrowthMasterInfoList, passiveSkillMasterInfoList,
           playerAvatarEyeColorMasterInfoList, playerAvatarHairColorMasterInfoList,
           playerAvatarPartMasterInfoList, playerAvatarSkinColorMasterInfoList, playerRankMasterInfoList,
           questAchievementRewardMasterInfoList, questCharaMasterInfoList, questEventBattleMasterInfoList,
           questFriendRewardMasterInfoList, questMasterInfoList, questScriptMasterInfoList,
           questMotifMasterInfoList, questRandomBattleMasterInfoList, questRandomRewardMasterInfoList,
           questSymbolBattleMasterInfoList, questTreasureMasterInfoList,
           questTreasureRewardGroupMasterInfoList, questTreasureRewardMasterInfoList,
           questUnlockConditionMasterInfoList, soundBGMMasterInfoList, soundSEMasterInfoList,
           summonMasterInfoList, summonPickUpPrizeMasterInfoList, summonPrizeMasterInfoList,
           summonShopUnlockConditionMasterInfoList, eventMasterInfoList, raidBossMasterInfoList,
           raidBossEncounterRewardMasterInfoList, raidBossWinRewardMasterInfoList,
           raidBossBattleBonusMasterInfoList, raidBossMonsterMasterInfoList,
           raidBossMonsterGrowthMasterInfoList)
};

// Adds no members to BaseResponse, but gives the delegate below a response type specific to this
// call.
struct SetMasterInfoResponse : BaseResponse {};
using SetMasterInfoResponseDelegate = std::function<void(const SetMasterInfoResponse&)>;

// On the device there is no master store to upload to: the request is accepted and ignored.
class SetMasterInfoTransaction {
public:
    // The request parameter is unnamed because it is not read, so an empty request and a full one
    // give the same result. The delegate runs inside Start, before it returns: a caller must
    // finish its own setup first and must not hold a non-recursive lock that the delegate also
    // takes.
    static void Start(const SetMasterInfoRequest& /*request*/,
                      const SetMasterInfoResponseDelegate& responseDelegate) {
        // Calling an empty std::function throws std::bad_function_call, so a caller that wants no
        // answer may pass an empty one. The response is a temporary that ends with this statement;
        // a delegate that needs it later has to copy it.
        if (responseDelegate) responseDelegate(SetMasterInfoResponse{});
    }
};
