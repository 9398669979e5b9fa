/*
 * Runs a chain of arena battles as a mode machine. StartBattle copies the party, builds the battle
 * manager and both sides, and enters Battle mode; when the battle ends, Result mode reports it and
 * steps through m_SubMode until the run ends or a granted chain leads back to Battle. Server
 * replies and dialog callbacks mostly just set the step, and the mode handler picks it up on a
 * later Exec or Check, so kWaiting means that an answer is outstanding. The party copy carries HP,
 * AP and boost points from one battle to the next.
 */
#include "events/ArenaBattle.h"

#include "battle/engine/BattleTestData.h"
#include "battle/scene/BattleMgr.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "events/ArenaBattleResultController.h"
#include "events/ArenaBattleStartEffectController.h"
#include "events/ArenaComponents.h"
#include "events/ArenaLogic.h"
#include "events/ArenaTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "frame/JsonWrapper.h"
#include "frame/TextManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

using eActID = ActModeBase::eActID;

namespace {

std::shared_ptr<PlayerInfo> Player() {
    return PlayerDataManager::Instance()->GetPlayerInfo();
}

// Null when there is no window object or it lacks the component; the callers then run their
// callback themselves, or the step would stay at kWaiting.
UICommonMessageWindow* MessageWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

// Step values of the Result mode.
constexpr int kWaiting = 0;
// The only step in which OnConfirmChainBattle takes an answer.
constexpr int kChainQuestion = 1;
// The server allowed the next battle; Check rebuilds the battle and returns to Battle mode.
constexpr int kChainGranted = 2;
// The player fights on; Exec sends the chain request. A successful BP recovery comes back here to
// send it again.
constexpr int kAskChain = 3;
// The chain request was turned down for lack of BP; Exec opens the recovery flow.
constexpr int kOpenBPRecover = 4;
// A loss has been reported; Exec finds out whether there is a grade-down to offer.
constexpr int kLost = 5;
// Nothing is left to ask; Check moves on to End.
constexpr int kDone = 6;

}  // namespace

void ArenaBattle::StartBattle(MasterRef<ArenaEventMasterInfo> eventMast) {
    arenaEventMast = std::move(eventMast);
    // An independent copy: what a chain carries over changes the copy, never the player's monsters.
    p_player_arena_party_monster_info_buf.clear();
    if (auto player = Player())
        for (const auto& monster : player->GetArenaPartyMonsterInfoList(-1)) {
            // A slot that is empty or can't be read back still adds an empty entry, so the copy
            // keeps the party's slot order.
            std::shared_ptr<PlayerMonsterInfo> copy;
            if (monster)
                if (auto read = JsonWrapper::ToObject<PlayerMonsterInfo>(JsonWrapper::ToJson(*monster)))
                    copy = std::make_shared<PlayerMonsterInfo>(std::move(*read));
            p_player_arena_party_monster_info_buf.push_back(std::move(copy));
        }
    SetMapData();
    BattleMgr::SetItemEnabled(false);
    BattleMgr::SetContinueEnabled(true);
    BattleMgrInfo* info = BattleMgr::GetBattleMgrInfo();
    info->InitPlayerPartyData();
    info->InitBattleMissionData();
    // The rate is summed over the working copy, which must be filled by now. It is set once for
    // the run, not again for each chain battle.
    BattleMgr::SetEnemyDamageRate(CalcEnemyDamageRate(arenaEventMast ? arenaEventMast->arenaEventID : 0));
    CreateBattleMgr();
    // Needs the manager made just before, because the units are handed to its director.
    CreateMonsterData();
    m_ActMode = ActMode<eMode>([this](eMode mode, eActID act) { ExecActMode(mode, act); });
    m_ActMode.Init(eMode::Battle);
    m_Started = true;
}

bool ArenaBattle::IsWin() const {
    return BattleMgr::IsWin();
}

bool ArenaBattle::IsFinishWithSkillBoost() const {
    return BattleMgr::IsFinishWithSkillBoost();
}

// Bonuses are added, not multiplied: members with 0.2 and 0.3 give 1 + 0.2 + 0.3 = 1.5, and a
// party without bonuses gives 1.
float ArenaBattle::CalcEnemyDamageRate(int eventID) const {
    float rate = 1.0f;
    for (const auto& monster : p_player_arena_party_monster_info_buf)
        if (monster) rate += GetPlayerMonsterEnemyDamageBonusRate(eventID, monster.get());
    return rate;
}

// A missing monster or one without a bonus record for the event counts as 0, which leaves the sum
// as it is.
float ArenaBattle::GetPlayerMonsterEnemyDamageBonusRate(int eventID, const PlayerMonsterInfo* p_monster) {
    if (!p_monster) return 0.0f;
    auto bonus = ArenaLogic::GetArenaEventMonsterBonusMasterInfo(eventID, p_monster->monsterID);
    return bonus ? bonus->damageBonusRate : 0.0f;
}

void ArenaBattle::SetMapData() {
    BattleMgr::SetMapID(static_cast<int>(GlobalMgr::eSceneID::ArenaBattle));
    auto arena = arenaEventMast ? ArenaLogic::GetArenaMasterInfo(arenaEventMast->arenaID) : nullptr;
    // The option ID is the ornament type's value plus one; without an arena record the Wolf type
    // is used.
    BattleMgr::SetMapOptionID(static_cast<int>(arena ? arena->arenaOrnamentType : eArenaOrnamentType::Wolf) +
                              1);
}

void ArenaBattle::CreateBattleMgr() {
    // Destroyed immediately so that the last battle's manager is gone before the next one is made
    // under the same parent.
    if (engine::GameObject* old = m_BattleMgrObject.Get()) engine::Object::DestroyImmediate(old);
    engine::GameObject* mgr = nullptr;
    if (!m_BattleMgrPref.empty()) mgr = engine::Template::Instantiate(m_BattleMgrPref, transform());
    if (!mgr) {
        mgr = engine::GameObject::Create("BattleMgr", transform());
        mgr->AddComponent<BattleMgr>();
    }
    m_BattleMgrObject = mgr;
    // The two parameters live in the director's rules, so every newly built manager has to be
    // given them again.
    if (BattleMain* main = BattleMgr::GetBattleMain()) {
        main->Rules().memberNumDamageOnusParamA = memberNumDamageOnusParamA;
        main->Rules().memberNumDamageOnusParamB = memberNumDamageOnusParamB;
    }
    // Without this reset the new director's first mode would be compared with the one its
    // predecessor ended in.
    m_PrevBattleMainMode = BattleMain::eMode(0);
}

// Builds both sides for the current manager. Units are packed to the front: a party of A, none, B
// fills unit slots 0 and 1, and whatever exceeds kSlotNum is left out. The player's side comes
// from the working copy and so keeps the HP carried over, while the enemies are read from the
// opponent list each time, so a chain battle meets whoever the list holds by then.
void ArenaBattle::CreateMonsterData() {
    std::vector<std::unique_ptr<BattleMonsterInfo>> players(BattleMgrInfo::kSlotNum);
    size_t next = 0;
    for (const auto& monster : p_player_arena_party_monster_info_buf) {
        if (!monster || next >= players.size()) continue;
        auto unit = BattleTestData::CreateMonster(*monster);
        if (!unit) continue;
        unit->BattleStart();
        players[next++] = std::move(unit);
    }
    std::vector<std::unique_ptr<BattleMonsterInfo>> enemies(BattleMgrInfo::kSlotNum);
    next = 0;
    if (auto player = Player())
        for (const auto& monster : player->opponentMonsterList) {
            if (!monster || next >= enemies.size()) continue;
            auto unit = BattleTestData::CreateMonster(*monster);
            if (!unit) continue;
            unit->BattleStart();
            enemies[next++] = std::move(unit);
        }
    BattleMgr::GetBattleMgrInfo()->m_CreatedPartyID = 0;
    if (BattleMain* main = BattleMgr::GetBattleMain())
        main->SetMonsterData(std::move(players), std::move(enemies));
}

// Must run while the finished battle's director still exists, since the values are read from its
// units.
void ArenaBattle::Result_UpdatePlayerInfo() {
    BattleMain* main = BattleMgr::GetBattleMain();
    if (!main) return;
    int u = 0;
    // u counts filled slots only, in step with the packing in CreateMonsterData: for a party of A,
    // none, B, unit 1 is written back to the third slot.
    for (const auto& monster : p_player_arena_party_monster_info_buf) {
        if (!monster) continue;
        if (const BattleMonsterInfo* unit = main->Rules().m_MonsterInfoBuf[u]) {
            monster->hp = unit->m_CurrentStatus.m_HP;
            monster->ap = unit->m_CurrentStatus.m_AP;
            monster->skillBoostPoint = unit->m_SkillBoostPoint;
        }
        // Moves on even when the unit is gone, so that the members after it still meet their own
        // units.
        ++u;
    }
}

void ArenaBattle::Update() {
    if (m_Started) m_ActMode.Exec();
}

void ArenaBattle::ExecActMode(eMode mode, eActID act) {
    if (mode == eMode::Battle) ExecBattleActMode(act);
    if (mode == eMode::Result) ExecResultActMode(act);
}

void ArenaBattle::ExecBattleActMode(eActID act) {
    if (act != eActID::Check) return;
    // The end is checked before the director is looked up, so the change to Result doesn't depend
    // on there being one.
    if (BattleMgr::IsEnd()) {
        m_ActMode.ChangeReq(eMode::Result);
        return;
    }
    BattleMain* main = BattleMgr::GetBattleMain();
    if (!main) return;
    const BattleMain::eMode mode = main->GetActMode();
    // Acts once per change of mode; otherwise the start effect would be made anew on each Check
    // while the director stays in Start.
    if (mode == m_PrevBattleMainMode) return;
    // Each battle of a chain has a new director that passes its start again.
    if (mode == BattleMain::eMode::Start) Battle_PlayBattleStartEffect();
    m_PrevBattleMainMode = mode;
}

void ArenaBattle::Battle_PlayBattleStartEffect() {
    if (m_StartEffectPref.empty()) return;
    RegisterArenaComponents();
    engine::GameObject* canvas = BattleMgr::GetTopCanvasObject();
    engine::GameObject* go =
        engine::Template::Instantiate(m_StartEffectPref, canvas ? canvas->transform() : transform(), false);
    auto* effect = go ? go->GetComponent<ArenaBattleStartEffectController>() : nullptr;
    // An instance without the controller has nothing to play or to report its end, so it is
    // removed at once.
    if (!effect) {
        if (go) engine::Object::Destroy(go);
        return;
    }
    startEffectController = effect;
    effect->Play([self = engine::Ref<ArenaBattle>(this), banner = engine::Ref<engine::GameObject>(go)] {
        if (engine::GameObject* g = banner.Get()) engine::Object::Destroy(g);
        ArenaBattle* battle = self.Get();
        ArenaBattleStartEffectController* shown = battle ? battle->startEffectController.Get() : nullptr;
        // Cleared only if it still points at this banner: a later battle may have put its own
        // effect there, and that reference must stay.
        if (shown && shown->gameObject() == banner.Get()) battle->startEffectController = nullptr;
    });
}

// Init sends the report, Exec turns the steps that need a request or a dialog into one, and Check
// makes the changes of mode.
void ArenaBattle::ExecResultActMode(eActID act) {
    const int eventID = arenaEventMast ? arenaEventMast->arenaEventID : 0;
    switch (act) {
        case eActID::Init:
            // The debug scene reports nothing to the server and ends after a single battle.
            if (GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::DebugArenaBattle) {
                m_SubMode = kDone;
                break;
            }
            // Set before the request goes out: if the reply came at once, setting it afterwards
            // would overwrite the step chosen by OnReport.
            m_SubMode = kWaiting;
            ArenaTransactionManager::Instance().ReportArenaBattleResult(
                {eventID, IsWin(), IsFinishWithSkillBoost()},
                [self = engine::Ref<ArenaBattle>(this)](const ReportArenaBattleTransaction::Response& r) {
                    if (ArenaBattle* battle = self.Get()) battle->OnReport(r);
                });
            break;
        case eActID::Exec:
            if (m_SubMode == kAskChain) {
                // Leaving kAskChain first keeps the next Exec from sending the same request again.
                m_SubMode = kWaiting;
                ArenaTransactionManager::Instance().StartArenaChainBattle(
                    eventID, [self = engine::Ref<ArenaBattle>(this)](
                                 const StartArenaChainBattleTransaction::Response& r) {
                        ArenaBattle* battle = self.Get();
                        if (!battle) return;
                        using eResult = StartArenaChainBattleTransaction::Response::eResult;
                        // A feature code is no grant: the chain ends as refused.
                        if (r.Error != eNetworkError::Success) {
                            battle->Result_OnArenaEventClose([battle] { battle->m_SubMode = kDone; }, true);
                            battle->Result_CloseResultView(nullptr);
                        } else if (r.result == eResult::BPShortage) {
                            // The result view stays open here, unlike in the other branches,
                            // because a recovery that fails goes back to its question.
                            battle->m_SubMode = kOpenBPRecover;
                        } else if (r.result == eResult::ArenaEventClosed) {
                            battle->Result_OnArenaEventClose([battle] { battle->m_SubMode = kDone; });
                            battle->Result_CloseResultView(nullptr);
                        } else if (r.result == eResult::Success) {
                            battle->m_SubMode = kChainGranted;
                            battle->Result_CloseResultView(nullptr);
                        }
                    });
            } else if (m_SubMode == kOpenBPRecover) {
                m_SubMode = kWaiting;
                Result_OpenBPRecoverView([this](BPRecoverController::eResult result) {
                    // Success sends the chain request again; any other result returns to the step
                    // in which OnConfirmChainBattle takes an answer.
                    m_SubMode = result == BPRecoverController::eResult::Success ? kAskChain : kChainQuestion;
                });
            } else if (m_SubMode == kLost) {
                auto player = Player();
                auto record = player ? PlayerLogic::GetPlayerArenaEventInfo(*player, eventID) : nullptr;
                const int g = record ? ArenaLogic::CalcArenaGradeDownNum(record->arenaGrade) : 0;
                // With no record, or a grade that would drop by 0, there is nothing to offer and
                // the run ends without a dialog.
                if (g == 0) {
                    m_SubMode = kDone;
                    break;
                }
                m_SubMode = kWaiting;
                Result_OpenGradeDownConfirmDialog(g, [this, eventID](bool yes) {
                    if (!yes) {
                        m_SubMode = kDone;
                        return;
                    }
                    ArenaTransactionManager::Instance().GradeDown(
                        eventID,
                        [self = engine::Ref<ArenaBattle>(this)](const GradeDownTransaction::Response&) {
                            if (ArenaBattle* battle = self.Get()) battle->m_SubMode = kDone;
                        });
                });
            }
            break;
        case eActID::Check:
            if (m_SubMode == kDone) {
                m_ActMode.ChangeReq(eMode::End);
            } else if (m_SubMode == kChainGranted) {
                // The order matters: the carried values are read before CreateBattleMgr destroys
                // the old director, and CreateMonsterData then builds the new units from the
                // updated copy.
                Result_UpdatePlayerInfo();
                CreateBattleMgr();
                CreateMonsterData();
                m_ActMode.ChangeReq(eMode::Battle);
            }
            break;
        case eActID::Exit:
            break;
    }
}

// Turns the reply to the report into the next step: an error or a refused result shows a message
// and then ends the run, a loss goes on to kLost, and a win opens the result view. While a message
// is up the step remains kWaiting, so Check can't leave the mode under it.
void ArenaBattle::OnReport(const ReportArenaBattleTransaction::Response& r) {
    // A feature code means the server granted nothing: no figures, no chain, no grade-down.
    if (r.Error != eNetworkError::Success) {
        Result_OnArenaEventClose([this] { m_SubMode = kDone; }, true);
        return;
    }
    if (r.result != ReportArenaBattleTransaction::Response::eResult::Success) {
        Result_OnArenaEventClose([this] { m_SubMode = kDone; });
        Result_CloseResultView(nullptr);
        return;
    }
    if (!IsWin()) {
        m_SubMode = kLost;
        return;
    }
    // Set before the view is opened: without a view, Result_OpenResultView answers through
    // OnConfirmChainBattle at once, and that ignores an answer given in any other step.
    m_SubMode = kChainQuestion;
    Result_OpenResultView(r.arenaPoint, r.baseArenaPoint, r.chainBattleBonusRate, r.boostFinishBonusRate,
                          r.pointRewardMastList.value_or(std::vector<EventPointRewardMasterInfo>{}),
                          r.nextPointRewardMastList.value_or(std::vector<EventPointRewardMasterInfo>{}));
}

// Both answers leave kChainQuestion straight away, so a second tap falls through the check.
// Fighting on only sets the step and leaves the request to Exec; stopping sends the finish request
// from here.
void ArenaBattle::OnConfirmChainBattle(bool fightOn) {
    if (m_SubMode != kChainQuestion) return;
    if (fightOn) {
        m_SubMode = kAskChain;
        return;
    }
    m_SubMode = kWaiting;
    FinishArenaBattleTransaction::Request request;
    request.arenaEventID = arenaEventMast ? arenaEventMast->arenaEventID : 0;
    // The request gets its own copy of the mission data, so later changes to the manager's record
    // don't reach it.
    request.battleMissionData =
        std::make_shared<BattleMissionData>(BattleMgr::GetBattleMgrInfo()->m_MissionData);
    ArenaTransactionManager::Instance().FinishArenaBattle(
        request, [self = engine::Ref<ArenaBattle>(this)](const FinishArenaBattleTransaction::Response& r) {
            ArenaBattle* battle = self.Get();
            if (!battle) return;
            if (r.Error == eNetworkError::Success) {
                battle->m_SubMode = kDone;
                return;
            }
            // The chain's end was not recorded: the player hears it before leaving the arena.
            battle->Result_OnArenaEventClose(
                [self] {
                    if (ArenaBattle* b = self.Get()) b->m_SubMode = kDone;
                },
                true);
        });
    // The view starts to close without waiting for the server's reply.
    Result_CloseResultView(nullptr);
}

void ArenaBattle::Result_OpenResultView(
    int arenaPoint, int baseArenaPoint, float chainBattleBonusRate, float boostFinishBonusRate,
    const std::vector<EventPointRewardMasterInfo>& pointRewardMastList,
    const std::vector<EventPointRewardMasterInfo>& nextPointRewardMastList) {
    engine::GameObject* canvas = BattleMgr::GetTopCanvasObject();
    engine::GameObject* view =
        m_ResultViewPref.empty() ? nullptr : engine::Template::Instantiate(m_ResultViewPref, transform());
    ArenaBattleResultController* result = view ? view->GetComponent<ArenaBattleResultController>() : nullptr;
    m_ResultView = result;
    // Without a result view there is nobody to ask: the chain stops here.
    if (!result) {
        if (view) engine::Object::Destroy(view);
        OnConfirmChainBattle(false);
        return;
    }
    // The figures have to be in place before Open, whose first state fills the point dialog from
    // them.
    result->SetInfo(
        arenaEventMast, arenaPoint, baseArenaPoint, chainBattleBonusRate, boostFinishBonusRate,
        pointRewardMastList, nextPointRewardMastList,
        engine::IfAlive(this, [](ArenaBattle& b, bool fightOn) { b.OnConfirmChainBattle(fightOn); }),
        canvas ? canvas->transform() : transform());
    result->Open();
}

// With no view open this returns without calling onClose, so a step must not depend on that
// callback. Otherwise the view is destroyed and forgotten once it has closed, and only then does
// onClose run.
void ArenaBattle::Result_CloseResultView(std::function<void()> onClose) {
    ArenaBattleResultController* result = m_ResultView.Get();
    if (!result) return;
    result->Close([self = engine::Ref<ArenaBattle>(this), onClose = std::move(onClose)] {
        ArenaBattle* battle = self.Get();
        if (!battle) return;
        if (ArenaBattleResultController* r = battle->m_ResultView.Get())
            engine::Object::Destroy(r->gameObject());
        battle->m_ResultView = nullptr;
        if (onClose) onClose();
    });
}

// The recovery flow gets an object of its own, which is dropped before onComplete runs, so the
// callback finds the reference already cleared.
void ArenaBattle::Result_OpenBPRecoverView(std::function<void(BPRecoverController::eResult)> onComplete) {
    engine::GameObject* canvas = BattleMgr::GetTopCanvasObject();
    engine::GameObject* go =
        engine::GameObject::Create("BPRecover", canvas ? canvas->transform() : transform());
    m_BPRecoverObject = go;
    auto* flow = go->AddComponent<BPRecoverController>();
    flow->Show(nullptr, nullptr, nullptr, canvas,
               [self = engine::Ref<ArenaBattle>(this), onComplete = std::move(onComplete)](auto result) {
                   ArenaBattle* battle = self.Get();
                   if (!battle) return;
                   if (engine::GameObject* obj = battle->m_BPRecoverObject.Get())
                       engine::Object::Destroy(obj);
                   battle->m_BPRecoverObject = nullptr;
                   if (onComplete) onComplete(result);
               });
}

// Without a message window the answer counts as no, which ends the run with the grade unchanged.
void ArenaBattle::Result_OpenGradeDownConfirmDialog(int gradeDownNum, std::function<void(bool)> onDecide) {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) {
        if (onDecide) onDecide(false);
        return;
    }
    win->Open_NoYes(
        engine::Format(TextManager::GetText("ArenaBattleGradeDownConfirmDialogMessageFormat"), gradeDownNum),
        UICommonMessageWindow::Size::LINE2,
        [win = engine::Ref<UICommonMessageWindow>(win), onDecide = std::move(onDecide)](bool yes) {
            // Closed before the decision is passed on, so that whatever follows can open the
            // shared window again without having it closed from here.
            if (UICommonMessageWindow* w = win.Get()) w->Close();
            if (onDecide) onDecide(yes);
        });
}

// Shows the network error when refused, the expired-event text otherwise. Without a window onClose
// runs at once, so the caller's step still moves on.
void ArenaBattle::Result_OnArenaEventClose(std::function<void()> onClose, bool refused) {
    UICommonMessageWindow* win = MessageWindow();
    if (!win) {
        if (onClose) onClose();
        return;
    }
    win->Open_OK(
        TextManager::GetText(refused ? "CommonError_Network" : "ArenaEventExpiredErrorDialogMessage"),
        UICommonMessageWindow::Size::LINE2,
        [win = engine::Ref<UICommonMessageWindow>(win), onClose = std::move(onClose)] {
            if (UICommonMessageWindow* w = win.Get()) w->Close();
            if (onClose) onClose();
        });
}
