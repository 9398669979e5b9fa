/*
 * Runs the browsing of owned monsters: a list to pick from, then a description screen with
 * stepping, feeding, locking and skill rearrangement. Two state levels live in m_Menu: the outer
 * state chooses list or description, and subStateMachine runs the steps inside the description.
 * Loading leads to the default sub state, from which button handlers enter the lock, feed or
 * rearrange sub state. The steps share m_Menu.targetPlayerMonsterID and look the monster up from
 * it again. Handlers check the current state first, so a late tap or reply is dropped, and a back
 * entry pushed for a screen has to be popped when leaving it.
 */
#include "monster/MonsterMenuInfoFlow.h"

#include <algorithm>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "ui/BackBtnMgr.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {
std::string T(const char* key) {
    return TextManager::GetText(key);
}
}  // namespace

// ---- monster select

void MonsterMenuInfoFlow::DescribeMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The flag goes in by address, so the menu can read and change it;
        // OnDescribeMonsterSelectBackRequest clears it together with popping the back entry.
        m_Menu.OpenSelectMonsterList(
            eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
            IfAlive(&MonsterMenuInfoFlow::OnDescribeMonsterSelectBackRequest), &m_BackBtnDescriptionFlag,
            IfAlive([](MonsterMenuInfoFlow& s, int id) { s.OnDescribeMonsterSelect(id); }), true, false);
        m_Menu.MarkListPanels(false);
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseMonsterList();
    }
}

void MonsterMenuInfoFlow::OnDescribeMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuInfoFlow::DescribeMonsterSelectState>()) return;
    m_BackBtnDescriptionFlag = false;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
}

// The ID has to be stored before the state switch, because the load sub state finds its monster by
// it. The list's back entry is not popped here, so it still lies below the one the description
// pushes.
void MonsterMenuInfoFlow::OnDescribeMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuInfoFlow::DescribeMonsterSelectState>()) return;
    m_Menu.targetPlayerMonsterID = playerMonsterID;
    m_Menu.SetStateFunc(State<&MonsterMenuInfoFlow::MonsterDescriptionState>());
}

// Finds the ID of the monster that lies offset places from the current target in tmpPlayerInfo's
// list, wrapping at both ends. When no neighbour can be determined it returns the current target,
// so a step then simply loads the same monster again.
int MonsterMenuInfoFlow::CalcDescriptionPlayerMonsterIDWithOffset(int offset) const {
    // Leaving early on an empty list also keeps n above zero for the modulo below.
    if (!m_Menu.tmpPlayerInfo || m_Menu.tmpPlayerInfo->monsterList.empty())
        return m_Menu.targetPlayerMonsterID;
    const auto& list = m_Menu.tmpPlayerInfo->monsterList;
    const int n = static_cast<int>(list.size());
    auto it = std::find_if(list.begin(), list.end(), [this](const std::shared_ptr<PlayerMonsterInfo>& m) {
        return m && m->playerMonsterID == m_Menu.targetPlayerMonsterID;
    });
    // The target may be absent from the list; without this exit, i would equal n and count as a
    // position past the last entry.
    if (it == list.end()) return m_Menu.targetPlayerMonsterID;
    // With n = 5 and i = 0, offset -1 gives -1 % 5 = -1, then -1 + 5 = 4, so the step goes from
    // the first to the last entry. With i = 4, offset +1 gives 5 % 5 = 0, back to the first. The
    // extra + n is needed because % keeps the sign of a negative left side in C++.
    const int i = static_cast<int>(it - list.begin());
    // ((x % n) + n) % n keeps any offset in range.
    const int at = ((offset + i) % n + n) % n;
    // List entries are shared pointers that can be null, here as in the search above; a null
    // neighbour leaves the target unchanged.
    return list[at] ? list[at]->playerMonsterID : m_Menu.targetPlayerMonsterID;
}

// ---- description

void MonsterMenuInfoFlow::MonsterDescriptionState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Each entry into the description begins with loading, since the target may differ
            // from the one shown last time.
            m_Menu.subStateMachine.ChangeStateImmediate(
                State<&MonsterMenuInfoFlow::MonsterDescriptionLoadState>());
            break;
        case FSM::Case::Exec:
            m_Menu.subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // Leaving the sub state first lets a feed or rearrange screen close through its own
            // Exit branch. This has to come before the model is released, because the feed screen
            // was handed that model's controller.
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            m_Menu.CloseDescription();
            m_Menu.ReleaseMonsterDescriptionModel();
            break;
    }
}

namespace {
// Both levels are checked because the sub state machine belongs to the menu and says nothing by
// itself about whether the description is still the outer state.
bool InDescriptionSub(MonsterMenuInfoFlow& s, FSM::StateFunc sub) {
    return s.IsState<&MonsterMenuInfoFlow::MonsterDescriptionState>() && s.IsSubState(sub);
}
}  // namespace

// A step to another monster keeps the one share the state holds: the share of the model shown
// before is given back once the new one stands.
void MonsterMenuInfoFlow::MonsterDescriptionLoadState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    auto monster = m_Menu.tmpPlayerInfo
                       ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                       : nullptr;
    // Falling through to the default sub state keeps the back handler usable; it ignores requests
    // while the load sub state is current.
    if (!monster) {
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
        return;
    }
    // Read before loading starts, since afterwards a model exists either way. On the first opening
    // held is false and nothing is given back; on a step to the next monster it is true and one
    // share is released in onLoad.
    const bool held = m_Menu.IsMonsterDescriptionModelExist();
    auto onLoad = IfAlive([held](MonsterMenuInfoFlow& s) {
        // Loading may finish after the player has left the description; opening the panel then
        // would put it on top of another screen.
        if (!InDescriptionSub(s, s.State<&MonsterMenuInfoFlow::MonsterDescriptionLoadState>())) return;
        if (held) s.m_Menu.ReleaseMonsterDescriptionModel();
        s.OpenLoadedDescription();
    });
    // A false return means the description is opened right here instead of from onLoad.
    if (!m_Menu.LoadDescriptionModelOf(*monster, onLoad)) OpenLoadedDescription();
}

// Last step of loading: fills the description panel for the target and moves on to the default sub
// state. The monster is looked up again rather than passed in, since this may run long after
// loading began.
void MonsterMenuInfoFlow::OpenLoadedDescription() {
    auto monster = m_Menu.tmpPlayerInfo
                       ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                       : nullptr;
    if (!monster) return;
    m_Menu.RequestFullScreen(true);
    m_Menu.OpenDescription(*monster, IfAlive(&MonsterMenuInfoFlow::OnDescriptionFeedRequest),
                           IfAlive(&MonsterMenuInfoFlow::OnDescriptionLockRequest),
                           IfAlive(&MonsterMenuInfoFlow::OnDescriptionPrevMonsterRequest),
                           IfAlive(&MonsterMenuInfoFlow::OnDescriptionNextMonsterRequest),
                           IfAlive(&MonsterMenuInfoFlow::OnDescriptionSkillRearrangeRequest));
    m_Menu.UpdateMonsterLockButtonCaption(*monster);
    if (MonsterDescriptionController* d = m_Menu.descriptionController.Get())
        d->SetSkillRearrangeButtonCaption(T(AllText::HomeMonsterDescriptionSkillRearrangeButton));
    m_Menu.subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
}

// The resting sub state, in which the description's buttons are accepted. It is entered again
// after each load, lock, feed or rearrange step, so its Init has to restore whatever those
// changed.
void MonsterMenuInfoFlow::MonsterDescriptionDefaultState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // Feeding and rearranging point the header at their own back handlers and pass null for the
    // evolution button, so both callbacks are set anew here.
    m_Menu.OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
                      IfAlive(&MonsterMenuInfoFlow::OnDescriptionBackRequest),
                      engine::IfAlive(&m_Menu, &MonsterMenuController::OnDescriptionEvolutionInfoRequest));
    // Undoes the disabling done by OpenDescriptionFeed.
    if (MonsterDescriptionController* d = m_Menu.descriptionController.Get()) {
        d->SetFeedButtonEnabled(true);
        d->SetLockButtonEnabled(true);
        d->SetPrevMonsterButtonEnabled(true);
        d->SetNextMonsterButtonEnabled(true);
        d->SetSkillRearrangeButtonEnabled(true);
    }
    // Init runs many times during one visit, but only one back entry may be pushed. For example,
    // opening, feeding and returning runs it twice, and the second run finds the flag set.
    // OnDescriptionBackRequest clears the flag when it pops the entry.
    if (!m_BackBtnDescriptionDefaultFlag) {
        m_Menu.PushBack(IfAlive(&MonsterMenuInfoFlow::OnDescriptionBackRequest));
        m_BackBtnDescriptionDefaultFlag = true;
    }
    // The header's sort button is the evolution button; an empty caption hides it.
    auto monster = m_Menu.tmpPlayerInfo
                       ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                       : nullptr;
    // Evolvable means that the master data lists at least one evolution starting from this
    // monsterID; a missing monster counts as not evolvable.
    const bool evolvable =
        monster &&
        !MonsterLogic::GetMonsterEvolutionMasterInfoListWithBeforeMonsterID(monster->monsterID).empty();
    if (MonsterMenuBGController* header = m_Menu.menuBGController.Get())
        header->SetSortButtonCaption(evolvable ? T(AllText::HomeMonsterDescriptionSortButton)
                                               : std::string());
}

void MonsterMenuInfoFlow::OnDescriptionBackRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>())) return;
    m_BackBtnDescriptionDefaultFlag = false;
    m_Menu.SetStateFunc(State<&MonsterMenuInfoFlow::DescribeMonsterSelectState>());
    BackBtnMgr::Pop();
    m_Menu.Cancel();
}

// Stepping changes the target and goes back through the load sub state, so model and panel are
// built for the new monster. Further taps are ignored until the default sub state is reached
// again, which keeps two loads from overlapping.
void MonsterMenuInfoFlow::OnDescriptionPrevMonsterRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>())) return;
    m_Menu.targetPlayerMonsterID = CalcDescriptionPlayerMonsterIDWithOffset(-1);
    m_Menu.subStateMachine.ChangeStateImmediate(State<&MonsterMenuInfoFlow::MonsterDescriptionLoadState>());
}

void MonsterMenuInfoFlow::OnDescriptionNextMonsterRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>())) return;
    m_Menu.targetPlayerMonsterID = CalcDescriptionPlayerMonsterIDWithOffset(+1);
    m_Menu.subStateMachine.ChangeStateImmediate(State<&MonsterMenuInfoFlow::MonsterDescriptionLoadState>());
}

// Feed, lock and rearrange can only start from the default sub state, so two of them cannot be
// open at once even if two buttons are tapped in quick succession.
void MonsterMenuInfoFlow::OnDescriptionFeedRequest() {
    if (InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>()))
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuInfoFlow::MonsterDescriptionFeedState>());
}

void MonsterMenuInfoFlow::OnDescriptionLockRequest() {
    if (InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>()))
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuInfoFlow::MonsterDescriptionLockState>());
}

void MonsterMenuInfoFlow::OnDescriptionSkillRearrangeRequest() {
    if (InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>()))
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeState>());
}

// ---- lock

void MonsterMenuInfoFlow::MonsterDescriptionLockState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    auto monster = m_Menu.tmpPlayerInfo
                       ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                       : nullptr;
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    // With nothing to confirm, the sub state must not stay on lock, because the description's
    // button and back handlers would then ignore the player.
    if (!monster || !win) {
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
        return;
    }
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        win->transform()->SetParent(canvas->transform(), false);
    m_Menu.commonWindow = win;
    // The question names the change about to happen, not the current state: a favourite monster
    // gets the unlock text, another one the lock text.
    const char* key = monster->isFavorite ? AllText::HomeMonsterDescriptionUnlockConfirmDialogMessageFormat
                                          : AllText::HomeMonsterDescriptionLockConfirmDialogMessageFormat;
    const MonsterMasterInfo* mast = monster->monsterMaster().get();
    win->Open_NoYes(engine::Format(T(key), mast ? mast->name : std::string()),
                    UICommonMessageWindow::Size::LINE2, IfAlive([](MonsterMenuInfoFlow& s, bool isYes) {
                        // On yes, the sub state stays on lock until the reply arrives, so the
                        // target cannot be stepped away from while the request is running. On no,
                        // it returns to default at once.
                        if (isYes) {
                            MonsterTransactionManager::Instance().ToggleMonsterLock(
                                s.m_Menu.targetPlayerMonsterID,
                                s.IfAlive([](MonsterMenuInfoFlow& h, const BaseResponse& r) {
                                    // If the description was left in the meantime, switching the
                                    // sub state would run the default Init, which opens the header
                                    // and pushes a back entry over a different screen.
                                    if (!h.IsState<&MonsterMenuInfoFlow::MonsterDescriptionState>()) return;
                                    if (r.Error == eNetworkError::Success && h.m_Menu.tmpPlayerInfo) {
                                        if (auto m = h.m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(
                                                h.m_Menu.targetPlayerMonsterID)) {
                                            // The local flag is flipped only after the server
                                            // reports success, so a failed request leaves both
                                            // flag and caption as they were.
                                            m->isFavorite = !m->isFavorite;
                                            h.m_Menu.UpdateMonsterLockButtonCaption(*m);
                                        }
                                    }
                                    h.m_Menu.subStateMachine.ChangeStateImmediate(
                                        h.State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
                                }));
                        } else {
                            s.m_Menu.subStateMachine.ChangeStateImmediate(
                                s.State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
                            s.m_Menu.Cancel();
                        }
                        // Runs for both answers and does not wait for the lock reply, so the
                        // window is gone while the request is still under way.
                        if (UICommonMessageWindow* w = s.m_Menu.commonWindow.Get()) {
                            w->Close();
                            engine::Object::Destroy(w->gameObject());
                        }
                        s.m_Menu.commonWindow = nullptr;
                    }));
}

// ---- feeding

void MonsterMenuInfoFlow::OpenDescriptionFeed(const std::shared_ptr<PlayerMonsterInfo>& monsterInfo) {
    m_Menu.OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
                      IfAlive(&MonsterMenuInfoFlow::OnDescriptionFeedBackRequest), nullptr);
    // This entry lies on top of the description's own one, which stays pushed during feeding;
    // popping it in OnDescriptionFeedBackRequest brings the description's handler back.
    m_Menu.PushBack(IfAlive(&MonsterMenuInfoFlow::OnDescriptionFeedBackRequest));
    if (MonsterDescriptionController* d = m_Menu.descriptionController.Get()) {
        d->SetFeedButtonEnabled(false);
        d->SetLockButtonEnabled(false);
        d->SetPrevMonsterButtonEnabled(false);
        d->SetNextMonsterButtonEnabled(false);
        d->SetSkillRearrangeButtonEnabled(false);
    }
    engine::GameObject* go = engine::Template::Instantiate(m_Menu.descriptionFeedPrefab, m_Menu.NearRoot());
    MonsterDescriptionFeedController* feed =
        go ? go->GetComponent<MonsterDescriptionFeedController>() : nullptr;
    descriptionFeedController = feed;
    // The header and back entry are already in place at this point, so the player can still go
    // back when no feed screen could be opened.
    if (!feed || !monsterInfo) return;
    // Passes each update from the feed screen on to the description panel, so that the values
    // shown there follow the feeding.
    feed->onMonsterInfoUpdate = IfAlive([](MonsterMenuInfoFlow& s, const PlayerMonsterInfo& m) {
        if (MonsterDescriptionController* d = s.m_Menu.descriptionController.Get()) d->SetMonsterInfo(m);
    });
    // The feeding screen plays its eating and touching motions on the model shown.
    feed->Open(monsterInfo, m_Menu.descriptionModelController.Get(), m_Menu.menuBGController.Get());
}

// Clearing the member first makes a second call do nothing. The object is destroyed in the
// callback given to Close, not straight away, and it is held through a Ref because it may already
// be gone by then. The callback does not use this flow, so it also works after the flow itself has
// ended.
void MonsterMenuInfoFlow::CloseDescriptionFeed() {
    MonsterDescriptionFeedController* feed = descriptionFeedController.Get();
    descriptionFeedController = nullptr;
    if (!feed) return;
    engine::Ref<engine::GameObject> go(feed->gameObject());
    feed->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void MonsterMenuInfoFlow::MonsterDescriptionFeedState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Feeding takes the monster from PlayerDataManager, while the other sub states read
        // m_Menu.tmpPlayerInfo.
        const auto& player = PlayerDataManager::Instance()->GetPlayerInfo();
        OpenDescriptionFeed(player ? player->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                                   : nullptr);
    } else if (c == FSM::Case::Exit) {
        // Updated on the way out, before the default sub state looks the monster up in
        // tmpPlayerInfo again.
        m_Menu.UpdateTemporaryData();
        CloseDescriptionFeed();
    }
}

void MonsterMenuInfoFlow::OnDescriptionFeedBackRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionFeedState>())) return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_Menu.subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
}

// ---- skill rearrangement

void MonsterMenuInfoFlow::OpenMonsterSkillRearrange(const PlayerMonsterInfo& monsterInfo) {
    m_Menu.OpenMenuBG(eMonsterMenuBGIconType::List, T(AllText::HomeMonsterListTitle),
                      IfAlive(&MonsterMenuInfoFlow::OnDescriptionSkillRearrangeBackRequest), nullptr);
    engine::GameObject* go = engine::Template::Instantiate(m_Menu.skillRearrangePrefab, m_Menu.NearRoot());
    MonsterSkillRearrangeController* screen =
        go ? go->GetComponent<MonsterSkillRearrangeController>() : nullptr;
    skillRearrangeController = screen;
    if (screen) {
        screen->Init(monsterInfo, IfAlive([](MonsterMenuInfoFlow& s, const auto& list) {
                         // The screen's list is copied into a vector of int, the form that the
                         // decide handler and the transaction take.
                         s.OnDescriptionSkillRearrangeDecide(std::vector<int>(list.begin(), list.end()));
                     }));
        screen->Open(nullptr);
    }
    // Pushed even when no screen could be created, because both ways out, the back handler and the
    // reply to a decision, pop one entry.
    m_Menu.PushBack(IfAlive(&MonsterMenuInfoFlow::OnDescriptionSkillRearrangeBackRequest));
}

// Works like CloseDescriptionFeed: the member is cleared first, and the object is destroyed once
// Close calls back.
void MonsterMenuInfoFlow::CloseMonsterSkillRearrange() {
    MonsterSkillRearrangeController* screen = skillRearrangeController.Get();
    skillRearrangeController = nullptr;
    if (!screen) return;
    engine::Ref<engine::GameObject> go(screen->gameObject());
    screen->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

void MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        auto monster =
            m_Menu.tmpPlayerInfo
                ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                : nullptr;
        if (monster) OpenMonsterSkillRearrange(*monster);
    } else if (c == FSM::Case::Exit) {
        CloseMonsterSkillRearrange();
    }
}

// Does nothing on purpose while the reply is awaited: being in this sub state is enough to make
// the back, decide and description button handlers return early.
void MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeRequestState(FSM::Case) {}

void MonsterMenuInfoFlow::OnDescriptionSkillRearrangeBackRequest() {
    if (!InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeState>()))
        return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_Menu.subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
}

void MonsterMenuInfoFlow::OnDescriptionSkillRearrangeDecide(const std::vector<int>& list) {
    if (!InDescriptionSub(*this, State<&MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeState>()))
        return;
    // Switching before sending closes the rearrange screen through its Exit branch and makes a
    // second decide call fail the check above, so one decision sends one request.
    m_Menu.subStateMachine.ChangeStateImmediate(
        State<&MonsterMenuInfoFlow::MonsterDescriptionSkillRearrangeRequestState>());
    // The list is captured by value, since the reference points to a temporary vector that is gone
    // by the time a later reply arrives.
    MonsterTransactionManager::Instance().RearrangeMonsterActiveSkill(
        m_Menu.targetPlayerMonsterID, list, IfAlive([list](MonsterMenuInfoFlow& s, const BaseResponse& r) {
            if (!s.IsState<&MonsterMenuInfoFlow::MonsterDescriptionState>()) return;
            if (r.Error == eNetworkError::Success && s.m_Menu.tmpPlayerInfo) {
                if (auto m = s.m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(
                        s.m_Menu.targetPlayerMonsterID)) {
                    // Applies the accepted order to the menu's own data and then refreshes the
                    // panel; after an error both keep the old order.
                    PlayerLogic::RearrangeMonsterActiveSkill(*m, list);
                    if (MonsterDescriptionController* d = s.m_Menu.descriptionController.Get())
                        d->SetMonsterInfo(*m);
                }
            }
            // Removes the entry pushed by OpenMonsterSkillRearrange, after success and failure
            // alike. The back handler cannot have popped it earlier, because it ignores requests
            // during the wait.
            BackBtnMgr::Pop();
            s.m_Menu.subStateMachine.ChangeStateImmediate(
                s.State<&MonsterMenuInfoFlow::MonsterDescriptionDefaultState>());
        }));
}
