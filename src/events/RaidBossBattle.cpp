/*
 * Runs one raid boss sortie as a mode machine stepped every frame. StartBattle builds the battle
 * and both parties; the modes then go from Battle to Result or TimeOver and on to End. During
 * Battle, LateUpdate looks for turn ends, pauses the battle and reports the damage, and the reply
 * resumes the battle, ends it or first shows a banner. m_RaidBossHP holds the boss HP without
 * buffs that both sides last agreed on, and each turn's damage is measured from it. m_SubMode is
 * shared by Result and TimeOver, each with its own enum.
 */
#include "events/RaidBossBattle.h"

#include <algorithm>

#include "battle/engine/BattleTestData.h"
#include "battle/scene/BattleMgr.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleResultController.h"
#include "events/RaidBossBattleTimeOverController.h"
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossSortieFriendListView.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/NetworkMgr.h"
#include "quest/runtime/QuestDataManager.h"

using eActID = ActModeBase::eActID;

namespace {

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// Gives null when there is no player or no supporter; callers take that as fighting without one.
std::shared_ptr<PlayerMonsterInfo> SupporterMonster() {
    auto player = Player();
    auto supporter = player ? player->supporterInfo() : nullptr;
    return supporter ? supporter->monsterInfo : nullptr;
}

// Copies a template under the parent and returns its T component. A copy that lacks T is destroyed
// again, so nothing unusable stays in the scene. Null means there is no view, and callers must
// then go on without waiting for one.
template <class T>
T* MakeFromTemplate(const std::string& pref, engine::Transform* parent) {
    if (pref.empty()) return nullptr;
    engine::GameObject* go = engine::Template::Instantiate(pref, parent, false);
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    engine::Object::Destroy(go);
    return nullptr;
}

}  // namespace

void RaidBossBattle::StartBattle(int eventID, int raidBossMonsterID, int level, int maxHP, int damage,
                                 int questID, bool rescueEnabled) {
    isRescueEnabled = rescueEnabled;
    m_Result = ReportRaidBossBattleProgressTransaction::Response();
    SetMapData(questID);
    // The old manager goes at once, so it does not exist beside the one created next.
    if (engine::GameObject* old = m_BattleMgrObject.Get()) engine::Object::DestroyImmediate(old);
    engine::GameObject* mgr =
        m_BattleMgrPref.empty() ? nullptr : engine::Template::Instantiate(m_BattleMgrPref, transform());
    if (!mgr) {
        mgr = engine::GameObject::Create("BattleMgr", transform());
        mgr->AddComponent<BattleMgr>();
    }
    m_BattleMgrObject = mgr;
    BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    info->InitPlayerPartyData();
    info->InitBattleMissionData();
    // Must be fetched before CreateMonsterData, which hands the parties to m_BattleMain and skips
    // that step when it is null.
    m_BattleMain = BattleMgr::GetBattleMain();
    // Forgets the mode of an earlier battle; a TurnEnd left over here would hide the first turn
    // end from the comparison in LateExecBattleActMode.
    m_PrevBattleMainMode = BattleMain::eMode(0);
    CreateMonsterData(raidBossMonsterID, level, maxHP, damage);
    BattleMgr::SetItemEnabled(false);
    BattleMgr::SetContinueEnabled(false);
    BattleMgr::SetEnemyDamageRate(CalcEnemyDamageRate(eventID, raidBossMonsterID));
    // The plain capture of this is enough because m_ActMode is a member and goes away together
    // with the component.
    m_ActMode = ActMode<eMode>([this](eMode mode, eActID act) { ExecActMode(mode, act); });
    m_ActMode.Init(eMode::Battle);
    // Until this is set, Update and LateUpdate do nothing and IsEnd stays false, whatever the mode
    // machine holds.
    m_Started = true;
}

bool RaidBossBattle::IsWin() const {
    return BattleMgr::IsWin();
}

void RaidBossBattle::SetMapData(int questID) {
    auto quest = QuestDataManager::Instance()->GetQuestMasterInfo(questID);
    // Map IDs lie one above the motif values, so a motif with value 3 selects map 4. An unknown
    // quest falls back to the Grass map.
    BattleMgr::SetMapID(static_cast<int>(quest ? quest->questMotifID : eQuestMotifID::Grass) + 1);
    BattleMgr::SetMapOptionID(-1);
}

void RaidBossBattle::CreateMonsterData(int raidBossMonsterID, int level, int maxHP, int damage) {
    std::vector<std::unique_ptr<BattleMonsterInfo>> players(BattleMgrInfo::kSlotNum);
    std::vector<std::unique_ptr<BattleMonsterInfo>> enemies(BattleMgrInfo::kSlotNum);
    CreatePlayerParty(players);
    CreateEnemyParty(enemies, raidBossMonsterID, level, maxHP, damage);
    // Read after BattleStart and before the vectors are moved away below. This is the starting
    // point for the first turn's damage, or 0 when no boss could be made.
    m_RaidBossHP = enemies[0] ? enemies[0]->m_CurrentStatus.m_HP : 0;
    BattleMgr::GetBattleMgrInfo()->m_CreatedPartyID = 0;
    if (m_BattleMain) m_BattleMain->SetMonsterData(std::move(players), std::move(enemies));
}

void RaidBossBattle::CreatePlayerParty(std::vector<std::unique_ptr<BattleMonsterInfo>>& players) {
    auto player = Player();
    if (!player) return;
    size_t next = 0;
    // Empty party slots close up; the supporter always fights from the last slot.
    for (const auto& monster : player->GetPartyMonsterInfoList(-1)) {
        // The last slot is kept free for the supporter: with five slots, next stops at 4 and the
        // party fills 0 to 3 at most. The subtraction is unsigned, so the vector must not be
        // empty.
        if (!monster || next >= players.size() - 1) continue;
        auto unit = BattleTestData::CreateMonster(*monster);
        if (!unit) continue;
        unit->BattleStart();
        players[next++] = std::move(unit);
    }
    if (auto supporter = SupporterMonster())
        if (auto unit = BattleTestData::CreateMonster(*supporter)) {
            unit->BattleStart();
            players.back() = std::move(unit);
        }
}

// Fills only slot 0, the slot CreateMonsterData reads the boss HP from. If the boss cannot be
// made, the slots stay null.
void RaidBossBattle::CreateEnemyParty(std::vector<std::unique_ptr<BattleMonsterInfo>>& enemies,
                                      int raidBossMonsterID, int level, int maxHP, int damage) {
    auto boss = BattleTestData::CreateRaidBoss(raidBossMonsterID, level, maxHP, damage);
    if (!boss) return;
    boss->BattleStart();
    enemies[0] = std::move(boss);
}

// Bonuses are added to a base of 1, not multiplied. Party bonuses of 0.5 and 0.2 and a supporter
// bonus of 0.3 give 2.0. The same monster in two places counts twice.
float RaidBossBattle::CalcEnemyDamageRate(int eventID, int raidBossMonsterID) const {
    float rate = 1.0f;
    if (auto player = Player())
        for (const auto& monster : player->GetPartyMonsterInfoList(-1))
            rate += GetPlayerMonsterEnemyDamageBonusRate(eventID, raidBossMonsterID, monster.get());
    rate += GetPlayerMonsterEnemyDamageBonusRate(eventID, raidBossMonsterID, SupporterMonster().get());
    return rate;
}

float RaidBossBattle::GetPlayerMonsterEnemyDamageBonusRate(int eventID, int raidBossMonsterID,
                                                           const PlayerMonsterInfo* p_monster) {
    // An empty slot or a monster without a bonus entry adds 0, which leaves the sum in
    // CalcEnemyDamageRate unchanged.
    if (!p_monster) return 0.0f;
    auto bonus =
        RaidBossLogic::GetRaidBossBattleBonusMasterInfo(eventID, raidBossMonsterID, p_monster->monsterID);
    return bonus ? bonus->damageRate : 0.0f;
}

// The boss was handed over as enemies[0] but is found here as unit kRaidBossUnit in the battle's
// own buffer, so the two indices must not be mixed. The pointer is not owned and is null while
// there is no battle.
BattleMonsterInfo* RaidBossBattle::Battle_GetRaidBossMonsterInfo() const {
    BattleMain* main = BattleMgr::GetBattleMain();
    return main ? main->Rules().m_MonsterInfoBuf[kRaidBossUnit] : nullptr;
}

// Converts the boss's current HP from its present max HP buff rate to a rate of 0, which makes it
// comparable with m_RaidBossHP. The work is done on local copies, so the unit itself keeps its
// values.
int RaidBossBattle::Battle_CalcRaidBossHPWithoutBuff() const {
    const BattleMonsterInfo* boss = Battle_GetRaidBossMonsterInfo();
    if (!boss) return 0;
    int hp = boss->m_CurrentStatus.m_HP;
    int hpMax = boss->m_CurrentStatus.m_HPMax;
    int rate = boss->m_BuffMaxHPRate;
    BattleMonsterInfo::calcStatusHP(hp, hpMax, rate, 0, boss->m_BaseStatus.m_HPMax);
    return hp;
}

// Goes the other way: the server's HP, which knows no buff, is converted to the boss's present
// buff rate and taken from the HP shown in battle. If the converted value is 700 and the unit has
// 850, the result is 150. It is negative when the server's HP is the higher one.
int RaidBossBattle::Battle_CalcRaidBossDamageWithBuff(int serverRaidBossHP) const {
    const BattleMonsterInfo* boss = Battle_GetRaidBossMonsterInfo();
    if (!boss) return 0;
    int hp = serverRaidBossHP;
    int hpMax = boss->m_BaseStatus.m_HPMax;
    int rate = 0;
    BattleMonsterInfo::calcStatusHP(hp, hpMax, rate, boss->m_BuffMaxHPRate, boss->m_BaseStatus.m_HPMax);
    return boss->m_CurrentStatus.m_HP - hp;
}

void RaidBossBattle::Update() {
    if (m_Started) m_ActMode.Exec();
}

void RaidBossBattle::LateUpdate() {
    if (m_Started && m_ActMode.GetMode() == eMode::Battle) LateExecBattleActMode();
}

void RaidBossBattle::ExecActMode(eMode mode, eActID act) {
    switch (mode) {
        case eMode::Battle:
            ExecBattleActMode(act);
            break;
        case eMode::Result:
            ExecResultActMode(act);
            break;
        case eMode::TimeOver:
            ExecTimeOverActMode(act);
            break;
        case eMode::End:
            break;
    }
}

void RaidBossBattle::ExecBattleActMode(eActID act) {
    if (act == eActID::Init) m_LateSubMode = eLateBattleActMode::Default;
    // Leaves the mode only once the battle manager reports the end. The last stored reply then
    // decides between the time-over effect and the result.
    if (act != eActID::Check || !BattleMgr::IsEnd()) return;
    m_ActMode.ChangeReq(m_Result.isEscaped ? eMode::TimeOver : eMode::Result);
}

// Acts on the change into TurnEnd, not on the mode itself. If the battle is in TurnEnd for two
// frames, leaves it and enters it again, only the first and the last of these entries report a
// turn.
void RaidBossBattle::LateExecBattleActMode() {
    if (m_LateSubMode != eLateBattleActMode::Default) return;
    BattleMain* main = BattleMgr::GetBattleMain();
    if (!main) return;
    const BattleMain::eMode mode = main->GetActMode();
    const bool turnEnd =
        mode == BattleMain::eMode::TurnEnd && m_PrevBattleMainMode != BattleMain::eMode::TurnEnd;
    // Stored before the report goes out. It stays at TurnEnd while the reply is awaited, so a
    // battle that resumes within the same TurnEnd does not report that turn again.
    m_PrevBattleMainMode = mode;
    if (turnEnd) Battle_OnTurnEnd();
}

void RaidBossBattle::Battle_OnTurnEnd() {
    // The debug scene plays on without pausing or reporting.
    if (GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::DebugRaidBossBattle) return;
    BattleMain* main = BattleMgr::GetBattleMain();
    if (!main) return;
    // Pause and WaitResponse must both come before the request. A reply within the call runs
    // Battle_Resume, and setting them afterwards would leave the battle paused for good.
    main->PauseActExec();
    m_LateSubMode = eLateBattleActMode::WaitResponse;
    // With m_RaidBossHP at 1000 and 850 HP left without buffs, the turn took 150. If the boss
    // gained HP, the difference would be negative and 0 is reported instead.
    const int damage = std::max(m_RaidBossHP - Battle_CalcRaidBossHPWithoutBuff(), 0);
    // The turn's own damage comes off first: a reply that arrives within the call (offline) must
    // compare the server's HP with what is left after it.
    m_RaidBossHP -= damage;
    RaidBossTransactionManager::Instance().ReportRaidBossBattleProgress(
        damage, main->IsLose(), BattleMgr::IsFinishWithSkillBoost(),
        std::make_shared<BattleMissionData>(BattleMgr::GetBattleMgrInfo()->m_MissionData),
        engine::IfAlive(this,
                        [](RaidBossBattle& s, const ReportRaidBossBattleProgressTransaction::Response& r) {
                            s.Battle_OnResponse(r);
                        }));
}

// Undoes both halves of the wait, the pause and WaitResponse, so that the next turn end is
// noticed. It also serves as the banner's closing callback.
void RaidBossBattle::Battle_Resume() {
    if (BattleMain* main = BattleMgr::GetBattleMain()) main->ResumeActExec();
    m_LateSubMode = eLateBattleActMode::Default;
}

void RaidBossBattle::Battle_OnResponse(const ReportRaidBossBattleProgressTransaction::Response& r) {
    // Kept whole, because later steps read it: isEscaped picks the next mode, and the result mode
    // uses the candidate names and rewards.
    m_Result = r;
    if (r.Error != eNetworkError::Success) {
        Battle_Resume();
        return;
    }
    // The battle is ended, not resumed. ExecBattleActMode then sees the end and changes to
    // TimeOver, and as WaitResponse stays set, no further turn is reported.
    if (r.isEscaped) {
        BattleMgr::SetBattleEnd(false);
        return;
    }
    // The device's own answer knows nothing of other players: its HP is no damage of theirs.
    if (NetworkMgr::GetServerType() == NetworkMgr::eServerType::Offline) {
        Battle_Resume();
        return;
    }
    // If 850 HP were expected and the server answers 700, others took 150 and, without a buff,
    // that is what the banner shows. An answer equal to m_RaidBossHP counts as no damage even if
    // converting the buff leaves a small difference.
    const int damage = Battle_CalcRaidBossDamageWithBuff(r.hp);
    const bool none = damage < 1 || r.hp == m_RaidBossHP;
    // The server's HP is taken over in either case, so the next turn is measured from it.
    m_RaidBossHP = r.hp;
    if (none) {
        Battle_Resume();
        return;
    }
    Battle_SetFriendDamage(damage);
    // The battle stays paused while the banner is up; its closing callback resumes it.
    Battle_ShowFriendDamageNews(damage, engine::IfAlive(this, &RaidBossBattle::Battle_Resume));
}

void RaidBossBattle::Battle_SetFriendDamage(int damage) {
    BattleMonsterInfo* boss = Battle_GetRaidBossMonsterInfo();
    if (!boss) return;
    // The damage is already on the buffed scale, so it comes straight off the current HP.
    boss->AddHP(-damage);
    if (BattleMain* main = BattleMgr::GetBattleMain()) main->PlayActionDisp_UpdateStatus(kRaidBossUnit);
}

engine::Transform* RaidBossBattle::TopCanvas() {
    engine::GameObject* canvas = BattleMgr::GetTopCanvasObject();
    return canvas ? canvas->transform() : transform();
}

// Without a banner, onHide runs at once; otherwise the paused battle would wait for a callback
// that never comes.
void RaidBossBattle::Battle_ShowFriendDamageNews(int damage, std::function<void()> onHide) {
    news = MakeFromTemplate<RaidBossBattleNewsController>(newsPref, TopCanvas());
    const std::string message =
        engine::Format(TextManager::GetText("RaidBossBattleFriendDamageNewsFormat"), damage);
    if (RaidBossBattleNewsController* n = news.Get())
        n->Show(message, std::move(onHide));
    else if (onHide)
        onHide();
}

// Init picks the path: rewards after a win, the rescue question after a loss with rescue enabled
// and candidates present, or else straight to End. Exec runs the reward wait, and Check leaves the
// mode once the sub-mode is End.
void RaidBossBattle::ExecResultActMode(eActID act) {
    switch (act) {
        case eActID::Init:
            if (IsWin()) {
                m_SubMode = static_cast<int>(eResultActMode::WaitReward);
                m_CntFlt00 = kResultMinFrames;
                Result_OpenResultView();
            } else if (isRescueEnabled && m_Result.candidateNameList &&
                       !m_Result.candidateNameList->empty()) {
                rescueDialog = MakeFromTemplate<RaidBossBattleRescueCandidateDialogController>(
                    rescueDialogPref, TopCanvas());
                if (RaidBossBattleRescueCandidateDialogController* d = rescueDialog.Get()) {
                    d->Init(*m_Result.candidateNameList,
                            engine::IfAlive(this, [](RaidBossBattle& s) { s.Result_RequestRescue(true); }),
                            engine::IfAlive(this, [](RaidBossBattle& s) { s.Result_RequestRescue(false); }));
                    d->Open(nullptr);
                    m_SubMode = static_cast<int>(eResultActMode::WaitRescueConfirm);
                } else {
                    // With no dialog nobody could answer, so the mode ends instead of waiting.
                    m_SubMode = static_cast<int>(eResultActMode::End);
                }
            } else {
                m_SubMode = static_cast<int>(eResultActMode::End);
            }
            break;
        case eActID::Exec:
            if (m_SubMode == static_cast<int>(eResultActMode::WaitReward)) {
                // Counts down by the time scale: the 30 frames last 30 steps at scale 1 and 15 at
                // scale 2.
                m_CntFlt00 -= BattleMgr::GetTimeScale();
                RaidBossBattleResultController* view = resultController.Get();
                // Both conditions must hold, the minimum time and a finished view. A missing view
                // counts as finished.
                if (m_CntFlt00 <= 0.0f && (!view || view->isFinished))
                    m_SubMode = static_cast<int>(eResultActMode::End);
            }
            break;
        case eActID::Check:
            if (m_SubMode == static_cast<int>(eResultActMode::End)) m_ActMode.ChangeReq(eMode::End);
            break;
        case eActID::Exit:
            break;
    }
}

void RaidBossBattle::Result_OpenResultView() {
    resultController = MakeFromTemplate<RaidBossBattleResultController>(resultPref, TopCanvas());
    if (RaidBossBattleResultController* view = resultController.Get())
        view->SetRewardInfo(m_Result.winPoint, m_Result.encounterRewardInfo, m_Result.winRewardInfo);
}

void RaidBossBattle::Result_RequestRescue(bool isRequestRescue) {
    // Takes one answer only: the first moves the sub-mode to WaitResponse, so a second press or a
    // late one is dropped.
    if (m_ActMode.GetMode() != eMode::Result ||
        m_SubMode != static_cast<int>(eResultActMode::WaitRescueConfirm))
        return;
    // Must precede the request; if the reply came within the call, this line would otherwise
    // overwrite the End it had set.
    m_SubMode = static_cast<int>(eResultActMode::WaitResponse);
    RaidBossTransactionManager::Instance().RequestRaidBossBattleRescue(
        isRequestRescue, engine::IfAlive(this, [](RaidBossBattle& s, const BaseResponse&) {
            s.Result_CloseRescueDialog(engine::IfAlive(
                &s, [](RaidBossBattle& me) { me.m_SubMode = static_cast<int>(eResultActMode::End); }));
        }));
}

// Destroys the dialog only after it has closed, then runs onClose. When the dialog is already
// gone, onClose runs at once, so the caller's next step is not lost.
void RaidBossBattle::Result_CloseRescueDialog(std::function<void()> onClose) {
    RaidBossBattleRescueCandidateDialogController* dialog = rescueDialog.Get();
    if (!dialog) {
        if (onClose) onClose();
        return;
    }
    dialog->Close(engine::IfAlive(this, [onClose = std::move(onClose)](RaidBossBattle& s) {
        if (RaidBossBattleRescueCandidateDialogController* d = s.rescueDialog.Get())
            engine::Object::Destroy(d->gameObject());
        s.rescueDialog = nullptr;
        if (onClose) onClose();
    }));
}

void RaidBossBattle::ExecTimeOverActMode(eActID act) {
    if (act == eActID::Init) {
        // Set before the effect starts, because a missing effect calls back immediately and its
        // End must not be overwritten.
        m_SubMode = static_cast<int>(eTimeOverActMode::WaitEffectEnd);
        TimeOver_ShowEffect(engine::IfAlive(
            this, [](RaidBossBattle& s) { s.m_SubMode = static_cast<int>(eTimeOverActMode::End); }));
    } else if (act == eActID::Check && m_SubMode == static_cast<int>(eTimeOverActMode::End)) {
        m_ActMode.ChangeReq(eMode::End);
    }
}

// Calls back at once if the effect cannot be created, so TimeOver still reaches End.
void RaidBossBattle::TimeOver_ShowEffect(std::function<void()> onEffectEnd) {
    timeOverController = MakeFromTemplate<RaidBossBattleTimeOverController>(timeOverPref, TopCanvas());
    if (RaidBossBattleTimeOverController* t = timeOverController.Get())
        t->Show(std::move(onEffectEnd));
    else if (onEffectEnd)
        onEffectEnd();
}
