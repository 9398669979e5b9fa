/*
 * Runs the monster composition part of the monster menu as a set of states on the shared m_Menu:
 * pick a base, fill feed slots, confirm, send the request, then stage the result. The picks travel
 * between states in m_Menu.targetPlayerMonsterID and m_Menu.targetPlayerMonsterIDList, where 0
 * marks an empty slot. CompositionMainState is the hub that the select states return to, and it
 * rebuilds its screen from those ids on entry. Callbacks are wrapped in IfAlive and recheck the
 * current state, so a late tap or answer is dropped. Back handlers sit on the BackBtnMgr stack, so
 * a handler that leaves a screen must pop exactly what was pushed and keep the matching m_BackBtn
 * flag in step.
 */
#include "monster/MonsterMenuCompositionFlow.h"

#include <algorithm>

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterLogic.h"
#include "data/MonsterTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionController.h"
#include "monster/MonsterCompositionPlayerController.h"
#include "monster/MonsterListMenuController.h"
#include "monster/MonsterMenuController.h"
#include "monster/MonsterMessageDialogGController.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {

constexpr float kLongPressTime = 0.4f;
// Length of both the slot id list and the view list handed to the screen. The two must agree,
// since a slot index from the screen is used directly as an index into the ids.
constexpr int kFeedSlotNum = 5;
// Once the base has this limit over count, further gain from feeds no longer keeps composition
// open for a monster at its maximum level.
constexpr int kMaxLimitOverCount = 4;

std::string T(const char* key) {
    return TextManager::GetText(key);
}

// Drops empty slots, so the calculations see only real monsters. Positions are lost: slots {A,
// null, B} become {A, B}. Use SetCompositionFeedView where the slot position matters.
RecordList<PlayerMonsterInfo> Present(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& feeds) {
    RecordList<PlayerMonsterInfo> list;
    for (const auto& f : feeds)
        if (f) list.push_back(f);
    return list;
}

// Falls back to 0 when the base's master or its rarity entry cannot be found, so callers need no
// null check but must not read 0 as proof that there are no feeds.
int CompositionPrice(const PlayerMonsterInfo& base, const RecordList<PlayerMonsterInfo>& feeds) {
    auto master = MonsterLogic::MasterOf(base);
    auto rarity =
        master ? MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity) : nullptr;
    return rarity ? MonsterLogic::CalcMonsterCompositionPrice(base, *rarity, feeds) : 0;
}

// True only while the composition screen is up and its sub state is the default one. During a
// running request the sub state differs, so the screen's buttons and back are ignored until the
// answer arrives.
bool InCompositionMain(MonsterMenuCompositionFlow& s) {
    return s.IsState<&MonsterMenuCompositionFlow::CompositionMainState>() &&
           s.IsSubState(FSM::StateFunc(&FSM::State_Default));
}

}  // namespace

// ---- base select

void MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
            IfAlive(&MonsterMenuCompositionFlow::OnCompositionBaseMonsterSelectBackRequest),
            &m_BackBtnCompositionFlag,
            IfAlive([](MonsterMenuCompositionFlow& s, int id) { s.OnCompositionBaseMonsterSelect(id); }),
            true, false);
        // Must follow the opening of the list, because the marks are set on panels that are looked
        // up in it.
        MarkCompositionBasePanels();
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseMonsterList();
    }
}

// Every monster can be the base; locks and party membership are only shown.
void MonsterMenuCompositionFlow::MarkCompositionBasePanels() {
    MonsterListMenuController* list = m_Menu.listMenuController.Get();
    if (!list || !m_Menu.tmpPlayerInfo) return;
    const std::string partyGuide = T(AllText::HomeMonsterListPanelGuideQuestParty);
    auto onLong =
        IfAlive([](MonsterMenuCompositionFlow& s, int id) { s.OnLongCompositionBaseMonsterSelect(id); });
    for (const auto& monster : m_Menu.tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        // A monster without a panel in the list is skipped, so the marking does not depend on the
        // list showing every owned monster.
        if (!panel) continue;
        panel->SetIsLock(monster->isFavorite);
        if (m_Menu.IsMonsterJoinAnyParty(monster->playerMonsterID)) panel->SetGuideText(partyGuide);
        panel->SetLongPressDelegate(onLong, kLongPressTime);
    }
}

// Leaves for the menu's main state. One handler is popped when the list was opened from the menu,
// two when it was opened over the composition screen, whose handler was kept below.
void MonsterMenuCompositionFlow::OnCompositionBaseMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>()) return;
    m_BackBtnCompositionFlag = false;
    BackBtnMgr::Pop();
    // Reached from the composition screen: its handler goes too, so the home's is on top again.
    if (m_BackBtnCompositionMainFlag) {
        BackBtnMgr::Pop();
        m_BackBtnCompositionMainFlag = false;
    }
    m_Menu.Cancel();
    m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
}

void MonsterMenuCompositionFlow::OnCompositionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>()) return;
    m_Menu.targetPlayerMonsterID = playerMonsterID;
    // A new base starts with five empty slots, which also keeps a monster that was a feed from
    // staying in a slot after becoming the base.
    m_Menu.targetPlayerMonsterIDList.assign(kFeedSlotNum, 0);
    m_BackBtnCompositionFlag = false;
    // Pops the list's handler only. If the composition screen's own handler is still on the stack,
    // its flag stays true and CompositionMainState will not push it again.
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionMainState>());
}

// Does not pop or clear m_BackBtnCompositionFlag, because the list's back handler stays on the
// stack while the description is open and is needed again on return.
void MonsterMenuCompositionFlow::OnLongCompositionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>()) return;
    m_Menu.targetPlayerMonsterID = playerMonsterID;
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionBaseDescriptionState>());
}

// ---- candidate descriptions

void MonsterMenuCompositionFlow::CompositionBaseDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.LoadModelAndOpenDescription(
            m_Menu.targetPlayerMonsterID, T(AllText::HomeMonsterCompositionTitle),
            IfAlive(&MonsterMenuCompositionFlow::OnCompositionBaseDescriptionBackRequest));
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseDescription();
        m_Menu.ReleaseMonsterDescriptionModel();
    }
}

// Shows m_FeedTargetID rather than targetPlayerMonsterID, so looking at a candidate does not
// replace the chosen base.
void MonsterMenuCompositionFlow::CompositionFeedDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.LoadModelAndOpenDescription(
            m_FeedTargetID, T(AllText::HomeMonsterCompositionTitle),
            IfAlive(&MonsterMenuCompositionFlow::OnCompositionFeedDescriptionBackRequest));
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseDescription();
        m_Menu.ReleaseMonsterDescriptionModel();
    }
}

// Guarded, so that the header's back and the back key in one frame do not pop twice.
void MonsterMenuCompositionFlow::OnCompositionBaseDescriptionBackRequest() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionBaseDescriptionState>()) return;
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
}

void MonsterMenuCompositionFlow::OnCompositionFeedDescriptionBackRequest() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionFeedDescriptionState>()) return;
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
}

// ---- composition screen

void MonsterMenuCompositionFlow::CompositionMainState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Rearms the feed list: OnCompositionFeedSelect accepts one pick per visit and sets
            // this flag once it has stored it.
            m_CompositionFeedClickFlag = false;
            // Taken before OpenComposition, which computes from it. The list also outlives the
            // slot ids: they are zeroed after a successful request, while OpenCompositionPlayer
            // still needs the feeds.
            feedMonsterInfoList = m_Menu.GetTargetPlayerMonsterInfoList();
            m_Menu.RequestFullScreen(false);
            m_Menu.OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
                              IfAlive(&MonsterMenuCompositionFlow::OnCompositionMainBackRequest), nullptr);
            // This state is entered again after each select screen while its handler is still on
            // the stack. The flag keeps a second copy from being pushed, which would need an extra
            // pop to leave.
            if (!m_BackBtnCompositionMainFlag) {
                m_Menu.PushBack(IfAlive(&MonsterMenuCompositionFlow::OnCompositionMainBackRequest));
                m_BackBtnCompositionMainFlag = true;
            }
            OpenComposition();
            // Opens the screen for input, since InCompositionMain demands the default sub state.
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        case FSM::Case::Exec:
            m_Menu.subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // Ends a request sub state along with the screen, so the next visit cannot begin with
            // input blocked or accept an answer meant for this one.
            m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseComposition();
            break;
    }
}

// Keeps positions, unlike Present: slots {A, null, B} give A, a default entry, B and two more
// default entries. Feeds beyond the fifth are ignored. The result is a member because the screen
// receives its address, so it must not be a local.
void MonsterMenuCompositionFlow::SetCompositionFeedView(
    const std::vector<std::shared_ptr<PlayerMonsterInfo>>& feeds) {
    m_FeedViewList.assign(kFeedSlotNum, PlayerMonsterInfo{});
    for (size_t i = 0; i < feeds.size() && i < m_FeedViewList.size(); ++i)
        if (feeds[i]) m_FeedViewList[i] = *feeds[i];
}

// Builds the screen for the current base and slots, and records the base's values from before the
// composition. With no base or no screen it returns early and leaves the recorded values
// untouched.
void MonsterMenuCompositionFlow::OpenComposition() {
    auto base = m_Menu.tmpPlayerInfo
                    ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                    : nullptr;
    // An existing controller is reused; its callbacks and contents are set again below either way.
    if (!compositionController)
        compositionController =
            m_Menu.Create<MonsterCompositionController>(m_Menu.compositionPrefab, m_Menu.FarRoot());
    MonsterCompositionController* screen = compositionController.Get();
    if (!screen || !base) return;
    screen->onBaseMonsterSelect = IfAlive(&MonsterMenuCompositionFlow::OnCompositionMainBaseMonsterSelect);
    screen->onFeedMonsterDrop =
        IfAlive([](MonsterMenuCompositionFlow& s, int n) { s.OnCompositionMainFeedMonsterDrop(n); });
    screen->onFeedMonsterSelect =
        IfAlive([](MonsterMenuCompositionFlow& s, int n) { s.OnCompositionMainFeedMonsterSelect(n); });
    screen->onAllFeedMonsterSelect =
        IfAlive(&MonsterMenuCompositionFlow::OnCompositionMainAllFeedMonsterSelect);

    const RecordList<PlayerMonsterInfo> feeds = Present(feedMonsterInfoList);
    // Exp, limit over gain and price are all worked out from the same compacted feeds, so the
    // figures shown and the button state agree.
    const int exp = MonsterLogic::CalcMonsterCompositionExp(*base, feeds);
    const int limitOverGain = MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, feeds);
    const int price = CompositionPrice(*base, feeds);
    SetCompositionFeedView(feedMonsterInfoList);
    screen->Open(*base, &m_FeedViewList, exp, nullptr);

    std::string message = engine::Format(T(AllText::HomeMonsterCompositionDialogMessageFormat), price);
    bool enabled = false;
    // A base at maximum level can still gain from limit over. At level 50 of 50 with a gain of 1
    // and a count of 2 it passes on to the gold check; with a gain of 0, or with a count already
    // at 4, it stops here and the button stays off.
    if (base->level == base->maxLevel && (limitOverGain == 0 || base->limitOverCount == kMaxLimitOverCount)) {
        message += T(AllText::HomeMonsterCompositionDialogMaxLevelMessage);
    } else if (m_Menu.tmpPlayerInfo->gm < price) {
        message += T(AllText::HomeMonsterCompositionDialogGoldShortageMessage);
    } else {
        // With no exp to gain, for example with all slots empty, there is nothing to confirm and
        // the button stays disabled.
        enabled = exp != 0;
    }
    screen->ShowDecideDialog(message, IfAlive(&MonsterMenuCompositionFlow::OnCompositionMainDecide));
    screen->SetDecideButtonEnabled(enabled);

    // Snapshot of the base before composing. After the request the player data is refreshed, so
    // OpenCompositionPlayer could no longer read these old values from the monster itself.
    m_Lv = base->level;
    m_MaxLv = base->maxLevel;
    m_Hp = base->maxHP;
    m_Ap = base->maxAP;
    m_Atk = base->atk;
    m_Def = base->def;
    m_Spd = base->spd;
    m_Wis = base->wis;
    m_Gut = base->gut;
    m_Exp = base->exp;
    m_NowExp = exp;
    m_LimitCount = base->limitOverCount;
    m_Cost = base->cost;
}

void MonsterMenuCompositionFlow::CloseComposition() {
    CloseAndWait(&MonsterMenuCompositionFlow::compositionController);
}

// Clears the flag together with the pop, so the next entry into CompositionMainState pushes its
// handler afresh.
void MonsterMenuCompositionFlow::OnCompositionMainBackRequest() {
    if (!InCompositionMain(*this)) return;
    m_BackBtnCompositionMainFlag = false;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_Menu.SetStateFunc(State<&MonsterMenuController::MainState>());
}

// Leaves the composition handler on the stack with its flag set. Backing out of the base list then
// pops both, and choosing a base returns here without a second push.
void MonsterMenuCompositionFlow::OnCompositionMainBaseMonsterSelect() {
    if (!InCompositionMain(*this)) return;
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>());
    SoundManager::PlaySE("COMMON_OK", false);
}

void MonsterMenuCompositionFlow::OnCompositionMainFeedMonsterSelect(int index) {
    if (!InCompositionMain(*this)) return;
    // Remembers which slot was tapped; OnCompositionFeedSelect writes the chosen id at this index.
    m_Menu.targetMemberIndex = index;
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionFeedSelectState>());
}

void MonsterMenuCompositionFlow::OnCompositionMainAllFeedMonsterSelect() {
    if (!InCompositionMain(*this)) return;
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>());
}

// Empties one slot in place and updates the open screen without a state change. The other feeds
// keep their positions: dropping index 1 from {7, 8, 9, 0, 0} leaves {7, 0, 9, 0, 0}. An index
// outside the list or an already empty slot is ignored.
void MonsterMenuCompositionFlow::OnCompositionMainFeedMonsterDrop(int index) {
    if (!InCompositionMain(*this)) return;
    if (index < 0 || index >= static_cast<int>(m_Menu.targetPlayerMonsterIDList.size())) return;
    if (m_Menu.targetPlayerMonsterIDList[static_cast<size_t>(index)] == 0) return;
    m_Menu.targetPlayerMonsterIDList[static_cast<size_t>(index)] = 0;
    auto base = m_Menu.tmpPlayerInfo
                    ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                    : nullptr;
    MonsterCompositionController* screen = compositionController.Get();
    if (!base || !screen) return;
    // Read after the slot has been zeroed, so the exp, price and view below no longer include the
    // dropped monster.
    const auto slots = m_Menu.GetTargetPlayerMonsterInfoList();
    const RecordList<PlayerMonsterInfo> feeds = Present(slots);
    const int exp = MonsterLogic::CalcMonsterCompositionExp(*base, feeds);
    const int price = CompositionPrice(*base, feeds);
    SetCompositionFeedView(slots);
    screen->SetBaseMonsterInfo(*base);
    screen->SetFeedMonsterInfoList(&m_FeedViewList);
    screen->SetExp(exp);
    screen->SetDecideDialogMessage(
        engine::Format(T(AllText::HomeMonsterCompositionDialogMessageFormat), price));
    screen->SetDecideButtonEnabled(price != 0 && m_Menu.tmpPlayerInfo->gm >= price);
    // The player stages what is composed, so the removed feed no longer counts.
    m_NowExp = exp;
}

// ---- decide, warning and request

void MonsterMenuCompositionFlow::OnCompositionMainDecide() {
    if (!InCompositionMain(*this)) return;
    for (const auto& feed : m_Menu.feedMonsterCompositonPlayerInfoList) {
        auto master = feed ? MonsterLogic::MasterOf(*feed) : nullptr;
        // The comparison is strict: a feed of rarity Rare passes without a question, and one feed
        // above it is enough to raise the warning.
        if (master && static_cast<int>(master->rarity) > static_cast<int>(eMonsterRarity::Rare))
            m_CompositionWarningWindowFlag = true;
    }
    if (!m_CompositionWarningWindowFlag) {
        // Changing the sub state immediately makes InCompositionMain false before this call
        // returns, so a second press cannot send the same composition again.
        m_Menu.subStateMachine.ChangeStateImmediate(
            State<&MonsterMenuCompositionFlow::CompositionMainRequestState>());
        return;
    }
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    if (!win) {
        // Without a window nobody could answer, so the flag is taken back and nothing is sent. The
        // next press checks the feeds anew.
        m_CompositionWarningWindowFlag = false;
        return;
    }
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        win->transform()->SetParent(canvas->transform(), false);
    // CloseCompositionWarningWindow finds the window through this reference, so it must be set
    // before an answer can arrive.
    m_Menu.commonWindow = win;
    win->Open_NoYes(T(AllText::HomeMonsterCompositionRarityWarningText), UICommonMessageWindow::Size::LINE4,
                    IfAlive([](MonsterMenuCompositionFlow& s, bool isYes) {
                        s.CloseCompositionWarningWindow();
                        s.m_CompositionWarningWindowFlag = false;
                        s.m_Menu.Cancel();
                        BackBtnMgr::SetKeyEnable(true);
                        // The window is closed and the flag reset for both answers, but yes counts
                        // only if the composition screen is still up and idle at that moment.
                        if (isYes && InCompositionMain(s))
                            s.m_Menu.subStateMachine.ChangeStateImmediate(
                                s.State<&MonsterMenuCompositionFlow::CompositionMainRequestState>());
                    }),
                    "", "");
}

// Tolerates a window that is already gone: it closes and destroys only a live one, and clears the
// reference in both cases.
void MonsterMenuCompositionFlow::CloseCompositionWarningWindow() {
    if (UICommonMessageWindow* w = m_Menu.commonWindow.Get()) {
        w->Close();
        engine::Object::Destroy(w->gameObject());
    }
    m_Menu.commonWindow = nullptr;
}

// Works on entry alone; there is nothing to poll, because the answer arrives through the callback.
// The slot list is passed whole, with 0 for empty slots.
void MonsterMenuCompositionFlow::CompositionMainRequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    MonsterTransactionManager::Instance().ComposeMonster(
        m_Menu.targetPlayerMonsterID, m_Menu.targetPlayerMonsterIDList,
        IfAlive([](MonsterMenuCompositionFlow& s, const ComposeMonsterResponse& r) {
            s.OnComposeMonsterResponse(r.Error, r.resultType);
        }));
}

// Accepts an answer only while its request sub state is active. On failure the slots stay filled
// and the player can try again; on success the data is refreshed and the result is handed to the
// staging state.
void MonsterMenuCompositionFlow::OnComposeMonsterResponse(eNetworkError error,
                                                          eMonsterCompositionResultType resultType) {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionMainState>() ||
        !IsSubState<&MonsterMenuCompositionFlow::CompositionMainRequestState>())
        return;
    if (error != eNetworkError::Success) {
        // Shown, then the screen answers again with its slots as they were.
        m_Menu.ShowErrorMessage(IfAlive([](MonsterMenuCompositionFlow& s) {
            if (s.IsState<&MonsterMenuCompositionFlow::CompositionMainState>())
                s.m_Menu.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
        }));
        return;
    }
    m_Menu.UpdateTemporaryData();
    // Cleared because these feeds have been used up. Returning to the composition screen with the
    // same base therefore starts with empty slots.
    m_Menu.targetPlayerMonsterIDList.assign(kFeedSlotNum, 0);
    // Blocks the back key while the result is staged. LeaveCompositionPlayer turns it on again, so
    // every way out of the staging has to go through there.
    BackBtnMgr::SetKeyEnable(false);
    compositionResultType = resultType;
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionPlayerState>());
}

// ---- feed select

void MonsterMenuCompositionFlow::CompositionFeedSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        m_Menu.OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
            IfAlive(&MonsterMenuCompositionFlow::OnCompositionFeedSelectBackRequest),
            &m_BackBtnCompositionFeedFlag,
            IfAlive([](MonsterMenuCompositionFlow& s, int id) { s.OnCompositionFeedSelect(id); }), true,
            false);
        // False means the list is for one slot: monsters already in any slot are blocked, so the
        // same one cannot be picked twice.
        MarkCompositionFeedPanels(false);
    } else if (c == FSM::Case::Exit) {
        m_Menu.CloseMonsterList();
    }
}

// The base, locked monsters, monsters in a slot and party members cannot be fed. In the all-feed
// select a monster in a slot shows its slot number and stays selectable, so a tap frees it.
void MonsterMenuCompositionFlow::MarkCompositionFeedPanels(bool allFeed) {
    MonsterListMenuController* list = m_Menu.listMenuController.Get();
    if (!list || !m_Menu.tmpPlayerInfo) return;
    const std::string partyGuide = T(AllText::HomeMonsterListPanelGuideQuestParty);
    auto onLong = IfAlive([](MonsterMenuCompositionFlow& s, int id) { s.OnLongCompositionFeedSelect(id); });
    const auto& slots = m_Menu.targetPlayerMonsterIDList;
    for (const auto& monster : m_Menu.tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        const int id = monster->playerMonsterID;
        MonsterThumbnailController* panel = list->GetPanel(id);
        if (!panel) continue;
        // The position in the slot list doubles as the slot index. With slots {0, 42, 0, 0, 0},
        // monster 42 is found at index 1; a monster not found gets -1.
        const auto at = std::find(slots.begin(), slots.end(), id);
        const bool inSlot = at != slots.end();
        if (allFeed) {
            const int slot = inSlot ? static_cast<int>(at - slots.begin()) : -1;
            // Called for monsters outside the slots too, so the number of one that was just freed
            // is removed on refresh.
            m_Menu.SetMonsterListPanelMemberIndex(id, inSlot, slot);
            if (inSlot) continue;
        }
        panel->SetIsLock(monster->isFavorite);
        bool blocked = true;
        // The order of the cases matters: the base and locked monsters come first, so they keep
        // their own text colour even when they are also in a slot or a party.
        if (id == m_Menu.targetPlayerMonsterID || monster->isFavorite) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(m_Menu.CostOverGuideTextColor);
        } else if (inSlot) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(m_Menu.DefaultGuideTextColor);
        } else if (m_Menu.IsMonsterJoinAnyParty(id)) {
            panel->SetGuideText(partyGuide);
            panel->SetGuideTextColor(m_Menu.DefaultGuideTextColor);
        } else {
            panel->SetGuideText("");
            panel->SetGuideTextColor(m_Menu.DefaultGuideTextColor);
            // The only case that leaves a monster selectable; each earlier one keeps the initial
            // blocked value.
            blocked = false;
        }
        panel->SetDisableImageVisible(blocked);
        panel->SetSelectButtonEnabled(!blocked);
        panel->SetLongPressDelegate(onLong, kLongPressTime);
    }
}

void MonsterMenuCompositionFlow::OnCompositionFeedSelectBackRequest() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionFeedSelectState>()) return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_BackBtnCompositionFeedFlag = false;
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionMainState>());
}

// Stores the pick in the slot remembered in targetMemberIndex, replacing what was there, and
// returns to the composition screen. Picking the base is refused and the list stays open. An index
// outside the list changes no slot but still returns.
void MonsterMenuCompositionFlow::OnCompositionFeedSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionFeedSelectState>()) return;
    if (!m_CompositionFeedClickFlag) {
        if (playerMonsterID == m_Menu.targetPlayerMonsterID) return;
        if (m_Menu.targetMemberIndex >= 0 &&
            m_Menu.targetMemberIndex < static_cast<int>(m_Menu.targetPlayerMonsterIDList.size()))
            m_Menu.targetPlayerMonsterIDList[static_cast<size_t>(m_Menu.targetMemberIndex)] = playerMonsterID;
        m_CompositionFeedClickFlag = true;
    }
    m_BackBtnCompositionFeedFlag = false;
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionMainState>());
}

// Answers only in the single slot select. The candidate goes to m_FeedTargetID, so the base and
// the slots are unchanged when the description closes, and the list's back handler stays in place
// for the return.
void MonsterMenuCompositionFlow::OnLongCompositionFeedSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionFeedSelectState>()) return;
    if (!m_CompositionFeedClickFlag) {
        if (playerMonsterID == m_Menu.targetPlayerMonsterID) return;
        m_FeedTargetID = playerMonsterID;
    }
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionFeedDescriptionState>());
}

// ---- all five at once

void MonsterMenuCompositionFlow::CompositionAllFeedSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Passes no flag for the back handler, unlike the other two lists. This state has no
        // description to come back from, so deciding or going back just pops once.
        m_Menu.OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
            IfAlive(&MonsterMenuCompositionFlow::OnCompositionAllFeedSelectBackRequest), nullptr,
            IfAlive([](MonsterMenuCompositionFlow& s, int id) { s.OnAllFeedSelect(id); }), true, true);
        if (!messageDialogG)
            messageDialogG =
                m_Menu.Create<MonsterMessageDialogGController>(m_Menu.messageDialogGPrefab, m_Menu.FarRoot());
        if (MonsterMessageDialogGController* dialog = messageDialogG.Get())
            dialog->Open(IfAlive(&MonsterMenuCompositionFlow::OnAllFeedDecide),
                         IfAlive(&MonsterMenuCompositionFlow::OnAllFeedCancel), nullptr);
        // Comes last because it needs both the list's panels and the open dialog, which receives
        // the totals for slots filled before this visit.
        RefreshAllFeedSelect();
    } else if (c == FSM::Case::Exit) {
        CloseAllFeedDialog();
        m_Menu.CloseMonsterList();
    }
}

// Brings marks and totals in line with the slots, so it has to run after each change to them. The
// panels are updated even if the dialog or the base is missing.
void MonsterMenuCompositionFlow::RefreshAllFeedSelect() {
    MarkCompositionFeedPanels(true);
    MonsterMessageDialogGController* dialog = messageDialogG.Get();
    auto base = m_Menu.tmpPlayerInfo
                    ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
                    : nullptr;
    if (!dialog || !base) return;
    const RecordList<PlayerMonsterInfo> feeds = Present(m_Menu.GetTargetPlayerMonsterInfoList());
    dialog->SetExp(MonsterLogic::CalcMonsterCompositionExp(*base, feeds));
    dialog->SetPrice(CompositionPrice(*base, feeds));
}

// The dialog goes once closed; the next state does not wait for it.
void MonsterMenuCompositionFlow::CloseAllFeedDialog() {
    MonsterMessageDialogGController* dialog = messageDialogG.Get();
    // Cleared before closing starts, so that opening the select again makes a new dialog instead
    // of reusing one that is on its way out.
    messageDialogG = nullptr;
    if (!dialog) return;
    engine::Ref<engine::GameObject> go(dialog->gameObject());
    // The callback holds a reference to the game object and not to this flow, so it can finish
    // after the flow has gone, and does nothing if the object was destroyed first.
    dialog->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

// A tap toggles a monster. With {7, 0, 9, 0, 0}, tapping 9 gives {7, 0, 0, 0, 0}, and tapping 5
// next fills the first gap: {7, 5, 0, 0, 0}. When no slot is free the tap is ignored. Blocked
// monsters are kept out by the panel marks, not by a check here.
void MonsterMenuCompositionFlow::OnAllFeedSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>()) return;
    auto& slots = m_Menu.targetPlayerMonsterIDList;
    auto at = std::find(slots.begin(), slots.end(), playerMonsterID);
    if (at != slots.end()) {
        *at = 0;
    } else {
        auto free = std::find(slots.begin(), slots.end(), 0);
        if (free == slots.end()) return;
        *free = playerMonsterID;
    }
    RefreshAllFeedSelect();
}

// Empties all slots but stays on the list, so the player can start the selection over.
void MonsterMenuCompositionFlow::OnAllFeedCancel() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>()) return;
    std::fill(m_Menu.targetPlayerMonsterIDList.begin(), m_Menu.targetPlayerMonsterIDList.end(), 0);
    RefreshAllFeedSelect();
}

// Needs no copy step: each tap has already written to the shared slots, which CompositionMainState
// reads on entry.
void MonsterMenuCompositionFlow::OnAllFeedDecide() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>()) return;
    BackBtnMgr::Pop();
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionMainState>());
}

void MonsterMenuCompositionFlow::OnCompositionAllFeedSelectBackRequest() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionAllFeedSelectState>()) return;
    BackBtnMgr::Pop();
    m_Menu.Cancel();
    m_Menu.SetStateFunc(State<&MonsterMenuCompositionFlow::CompositionMainState>());
}

// ---- composition player

// The player stages the result over the base's model on the summon stage.
void MonsterMenuCompositionFlow::CompositionPlayerState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        const auto& record = PlayerDataManager::Instance()->GetPlayerInfo();
        auto base = record ? record->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID) : nullptr;
        const auto master = base ? base->monsterMaster() : nullptr;
        // Without master data there is no model to load, and so no load callback to wait for. The
        // player is opened directly, and OpenCompositionPlayer deals with a missing base itself.
        if (!master) {
            OpenCompositionPlayer();
            return;
        }
        const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
        m_Menu.LoadMonsterDescriptionModel(
            id,
            MonsterDataManager::Instance()->GetMonsterDescriptionViewMasterInfo(id.monsterModelCategory,
                                                                                id.generation),
            eHomeMapModelType::Summon, IfAlive([](MonsterMenuCompositionFlow& s) {
                // Loading may end after the state was left, or when a player already exists; in
                // both cases the callback must not create another.
                if (s.IsState<&MonsterMenuCompositionFlow::CompositionPlayerState>() &&
                    !s.compositionPlayController)
                    s.OpenCompositionPlayer();
            }));
    } else if (c == FSM::Case::Exit) {
        if (m_Menu.requestMissionUpdate) m_Menu.requestMissionUpdate();
        // Usually a repeat, since LeaveCompositionPlayer has already destroyed the player. It
        // covers any other way out of the state and is harmless the second time because the
        // reference is then null.
        DestroyCompositionPlayer();
        m_Menu.ReleaseMonsterDescriptionModel();
        // Home shows its bars and header again.
        if (m_Menu.requestAllScreen) m_Menu.requestAllScreen(false);
    }
}

void MonsterMenuCompositionFlow::OpenCompositionPlayer() {
    if (m_Menu.requestAllScreen) m_Menu.requestAllScreen(true);
    // Looked up again after the request refreshed the data, so this is the base as it stands now,
    // next to the old values kept in m_Lv and the fields set with it.
    m_Menu.baseMonsterInfo =
        m_Menu.tmpPlayerInfo
            ? m_Menu.tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(m_Menu.targetPlayerMonsterID)
            : nullptr;
    MonsterCompositionPlayerController* player = m_Menu.baseMonsterInfo
                                                     ? m_Menu.Create<MonsterCompositionPlayerController>(
                                                           m_Menu.compositionPlayerPrefab, m_Menu.FarRoot())
                                                     : nullptr;
    compositionPlayController = player;
    if (!player) {
        // Nothing to stage: leave as the finish button would.
        LeaveCompositionPlayer(State<&MonsterMenuController::MainState>(), false);
        return;
    }
    // Uses the list saved on entering the composition screen, because the slot ids were zeroed
    // when the request succeeded.
    const int exp =
        MonsterLogic::CalcMonsterCompositionExp(*m_Menu.baseMonsterInfo, Present(feedMonsterInfoList));
    player->SetCompositionStatus(m_Lv, m_MaxLv, m_Hp, m_Ap, m_Atk, m_Def, m_Spd, m_Wis, m_Gut, m_Exp,
                                 m_NowExp, m_LimitCount, m_Cost);
    std::vector<PlayerMonsterInfo> feeds;
    for (const auto& f : m_Menu.feedMonsterCompositonPlayerInfoList)
        if (f) feeds.push_back(*f);
    // Effects hang under the menu's effect root if there is one, otherwise under the player
    // itself.
    engine::Transform* effects =
        m_Menu.monsterEffectRoot ? m_Menu.monsterEffectRoot.Get() : player->transform();
    // These three are the ways out of the staging, and are set before Open so that they are in
    // place once it runs.
    player->finishDelegate = IfAlive(&MonsterMenuCompositionFlow::OnFinish);
    player->changeDelegate = IfAlive(&MonsterMenuCompositionFlow::OnChange);
    player->sameDelegate = IfAlive(&MonsterMenuCompositionFlow::OnSame);
    player->Open(*m_Menu.baseMonsterInfo, feeds, exp, effects, compositionResultType, nullptr);
}

void MonsterMenuCompositionFlow::DestroyCompositionPlayer() {
    if (MonsterCompositionPlayerController* p = compositionPlayController.Get())
        engine::Object::Destroy(p->gameObject());
    compositionPlayController = nullptr;
}

// Common way out of the staging. Pass true for keepMainHandler only when going back to
// CompositionMainState, which then finds its handler and flag still set; for any other target the
// handler is popped here so it cannot outlive its screen.
void MonsterMenuCompositionFlow::LeaveCompositionPlayer(FSM::StateFunc next, bool keepMainHandler) {
    BackBtnMgr::SetKeyEnable(true);
    DestroyCompositionPlayer();
    if (!keepMainHandler && m_BackBtnCompositionMainFlag) {
        BackBtnMgr::Pop();
        m_BackBtnCompositionMainFlag = false;
    }
    m_Menu.SetStateFunc(next);
}

void MonsterMenuCompositionFlow::OnFinish() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionPlayerState>()) return;
    LeaveCompositionPlayer(State<&MonsterMenuController::MainState>(), false);
}

// Goes to the base list without the composition handler, so backing out from there pops just the
// list's own.
void MonsterMenuCompositionFlow::OnChange() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionPlayerState>()) return;
    LeaveCompositionPlayer(State<&MonsterMenuCompositionFlow::CompositionBaseMonsterSelectState>(), false);
}

// Keeps the base id, so the composition screen opens again for the same monster with its refreshed
// values and empty slots.
void MonsterMenuCompositionFlow::OnSame() {
    if (!IsState<&MonsterMenuCompositionFlow::CompositionPlayerState>()) return;
    LeaveCompositionPlayer(State<&MonsterMenuCompositionFlow::CompositionMainState>(), true);
}
