/*
 * Carries one quest battle from set-up to the saved outcome. StartBattle fills the shared
 * BattleMgrInfo, makes sure a stage exists, creates the manager, hands the units to BattleMain and
 * then starts the mode machine that Update drives from Battle through Result to End. On entering
 * Result, a win first adds experience to the party and opens the result screen; then, won or not,
 * HP, AP, boost points and used items go back to the player's data, which is saved. Party order
 * ties it together: member k is battle slot k, and the supporter has a slot of its own.
 */
#include "quest/runtime/QuestBattle.h"

#include <algorithm>
#include <memory>
#include <set>

#include "battle/engine/BattleLogic.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleTestData.h"
#include "battle/engine/PassiveSkillEffectData.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleResultController.h"
#include "battle/scene/BattleScene.h"
#include "data/CommonLogic.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerLogic.h"
#include "data/PlayerTransactionManager.h"
#include "data/SkillEnums.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestRecordRules.h"
#include "quest/runtime/QuestTemporaryPlayerInfo.h"

using eActID = ActModeBase::eActID;

namespace {

// Takes a snapshot of the root objects in the loaded scenes, so that StartBattle can compare
// before and after and tell which roots the stage builder added. Without a running Application the
// set is empty.
std::set<engine::GameObject*> SceneRoots() {
    std::set<engine::GameObject*> roots;
    if (engine::Application* app = engine::Application::Current())
        app->Scenes().ForEachScene([&](engine::Scene& scene) {
            for (auto& root : scene.GetRootGameObjects()) roots.insert(root.get());
        });
    return roots;
}

// A root already marked for destruction does not count, so a stage on its way out is not mistaken
// for one the new battle can use.
bool HasSceneRoot(const char* name) {
    bool found = false;
    if (engine::Application* app = engine::Application::Current())
        app->Scenes().ForEachScene([&](engine::Scene& scene) {
            for (auto& root : scene.GetRootGameObjects())
                if (root->GetName() == name && !root->IsDestroyRequested()) found = true;
        });
    return found;
}

const std::shared_ptr<PlayerInfo>& Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// The occupied slots of the current party, in order: member k fought as player unit k.
std::vector<std::shared_ptr<PlayerMonsterInfo>> PartyMembers() {
    // Empty slots are dropped, not kept as gaps: a party of A, empty, B gives A index 0 and B
    // index 1. Set-up and both write-backs call this afresh, so the party must not be rearranged
    // while a battle runs, or results would land on the wrong member.
    std::vector<std::shared_ptr<PlayerMonsterInfo>> members;
    if (const auto& player = Player())
        for (const auto& m : player->GetPartyMonsterInfoList(-1))
            if (m) members.push_back(m);
    return members;
}

// Null when there is no player, no supporter or no monster on the supporter; callers then leave
// the supporter's slot alone.
std::shared_ptr<PlayerMonsterInfo> SupporterMonster() {
    const auto& player = Player();
    if (!player) return nullptr;
    auto supporter = player->supporterInfo();
    return supporter ? supporter->monsterInfo : nullptr;
}

}  // namespace

// The stage objects are scene roots, not children of this host, so they would stay behind if they
// were not removed here.
void QuestBattle::OnDestroy() {
    RemoveStage();
}

// A root may have been destroyed elsewhere in the meantime, hence the check. Clearing the list
// makes a second call do nothing.
void QuestBattle::RemoveStage() {
    for (auto& root : m_StageRoots)
        if (root) engine::Object::Destroy(root.Get());
    m_StageRoots.clear();
}

// The order matters: ids and map are set first, the stage stands before the manager is created,
// and units and items follow because they go through the manager's BattleMain. The mode machine
// starts last, once there is a battle to watch.
void QuestBattle::StartBattle(int enemy_party_id, int enemy_party_reward_id,
                              int skillboost_finish_battle_count) {
    BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    info->m_SkillBoostFinishBattleCount = skillboost_finish_battle_count;
    info->m_EnemyPartyID = enemy_party_id;
    info->m_EnemyPartyRewardID = enemy_party_reward_id;

    const eQuestMotifID motif = GlobalMgr::GetMotifID();
    // Map ids start one above the motif values, so motif 0 uses map 1.
    BattleMgr::SetMapID(static_cast<int>(motif) + 1);
    const auto& player = Player();
    // The player's world picks the map option in the arena alone; other motifs, or a missing
    // player, get -1.
    BattleMgr::SetMapOptionID(motif == eQuestMotifID::Arena && player ? player->worldID : -1);

    // The battle draws on its own stage roots, which the manager looks up by name when it wakes.
    if (!HasSceneRoot("3D")) {
        // Only roots that appear during BuildStage are recorded. A stage that was there beforehand
        // is used but not recorded, so this host does not tear it down.
        const auto before = SceneRoots();
        BattleScene::BuildStage();
        for (engine::GameObject* root : SceneRoots())
            if (!before.count(root)) m_StageRoots.emplace_back(root);
    }
    engine::GameObject* mgr = nullptr;
    // A bare object with a BattleMgr component stands in both when no template is named and when
    // the named one cannot be instantiated.
    if (!m_BattleMgrPref.empty()) mgr = engine::Template::Instantiate(m_BattleMgrPref, transform());
    if (!mgr) {
        mgr = engine::GameObject::Create("BattleMgr", transform());
        mgr->AddComponent<BattleMgr>();
    }
    m_BattleMgrObj = mgr;

    BuildUnits(enemy_party_id);
    info->m_CreatedPartyID = enemy_party_id;

    BattleMgr::SetItemEnabled(true);
    // Loads the battle's item entries with the quantities the quest currently holds. What gets
    // used is taken off that stock afterwards, in Result_UpdatePlayerInfo.
    if (BattleMain* main = BattleMgr::GetBattleMain())
        for (int i = 0; i < main->GetBattleItemDataCount(); ++i)
            if (const BattleItemData* item = main->GetBattleItemData(i); item && item->m_ItemMast)
                main->SetItemData(i, QuestTemporaryPlayerInfo::GetItemNum(item->m_ItemMast->itemID));
    BattleMgr::SetContinueEnabled(true);

    // The callback captures this host by pointer, so the mode machine must not be run after the
    // host is gone.
    m_ActMode = ActMode<eMode>([this](eMode mode, eActID act) { ActExec(mode, act); });
    m_ActMode.Init(eMode::Battle);
    // Until this is set, Update does nothing and IsEnd reports false.
    m_ModeStarted = true;
}

// Creates both sides as slot arrays of fixed size in which a null entry means an empty slot, then
// passes their ownership to BattleMain. Without a BattleMain the units are simply released.
void QuestBattle::BuildUnits(int enemy_party_id) {
    std::vector<std::unique_ptr<BattleMonsterInfo>> players(BattleMgrInfo::kSlotNum);
    size_t next = 0;
    for (const auto& member : PartyMembers()) {
        // Party members fill slots 0 to 3; slot 4 is kept for the supporter, so a fifth member is
        // left out.
        if (next >= static_cast<size_t>(kSupporterSlot)) break;
        auto unit = BattleTestData::CreateMonster(*member);
        if (unit) unit->BattleStart();
        // The slot is used up even when no unit could be created. That keeps member k on slot k,
        // which the write-back relies on.
        players[next++] = std::move(unit);
    }
    if (auto supporter = SupporterMonster())
        if (auto unit = BattleTestData::CreateMonster(*supporter)) {
            unit->BattleStart();
            players[kSupporterSlot] = std::move(unit);
        }

    std::vector<std::unique_ptr<BattleMonsterInfo>> enemies(BattleMgrInfo::kSlotNum);
    // An unknown party id leaves the enemy slots null, and entries beyond the slot count are
    // ignored.
    if (auto party = BattleLogic::GetEnemyPartyMasterInfo(enemy_party_id)) {
        const BattlePartyInfo partyInfo = BattleRules::CreateBattlePartyInfo(*party);
        size_t k = 0;
        for (const auto& entry : partyInfo.m_MonsterList) {
            if (k >= enemies.size()) break;
            auto unit = BattleTestData::CreateEnemy(entry.m_MonsterID);
            if (unit) unit->BattleStart();
            enemies[k++] = std::move(unit);
        }
    }
    if (BattleMain* main = BattleMgr::GetBattleMain())
        main->SetMonsterData(std::move(players), std::move(enemies));
}

// The flag check comes first so that the mode is not read before StartBattle has initialised it.
bool QuestBattle::IsEnd() const {
    return m_ModeStarted && m_ActMode.GetMode() == eMode::End;
}
bool QuestBattle::IsWin() const {
    return BattleMgr::IsWin();
}
bool QuestBattle::IsFinishWithSkillBoost() const {
    return BattleMgr::IsFinishWithSkillBoost();
}

void QuestBattle::Update() {
    if (m_ModeStarted) m_ActMode.Exec();
}

// Handles the mode steps: Init on entering a mode, Check to decide on leaving it, Exec for the
// running work. In Result, m_SubMode 0 means waiting on the result screen and 1 means ready for
// End.
void QuestBattle::ActExec(eMode mode, eActID act) {
    switch (mode) {
        case eMode::Battle:
            if (act == eActID::Check && BattleMgr::IsEnd()) m_ActMode.ChangeReq(eMode::Result);
            break;
        case eMode::Result:
            if (act == eActID::Init) {
                if (BattleMgr::IsWin()) {
                    m_SubMode = 0;
                    m_CntFlt00 = kResultMinFrames;
                    // Rewards come first: the screen is opened with the filled resultInfo, and the
                    // save in Result_UpdatePlayerInfo has to include the new experience.
                    Result_CalcReward();
                    Result_OpenResultView();
                } else {
                    // Without a win there is no screen to wait for, so the next Check moves on to
                    // End.
                    m_SubMode = 1;
                }
                Result_UpdatePlayerInfo();
            } else if (act == eActID::Check) {
                if (m_SubMode == 1) m_ActMode.ChangeReq(eMode::End);
            } else if (act == eActID::Exec && m_SubMode == 0) {
                // Counts down by time scale rather than by one: the 30 frames last 30 steps at
                // scale 1 and 15 at scale 2.
                m_CntFlt00 -= BattleMgr::GetTimeScale();
                // A screen that went away with its canvas cannot be waited for.
                const BattleResultController* screen = resultController.Get();
                if (m_CntFlt00 <= 0.0f && (!screen || screen->isFinished)) m_SubMode = 1;
            }
            break;
        case eMode::End:
            break;
    }
}

// Bonuses add up and do not multiply: effects of 20 and 30 give 100 + 20 + 30 = 150 percent.
int QuestBattle::CalcExpRate(const BattleMonsterInfoList& units, int slot) {
    if (slot < 0 || slot >= kSupporterSlot || !units[slot]) return 0;
    int rate = kBaseExpRate;
    for (const PassiveSkillEffectData* effect : units.GetEnabledBattleWinPassiveSkillEffectDataList(
             slot, static_cast<int>(eBattleWinPassiveSkillEffectType::ExpBonus)))
        rate += effect->expBonus();
    return rate;
}

int QuestBattle::CalcExpGain(int battleExp, int skillBoostExpBonus, int rate, float questMonsterExpRate) {
    return quest_record::CalcExpGain(battleExp, skillBoostExpBonus, rate, questMonsterExpRate);
}

// Starts from an empty result so that nothing from an earlier battle is shown. A reward id without
// a master row just leaves the reward list empty.
void QuestBattle::Result_CalcReward() {
    resultInfo = BattleResultInfo();
    if (auto reward =
            BattleLogic::GetEnemyPartyRewardMasterInfo(BattleMgr::GetBattleMgrInfo()->m_EnemyPartyRewardID))
        resultInfo.rewardInfoList.push_back(reward);
    Result_CalcReward_Exp();
}

// Adds the experience to the player's own monster records, copies the new values into the battle
// units, and keeps a before and after row per member for the result screen. Without a BattleMain
// or a player, no experience is given and no rows are made.
void QuestBattle::Result_CalcReward_Exp() {
    BattleMain* main = BattleMgr::GetBattleMain();
    const auto& player = Player();
    if (!main || !player) return;
    const BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    std::vector<MasterRef<EnemyMasterInfo>> enemies;
    if (auto party = BattleLogic::GetEnemyPartyMasterInfo(info->m_EnemyPartyID))
        enemies = BattleLogic::GetEnemyMasterInfoListOfParty(*party);

    // This battle counts towards the run of skill boost finishes: with 2 passed to StartBattle,
    // another such finish gives n = 3, while any other finish gives 0.
    const int n = BattleMgr::IsFinishWithSkillBoost() ? info->m_SkillBoostFinishBattleCount + 1 : 0;
    resultInfo.skillBoostExpBonus = BattleLogic::CalcBattleExpSkillBoostCountBonus(n);

    BattleMonsterInfoList& units = main->Rules().m_MonsterInfoBuf;
    const auto members = PartyMembers();
    for (size_t k = 0; k < members.size() && k < static_cast<size_t>(kSupporterSlot); ++k) {
        const int slot = static_cast<int>(k);
        BattleMonsterInfo* unit = units[slot];
        // A member whose unit could not be created gets neither experience nor a result row.
        if (!unit) continue;
        PlayerMonsterInfo& m = *members[k];
        const auto& master = m.monsterMaster();
        auto rarity = master ? MonsterDataManager::Instance()->GetMonsterRarityMasterInfo(master->rarity,
                                                                                          master->subRarity)
                             : MasterRef<MonsterRarityMasterInfo>();
        BattleMonsterResultInfo r;
        r.monsterMast = master;
        r.rarityMast = rarity;
        r.maxLevel = m.maxLevel;
        // This refers to the same status object that is overwritten further down, so the old
        // values must be copied into r before that happens.
        const BattleMonsterBodyStatus& before = unit->m_BaseStatus;
        r.beforeLevel = unit->m_Level;
        r.beforeExp = unit->m_Exp;
        r.beforeMaxHP = before.m_HPMax;
        r.beforeMaxAP = before.m_APMax;
        r.beforeAtk = before.m_Atk;
        r.beforeDef = before.m_Def;
        r.beforeSpd = before.m_Spd;
        r.beforeWis = before.m_Wis;
        r.beforeGut = before.m_Gut;

        // The base experience depends on the member's level before the gain, so it has to be
        // worked out before the record is updated.
        const int e = BattleLogic::CalcBattleExp(m.level, enemies);
        m.exp += CalcExpGain(e, resultInfo.skillBoostExpBonus, CalcExpRate(units, slot),
                             player->questMonsterExpRate);
        // Needs both master rows. If either is missing, the experience is still added but level
        // and stats are not recalculated here.
        if (master && rarity) PlayerLogic::UpdatePlayerMonsterInfo(m, *master, *rarity);

        // Brings the battle unit in line with the updated record, so the two agree on level,
        // experience and base stats.
        unit->m_Level = m.level;
        unit->m_Exp = m.exp;
        BattleMonsterBodyStatus& after = unit->m_BaseStatus;
        after.m_HPMax = m.maxHP;
        after.m_APMax = m.maxAP;
        after.m_Atk = m.atk;
        after.m_Def = m.def;
        after.m_Spd = m.spd;
        after.m_Wis = m.wis;
        after.m_Gut = m.gut;
        r.afterLevel = m.level;
        r.afterExp = m.exp;
        r.afterMaxHP = m.maxHP;
        r.afterMaxAP = m.maxAP;
        r.afterAtk = m.atk;
        r.afterDef = m.def;
        r.afterSpd = m.spd;
        r.afterWis = m.wis;
        r.afterGut = m.gut;
        resultInfo.monsterResultList.push_back(std::move(r));
    }
}

// Runs after wins and losses alike. It copies what the fight consumed back to the records,
// matching members to slots as BuildUnits did, and saves once at the end. Without a BattleMain it
// returns before copying or saving anything.
void QuestBattle::Result_UpdatePlayerInfo() {
    BattleMain* main = BattleMgr::GetBattleMain();
    if (!main) return;
    const BattleMonsterInfoList& units = main->Rules().m_MonsterInfoBuf;
    const auto members = PartyMembers();
    for (size_t k = 0; k < members.size() && k < static_cast<size_t>(kSupporterSlot); ++k)
        if (const BattleMonsterInfo* unit = units[static_cast<int>(k)]) {
            members[k]->hp = unit->m_CurrentStatus.m_HP;
            members[k]->ap = unit->m_CurrentStatus.m_AP;
            members[k]->skillBoostPoint = unit->m_SkillBoostPoint;
        }
    if (auto supporter = SupporterMonster())
        if (const BattleMonsterInfo* unit = units[kSupporterSlot]) {
            supporter->hp = unit->m_CurrentStatus.m_HP;
            supporter->ap = unit->m_CurrentStatus.m_AP;
            supporter->skillBoostPoint = unit->m_SkillBoostPoint;
        }
    // Entries without an item master or without any use are skipped; the rest reduce the quest's
    // stock by the number used.
    for (int i = 0; i < main->GetBattleItemDataCount(); ++i)
        if (const BattleItemData* item = main->GetBattleItemData(i);
            item && item->m_ItemMast && item->GetUseItemNum() > 0)
            QuestTemporaryPlayerInfo::UseItem(item->m_ItemMast->itemID, item->GetUseItemNum());
    PlayerTransactionManager::Instance().SavePlayerInfo();
}

// Expects resultInfo to be filled already. The screen hangs under the battle's top canvas, or
// under this host when there is none.
void QuestBattle::Result_OpenResultView() {
    engine::GameObject* canvas = BattleMgr::GetTopCanvasObject();
    engine::Transform* parent = canvas ? canvas->transform() : transform();
    BattleResultController* screen = nullptr;
    if (!m_ResultPref.empty())
        if (engine::GameObject* obj = engine::Template::Instantiate(m_ResultPref, parent))
            screen = obj->GetComponent<BattleResultController>();
    // Also reached when the template fails to load or its object has no BattleResultController, so
    // there is a screen to open in those cases too.
    if (!screen) screen = BattleResultController::Create(parent);
    resultController = screen;
    screen->Open(resultInfo);
}
