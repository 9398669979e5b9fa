// The battle director: the mode machine from loading to the result.
#include <algorithm>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMgrInfo.h"
#include "battle/engine/BattleUtil.h"
#include "battle/scene/BattleAttackStaging.h"
#include "battle/scene/BattleBG.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleContinueController.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "engine/core/IfAlive.h"
#include "frame/Debug.h"
#include "ui/AllSE.h"
#include "ui/SoundManager.h"

using eActID = ActModeBase::eActID;

BattleMain::BattleMain() : m_Staging(std::make_unique<BattleAttackStaging>(*this)) {
    // The host polls the running manager for how the battle ended.
    m_Rules.Context().onSkillBoostFinish = [](bool finish) { BattleMgr::SetSkillBoostFinishFlag(finish); };
}

// Defined here, where BattleAttackStaging is a complete type, because destroying the unique_ptr
// needs its destructor.
BattleMain::~BattleMain() = default;

void BattleMain::DemoMove_Init() {
    m_Staging->DemoMove_Init();
}

// Resets the selection, prepares the rules' data and starts the mode machine. The test monsters
// and items are created before the items are refilled and the living counted, so that both steps
// work on them.
void BattleMain::Start() {
    m_Rules.m_SelectMonsterIdx = 0;
    m_Rules.m_SelectSkillIdx = -1;
    m_SelectTargetIdx = 0;
    m_Rules.m_SelectItemFlag = false;
    m_SkillBoostFlag = false;
    m_TestModeFlag = BattleMgr::IsTestMode();
    if (m_TestModeFlag) {
        m_Rules.CreateTestMonsterData();
        m_Rules.CreateTestItemData();
    }
    m_Rules.RefillItems();
    m_Rules.UpdateAliveMonsterNum();
    // A list that was already filled is kept; the defaults only stand in for an empty one.
    if (m_doravazUzuroInfoList.empty()) m_doravazUzuroInfoList = DefaultDoravazUzuroInfoList();
    m_ActMode = ActMode<eMode>([this](eMode mode, eActID act) { ActExec(mode, act); });
    m_ActMode.Init(eMode::Init);
    m_IsActPause = false;
    // Set last, because Update skips the mode machine until this flag is true and m_ActMode is
    // ready only after Init.
    m_DirectorStarted = true;
}

void BattleMain::Update() {
    if (!m_DirectorStarted || m_IsActPause) return;
    m_ActMode.Exec();
}

// Counts in steps of the battle's time scale, not in seconds: at scale 2, a wait of 60 is over
// after 30 calls. The caller must zero m_CntFlt00 beforehand and call this once per frame, as each
// call advances the count.
bool BattleMain::WaitCountedFrames(float frames) {
    m_CntFlt00 += BattleMgr::GetTimeScale();
    return m_CntFlt00 >= frames;
}

// Sends each act of a mode to that mode's handler. In the handlers, Init sets the mode up, Exec
// advances it, mostly by steps kept in m_SubMode, and Check asks for the next mode when the steps
// are done. A turn passes from TurnStart through the warning and the commands to CalcAction,
// PlayAction and TurnEnd, which starts the next turn or goes to Result. Since m_SubMode is shared
// by the modes, its numbers mean something different in each, and a mode that uses it must set it
// in Init.
void BattleMain::ActExec(eMode mode, eActID act) {
    switch (mode) {
        case eMode::Init:
            return Mode_Init(act);
        case eMode::Start:
            return Mode_Start(act);
        case eMode::TurnStart:
            return Mode_TurnStart(act);
        case eMode::EnemySkillWarning:
            return Mode_EnemySkillWarning(act);
        case eMode::CommandSelect:
            return Mode_CommandSelect(act);
        case eMode::CommandConfirm:
            return Mode_CommandConfirm(act);
        case eMode::MonsterInfo:
            return Mode_MonsterInfo(act);
        case eMode::CalcAction:
            return Mode_CalcAction(act);
        case eMode::PlayAction:
            return Mode_PlayAction(act);
        case eMode::TurnEnd:
            return Mode_TurnEnd(act);
        case eMode::Result:
            return Mode_Result(act);
    }
}

// ---------------------------------------------------------------------------------------------

void BattleMain::InitUI() {
    const BattleMonsterInfo* boss = m_Rules.m_MonsterInfoBuf[BattleDefine::MONSTER_INFO_RAIDBOSS];
    // The raid boss slot can be empty, so the pointer is tested before the unit is asked.
    BattleUICommandSelect::SetEnemyPartyInfo(m_Rules.m_AliveEnemyNum, boss && boss->m_IsRaidBoss());
    for (int i = 0; i < kUnitNum; ++i) {
        if (const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i]) {
            BattleUICommandSelect::SetMonsterActive(i, true);
            BattleUICommandSelect::InitMonsterInfo(i, u);
        } else {
            BattleUICommandSelect::SetMonsterActive(i, false);
        }
    }
    // Comes after the loop, so the restored choices go to slots that have already been set up.
    RestoreSelectedCommands();
}

// Loads the battle behind a hidden scene. Step 0 creates the UI and models, step 1 waits for the
// models and background and sets the first motions, step 2 waits for those motions, and step 3
// lets Check show the scene. Each Exec handles one step at most, so a wait is simply an early
// return that is tried again on the next call.
void BattleMain::Mode_Init(eActID act) {
    switch (act) {
        case eActID::Init:
            BattleMgr::SetVisible(false);
            m_SubMode = 0;
            break;
        case eActID::Exec:
            if (m_SubMode == 0) {
                InitUI();
                InitMonsterModel();
                SetMonsterModelVisible(true, true);
                m_SubMode = 1;
            } else if (m_SubMode == 1) {
                bool loaded = true;
                // The loop doesn't stop at the first unloaded model, so each one that has failed
                // gets its fallback in the same pass. A successful fallback counts as loaded.
                for (const auto& mdl : m_MonsterMdlBuf)
                    if (mdl && !mdl->IsLoaded() && !mdl->FallBackIfLoadFailed()) loaded = false;
                if (!loaded) return;
                // A battle without a background isn't held up; only an existing one is waited for.
                if (BattleBG* bg = BattleMgr::GetBattleBG(); bg && !bg->IsLoaded()) return;
                for (int i = 0; i < kUnitNum; ++i)
                    if (const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i])
                        if (BattleMonsterMdl* mdl = GetMonsterMdl(i))
                            mdl->ChangeMotion(u->m_CurrentStatus.m_HP < 1 ? BattleMonsterMdl::eMtnID::Dead
                                                                          : BattleMonsterMdl::eMtnID::Idle,
                                              false);
                m_SubMode = 2;
            } else if (m_SubMode == 2) {
                for (const auto& mdl : m_MonsterMdlBuf)
                    if (mdl && !mdl->IsAnimationEnd()) return;
                m_SubMode = 3;
            }
            break;
        case eActID::Check:
            if (m_SubMode == 3) {
                // Shown only now, when the models have loaded and taken their first pose.
                BattleMgr::SetVisible(true);
                m_ActMode.ChangeReq(eMode::Start);
            }
            break;
        case eActID::Exit:
            break;
    }
}

void BattleMain::Mode_Start(eActID act) {
    switch (act) {
        case eActID::Init:
            m_Rules.BeginBattle();
            BattleUICommandSelect::SetMode_Start();
            BattleUICommandSelect::DispEncounterEffect();
            if (BattleCamera* cam = BattleMgr::GetBattleCamera()) cam->PlayStartAnimation();
            break;
        case eActID::Check: {
            BattleCamera* cam = BattleMgr::GetBattleCamera();
            // Without a camera there is no opening animation to wait for, and the first turn
            // starts at once.
            if (!cam || cam->IsStartAnimationEnd()) {
                if (cam) cam->StopStartAnimation();
                m_ActMode.ChangeReq(eMode::TurnStart);
            }
            break;
        }
        default:
            break;
    }
}

void BattleMain::Mode_TurnStart(eActID act) {
    switch (act) {
        case eActID::Init:
            // Raised before the units are told, so OnChangeTurn receives the number of the turn
            // now starting.
            ++m_Rules.m_TurnNum;
            for (int i = 0; i < kUnitNum; ++i)
                if (BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i]) u->OnChangeTurn(m_Rules.m_TurnNum);
            // The requested skills must be set before the next mode, which reads
            // m_RequestSkillIdxBuf to decide which bosses to warn about.
            m_Rules.TurnStart_InitRequestSkill();
            m_Rules.TurnStart_InitSelectedSkill();
            BattleMgr::GetBattleMgrInfo()->OnTurnStart();
            break;
        case eActID::Check:
            m_ActMode.ChangeReq(eMode::EnemySkillWarning);
            break;
        default:
            break;
    }
}

// Plays a warning for each boss about to use its costliest attack. Init collects the slots, then
// Exec alternates between starting a warning (step 0) and waiting for it (step 1). With two bosses
// that is start, wait, start, wait, end; step 2 lets Check move on to the commands.
void BattleMain::Mode_EnemySkillWarning(eActID act) {
    switch (act) {
        case eActID::Init: {
            m_WarningIdxList.clear();
            for (int s = kEnemyStart; s < kUnitNum; ++s) {
                const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[s];
                if (!u || !u->m_IsBoss()) continue;
                const BattleSkillInfo* req =
                    u->GetSkillInfo(m_Rules.m_RequestSkillIdxBuf[static_cast<size_t>(s)]);
                // A boss whose request is empty or is not an attack gives no warning.
                if (!req || req->m_ActionType() != eActiveSkillActionType::Attack) continue;
                int lo = 0, hi = 0;
                bool any = false;
                for (int k = 0; k < BattleMonsterInfo::kSkillNum; ++k) {
                    const BattleSkillInfo* sk = u->GetSkillInfo(k);
                    if (!sk || sk->m_ActionType() != eActiveSkillActionType::Attack) continue;
                    const int c = sk->m_Cost();
                    // The first attack found seeds both ends of the cost range, so the starting
                    // zeros never count as a cost.
                    lo = any ? std::min(lo, c) : c;
                    hi = any ? std::max(hi, c) : c;
                    any = true;
                }
                // The costs must differ for one attack to stand out. With attacks costing 20, 40
                // and 60, a request for 60 warns and one for 40 doesn't; if they all cost 30, none
                // does.
                if (any && lo != hi && req->m_Cost() == hi) m_WarningIdxList.push_back(s);
            }
            if (m_WarningIdxList.empty()) {
                // With nobody to warn about, Exec has nothing to do and Check leaves the mode
                // directly.
                m_SubMode = 2;
            } else {
                BattleUICommandSelect::SetMode_SkillWarning();
                m_SubMode = 0;
                m_Cnt00 = 0;
            }
            break;
        }
        case eActID::Exec:
            if (m_SubMode == 0) {
                if (m_Cnt00 < static_cast<int>(m_WarningIdxList.size())) {
                    // The counter moves on as the slot is read, so the return to step 0 takes the
                    // next boss or, past the last one, ends the warning.
                    const int slot = m_WarningIdxList[static_cast<size_t>(m_Cnt00++)];
                    m_Staging->DemoMove_Init();
                    m_Staging->DemoMove_WarningStart(slot);
                    m_SubMode = 1;
                } else {
                    m_Staging->DemoMove_WarningkEnd();
                    m_SubMode = 2;
                }
            } else if (m_SubMode == 1) {
                if (m_Staging->DemoMove_WarningkWait()) m_SubMode = 0;
            }
            break;
        case eActID::Check:
            if (m_SubMode == 2) {
                m_Staging->DemoMove_Init();
                m_ActMode.ChangeReq(eMode::CommandConfirm);
            }
            break;
        default:
            break;
    }
}

// Works out the turn's actions before any of them is shown. Init clears the previous turn's
// results, one Exec fills the list, and PlayAction follows once the command UI has closed.
void BattleMain::Mode_CalcAction(eActID act) {
    switch (act) {
        case eActID::Init:
            BattleUICommandSelect::SetMode_Battle();
            m_Rules.m_CalcActionIndex = 0;
            m_Rules.m_ActionResultList.clear();
            m_Rules.CalcAction_ClearPassiveSkillEffectRecord();
            m_Rules.CalcAction_SavePlayerMonsterSelectedSkillIndex();
            m_SubMode = 0;
            break;
        case eActID::Exec:
            // The step guards against a second calculation while Check is still waiting for the
            // UI.
            if (m_SubMode == 0) {
                m_Rules.CalcActionResult();
                m_SubMode = 1;
                for (const auto& a : m_Rules.m_ActionResultList) Debug::Log(a.ToString());
            }
            break;
        case eActID::Check:
            if (m_SubMode == 1 && BattleUICommandSelect::IsCommandUIClosed())
                m_ActMode.ChangeReq(eMode::PlayAction);
            break;
        default:
            break;
    }
}

void BattleMain::Mode_PlayAction(eActID act) {
    switch (act) {
        case eActID::Init:
            BattleUICommandSelect::SetMode_Battle();
            m_Staging->DemoMove_Init();
            m_SubMode = 0;
            m_Cnt00 = 0;
            m_CntFlt00 = 0.0f;
            m_PlayAction_ActionIndex = 0;
            m_PlayAction_MessageFlag = false;
            m_PlayAction_SkillBoostCount = 0;
            break;
        case eActID::Exec:
            PlayAction_Exec();
            break;
        case eActID::Check:
            // PlayAction_Exec runs on each Exec until m_SubMode reaches 8, the value that ends
            // this mode.
            if (m_SubMode == 8) m_ActMode.ChangeReq(eMode::TurnEnd);
            break;
        default:
            break;
    }
}

void BattleMain::Mode_TurnEnd(eActID act) {
    switch (act) {
        case eActID::Init:
            BattleMgr::GetBattleMgrInfo()->OnTurnEnd();
            // Brings the calculated state into the buffer the director displays. It must come
            // before the loop, which changes the units in m_MonsterInfoBuf; done afterwards, it
            // would replace the AP, heat and buff changes made there.
            m_Rules.m_MonsterInfoBuf.Init(m_Rules.m_CalcMonsterInfoBuf);
            for (int i = 0; i < kUnitNum; ++i) {
                BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i];
                if (!u) continue;
                u->m_IsSkillBoost = false;
                // Buffs count down for dead units too, while the AP and heat gains below are for
                // the living.
                u->UpdateBuffCount();
                if (u->m_CurrentStatus.m_HP > 0) {
                    u->AddAP(BattleDefine::TURNEND_HEAL_AP);
                    if (u->m_IsRaidBoss()) {
                        u->m_CurrentStatus.AddHeatPoint(BattleDefine::TURNEND_ADD_HEATPOINT);
                        BattleUICommandSelect::UpdateHeatPoint(u->m_CurrentStatus.m_HeatPoint);
                    }
                }
                // Follows the buff countdown, so the status is worked out from the buffs that
                // remain, and precedes the two view updates that show it.
                u->UpdateCurrentStatus();
                PlayActionDisp_UpdateStatusMax(i);
                UpdateMonsterBuffView(i);
            }
            m_Rules.UpdateAliveMonsterNum();
            break;
        case eActID::Check:
            m_Rules.UpdateAliveMonsterNum();
            // Another turn needs at least one living unit on both sides; if either side is empty
            // the battle goes to Result.
            m_ActMode.ChangeReq(m_Rules.m_AlivePlayerNum >= 1 && m_Rules.m_AliveEnemyNum >= 1
                                    ? eMode::TurnStart
                                    : eMode::Result);
            break;
        default:
            break;
    }
}

// Ends the battle or offers a way back into it. After the opening wait, step 1 shows the passive
// skill guide after a win, step 2 waits for the answer to the continue offer, step 3 resumes the
// battle and step 4 ends it.
void BattleMain::Mode_Result(eActID act) {
    switch (act) {
        case eActID::Init: {
            // Depends on the player side alone, so a turn that leaves both sides without survivors
            // is a loss.
            const bool win = m_Rules.m_AlivePlayerNum > 0;
            BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
            if (win) {
                m_Rules.Result_UpdateMonsterInfo();
                // The volume is remembered before it is halved, so Exec can restore it when the
                // wait is over.
                m_Result_BGMVolume = SoundManager::GetBGMVolume();
                SoundManager::SetBGMVolume(m_Result_BGMVolume * 0.5f);
                SoundManager::PlaySE(AllSE::BATTLE_WIN, false);
            }
            info->OnBattleEnd(win);
            BattleUICommandSelect::ShowResultEffect(win);
            m_Cnt00 = 0;
            m_CntFlt00 = 0.0f;
            m_SubMode = 0;
            // A test battle writes its player side's HP, AP, level, experience and boost points
            // back to the manager info, where they outlast this battle's unit buffers.
            if (m_TestModeFlag) {
                ++info->m_TestBattleCount;
                for (int i = 0; i < kSideNum; ++i)
                    if (const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i]) {
                        auto& t = info->m_TestMonsterInfoBuf[static_cast<size_t>(i)];
                        t.m_HP = u->m_CurrentStatus.m_HP;
                        t.m_AP = u->m_CurrentStatus.m_AP;
                        t.m_Level = u->m_Level;
                        t.m_Exp = u->m_Exp;
                        t.m_SkillBoostPoint = u->m_SkillBoostPoint;
                    }
            }
            break;
        }
        case eActID::Exec:
            // The step check comes first, so once the wait has passed and a step is chosen, the
            // counter stops and this block doesn't run again.
            if (m_SubMode != 0 || !WaitCountedFrames(60.0f)) break;
            if (m_Rules.m_AlivePlayerNum < 1) {
                // Without a HUD there is nobody to offer the continue.
                if (BattleMgr::GetContinueEnabled() && BattleUICommandSelect::Instantiate()) {
                    // Set before the offer opens, because the callback ignores an answer in any
                    // other step, even one that arrives during the call.
                    m_SubMode = 2;
                    BattleUICommandSelect::DispContinueUI(
                        engine::IfAlive(this, [](BattleMain& m, int result) {
                            // A late or repeated answer is dropped, and IfAlive covers the case
                            // where this director is already gone.
                            if (m.m_SubMode != 2) return;
                            if (result == static_cast<int>(BattleContinueController::eResult::Success))
                                m.m_SubMode = 3;
                            else if (result == static_cast<int>(BattleContinueController::eResult::Failure) ||
                                     result == static_cast<int>(BattleContinueController::eResult::Canceled))
                                m.m_SubMode = 4;
                        }));
                } else {
                    m_SubMode = 4;
                }
            } else {
                SoundManager::SetBGMVolume(m_Result_BGMVolume);
                m_Cnt00 = 0;
                // As with the continue offer, the step is set first so that a guide finishing at
                // once can still move it to 4.
                m_SubMode = 1;
                PlayActionDisp_DispPassiveSkillEffectGuide(0, engine::IfAlive(this, [](BattleMain& m) {
                                                               if (m.m_SubMode == 1) m.m_SubMode = 4;
                                                           }));
                for (int i = 0; i < kSideNum; ++i)
                    if (const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[i]; u && u->IsAlive())
                        PlayActionDisp_UpdateStatus(i);
            }
            break;
        case eActID::Check:
            if (m_SubMode == 3) {
                BattleUICommandSelect::HideResultEffect(false);
                m_Rules.Result_RevivePlayerMonster();
                // A continued battle returns through TurnEnd, not straight to TurnStart, so the
                // status and buff views are refreshed and the living counted again before the next
                // mode is chosen.
                m_ActMode.ChangeReq(eMode::TurnEnd);
            } else if (m_SubMode == 4) {
                BattleMgr::SetBattleEnd(m_Rules.m_AlivePlayerNum > 0);
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------

void BattleMain::SetMonsterModelVisible(bool playerVisible, bool enemyVisible) {
    // Slots below kSideNum are the player's and the rest are the enemy's.
    for (int i = 0; i < kUnitNum; ++i) SetMonsterModelVisible(i, i < kSideNum ? playerVisible : enemyVisible);
}

void BattleMain::SetMonsterModelVisible(int monster_idx, bool visible) {
    BattleMonsterMdl* mdl = GetMonsterMdl(monster_idx);
    // A slot without a model leaves its follow UI untouched as well.
    if (!mdl) return;
    mdl->SetVisible(visible);
    BattleUICommandSelect::SetMonsterFollowUIVisible(monster_idx, visible);
}

void BattleMain::UpdateMonsterBuffView(int monster_idx, eBuffType buff_type, int turn_cnt, int param_a,
                                       int param_b, int param_c) {
    BattleUICommandSelect::UpdateMonsterBuff(monster_idx, buff_type, turn_cnt, param_a, param_b, param_c);
    UpdateMonsterBuffEffect(monster_idx, buff_type);
}

void BattleMain::UpdateMonsterBuffView(int monster_idx) {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[monster_idx];
    if (!u) return;
    BattleUICommandSelect::UpdateMonsterBuff(monster_idx, u);
    UpdateMonsterBuffEffect(monster_idx);
}

// Updates the auras after a change to a single buff type. It switches on the aura of that type's
// category and leaves the other as it was; the overload without a type works out both again.
void BattleMain::UpdateMonsterBuffEffect(int monster_idx, eBuffType buff_type) {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[monster_idx];
    BattleMonsterMdl* mdl = GetMonsterMdl(monster_idx);
    if (!u || !mdl) return;
    // A dead unit shows no aura, whatever buff was just changed.
    if (u->m_CurrentStatus.m_HP < 1) {
        mdl->SetBuffEffectVisible(eBuffCategory::Bad, false, false);
        mdl->SetBuffEffectVisible(eBuffCategory::Good, false, false);
        return;
    }
    mdl->SetBuffEffectVisible(BattleUtil::GetBuffCategory(buff_type), true, true);
}

// Works out both auras from the buffs the unit has now, so an aura goes out when the last buff of
// its category ends. Two bad buffs and no good one give the bad aura alone.
void BattleMain::UpdateMonsterBuffEffect(int monster_idx) {
    const BattleMonsterInfo* u = m_Rules.m_MonsterInfoBuf[monster_idx];
    BattleMonsterMdl* mdl = GetMonsterMdl(monster_idx);
    if (!u || !mdl) return;
    bool good = false, bad = false;
    // With no HP the scan is skipped and both flags stay false, which switches the two auras off
    // below.
    if (u->m_CurrentStatus.m_HP >= 1)
        for (int b = 0; b < BattleMonsterInfo::kBuffNum; ++b) {
            const auto type = static_cast<eBuffType>(b);
            if (!u->CheckBuff(type)) continue;
            const eBuffCategory c = BattleUtil::GetBuffCategory(type);
            if (c == eBuffCategory::Good) good = true;
            if (c == eBuffCategory::Bad) bad = true;
        }
    mdl->SetBuffEffectVisible(eBuffCategory::Good, good, false);
    mdl->SetBuffEffectVisible(eBuffCategory::Bad, bad, false);
}
