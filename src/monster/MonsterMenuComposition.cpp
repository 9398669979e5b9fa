// The composition menu of the monster menu: the base select, the composition screen with its feed
// slots and decide dialog, the feed select, the candidates' descriptions, the request and the
// composition player.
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
// Length of both the ID list and the view list of the slots. An ID of 0 marks an empty slot.
constexpr int kFeedSlotNum = 5;
// Once a base has this limit-over count, further gain no longer counts in its favour when
// OpenComposition decides whether a base at its level cap can still be composed.
constexpr int kMaxLimitOverCount = 4;

std::string T(const char* key) {
    return TextManager::GetText(key);
}

// Drops the empty slots for the calculations, which lose the positions by it: {A, null, B, null,
// null} becomes {A, B}. Code that needs the positions takes the unfiltered list.
RecordList<PlayerMonsterInfo> Present(const std::vector<std::shared_ptr<PlayerMonsterInfo>>& feeds) {
    RecordList<PlayerMonsterInfo> list;
    for (const auto& f : feeds)
        if (f) list.push_back(f);
    return list;
}

// Gives 0 when the base has no master or its rarity has no master row, so a price of 0 does not
// prove that there are no feeds.
int CompositionPrice(const PlayerMonsterInfo& base, const RecordList<PlayerMonsterInfo>& feeds) {
    auto master = MonsterLogic::MasterOf(base);
    auto rarity =
        master ? MonsterLogic::GetMonsterRarityMasterInfo(master->rarity, master->subRarity) : nullptr;
    return rarity ? MonsterLogic::CalcMonsterCompositionPrice(base, *rarity, feeds) : 0;
}

// True only while the screen waits for input. During the request the sub state differs, so the
// screen's handlers ignore taps and the slots cannot change under a request on its way.
bool InCompositionMain(MonsterMenuController& s) {
    return s.IsState<&MonsterMenuController::CompositionMainState>() &&
           s.IsSubState(FSM::StateFunc(&FSM::State_Default));
}

}  // namespace

// ---- base select

void MonsterMenuController::CompositionBaseMonsterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
            engine::IfAlive(this, &MonsterMenuController::OnCompositionBaseMonsterSelectBackRequest),
            &m_BackBtnCompositionFlag,
            engine::IfAlive(this,
                            [](MonsterMenuController& s, int id) { s.OnCompositionBaseMonsterSelect(id); }),
            true, false);
        // Runs after the list is opened, because it decorates the panels that the list has
        // created.
        MarkCompositionBasePanels();
    } else if (c == FSM::Case::Exit) {
        CloseMonsterList();
    }
}

// Every monster can be the base; locks and party membership are only shown.
void MonsterMenuController::MarkCompositionBasePanels() {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    const std::string partyGuide = T(AllText::HomeMonsterListPanelGuideQuestParty);
    auto onLong = engine::IfAlive(
        this, [](MonsterMenuController& s, int id) { s.OnLongCompositionBaseMonsterSelect(id); });
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        MonsterThumbnailController* panel = list->GetPanel(monster->playerMonsterID);
        // A monster without a panel in the list is simply passed over.
        if (!panel) continue;
        panel->SetIsLock(monster->isFavorite);
        if (IsMonsterJoinAnyParty(monster->playerMonsterID)) panel->SetGuideText(partyGuide);
        panel->SetLongPressDelegate(onLong, kLongPressTime);
    }
}

void MonsterMenuController::OnCompositionBaseMonsterSelectBackRequest() {
    if (!IsState<&MonsterMenuController::CompositionBaseMonsterSelectState>()) return;
    m_BackBtnCompositionFlag = false;
    BackBtnMgr::Pop();
    // Reached from the composition screen: its handler goes too, so the home's is on top again.
    if (m_BackBtnCompositionMainFlag) {
        BackBtnMgr::Pop();
        m_BackBtnCompositionMainFlag = false;
    }
    Cancel();
    SetStateFunc(State<&MonsterMenuController::MainState>());
}

// Pops only the list's back handler. When the select was opened from the composition screen, that
// screen's handler stays and m_BackBtnCompositionMainFlag stays set, so CompositionMainState does
// not push a second one.
void MonsterMenuController::OnCompositionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::CompositionBaseMonsterSelectState>()) return;
    targetPlayerMonsterID = playerMonsterID;
    // A new base starts with five empty slots. The list needs its full length here, because later
    // code looks for a 0 entry to find a free slot.
    targetPlayerMonsterIDList.assign(kFeedSlotNum, 0);
    m_BackBtnCompositionFlag = false;
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::CompositionMainState>());
}

// Unlike a tap, a long press neither pops the list's back handler nor clears its flag, since the
// description returns to this same list.
void MonsterMenuController::OnLongCompositionBaseMonsterSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::CompositionBaseMonsterSelectState>()) return;
    targetPlayerMonsterID = playerMonsterID;
    SetStateFunc(State<&MonsterMenuController::CompositionBaseDescriptionState>());
}

// ---- candidate descriptions

void MonsterMenuController::CompositionBaseDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        LoadModelAndOpenDescription(
            targetPlayerMonsterID, T(AllText::HomeMonsterCompositionTitle),
            engine::IfAlive(this, &MonsterMenuController::OnCompositionBaseDescriptionBackRequest));
    } else if (c == FSM::Case::Exit) {
        // The view closes before the model it was opened with is released.
        CloseDescription();
        ReleaseMonsterDescriptionModel();
    }
}

// Works on m_FeedTargetID, so looking at a candidate leaves the chosen base in
// targetPlayerMonsterID untouched.
void MonsterMenuController::CompositionFeedDescriptionState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        LoadModelAndOpenDescription(
            m_FeedTargetID, T(AllText::HomeMonsterCompositionTitle),
            engine::IfAlive(this, &MonsterMenuController::OnCompositionFeedDescriptionBackRequest));
    } else if (c == FSM::Case::Exit) {
        CloseDescription();
        ReleaseMonsterDescriptionModel();
    }
}

// Guarded, so that the header's back and the back key in one frame do not pop twice.
void MonsterMenuController::OnCompositionBaseDescriptionBackRequest() {
    if (!IsState<&MonsterMenuController::CompositionBaseDescriptionState>()) return;
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::CompositionBaseMonsterSelectState>());
}

void MonsterMenuController::OnCompositionFeedDescriptionBackRequest() {
    if (!IsState<&MonsterMenuController::CompositionFeedDescriptionState>()) return;
    // Pops one handler only, the one of the description; m_BackBtnCompositionFeedFlag is left as
    // it was for the feed list that opens again.
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::CompositionFeedSelectState>());
}

// ---- composition screen

void MonsterMenuController::CompositionMainState(FSM::Case c) {
    switch (c) {
        case FSM::Case::Init:
            // Lets the next feed select accept a tap again; OnCompositionFeedSelect raises the
            // flag with the first one.
            m_CompositionFeedClickFlag = false;
            // Resolves the slot IDs to records before OpenComposition reads them. The list also
            // outlives the request, when the IDs are already cleared, and feeds the player's exp
            // calculation.
            feedMonsterInfoList = GetTargetPlayerMonsterInfoList();
            RequestFullScreen(false);
            OpenMenuBG(eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
                       engine::IfAlive(this, &MonsterMenuController::OnCompositionMainBackRequest), nullptr);
            // The handler is pushed once and survives trips to the feed selects and the base
            // select. The flag records that it is on the stack, so each path that leaves for good
            // knows whether to pop it.
            if (!m_BackBtnCompositionMainFlag) {
                PushBack(engine::IfAlive(this, &MonsterMenuController::OnCompositionMainBackRequest));
                m_BackBtnCompositionMainFlag = true;
            }
            OpenComposition();
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            break;
        case FSM::Case::Exec:
            subStateMachine.Update();
            break;
        case FSM::Case::Exit:
            // Ends a request sub state along with the screen, so that the state is not left with a
            // request still marked as running.
            subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
            CloseComposition();
            break;
    }
}

void MonsterMenuController::SetCompositionFeedView(
    const std::vector<std::shared_ptr<PlayerMonsterInfo>>& feeds) {
    // Starts from default records, so a slot emptied since the last call shows nothing of its
    // former monster. Positions are kept: a feed in slot 2 stays in slot 2 when slot 1 is empty.
    // The list is a member because the screen receives its address.
    m_FeedViewList.assign(kFeedSlotNum, PlayerMonsterInfo{});
    for (size_t i = 0; i < feeds.size() && i < m_FeedViewList.size(); ++i)
        if (feeds[i]) m_FeedViewList[i] = *feeds[i];
}

void MonsterMenuController::OpenComposition() {
    auto base =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    // An existing screen is used again and only gets its callbacks and values renewed.
    if (!compositionController)
        compositionController = Create<MonsterCompositionController>(compositionPrefab, FarRoot());
    MonsterCompositionController* screen = compositionController.Get();
    if (!screen || !base) return;
    screen->onBaseMonsterSelect =
        engine::IfAlive(this, &MonsterMenuController::OnCompositionMainBaseMonsterSelect);
    screen->onFeedMonsterDrop =
        engine::IfAlive(this, [](MonsterMenuController& s, int n) { s.OnCompositionMainFeedMonsterDrop(n); });
    screen->onFeedMonsterSelect = engine::IfAlive(
        this, [](MonsterMenuController& s, int n) { s.OnCompositionMainFeedMonsterSelect(n); });
    screen->onAllFeedMonsterSelect =
        engine::IfAlive(this, &MonsterMenuController::OnCompositionMainAllFeedMonsterSelect);

    // The filtered list is for the sums, while the screen gets the slots with their gaps through
    // SetCompositionFeedView.
    const RecordList<PlayerMonsterInfo> feeds = Present(feedMonsterInfoList);
    const int exp = MonsterLogic::CalcMonsterCompositionExp(*base, feeds);
    const int limitOverGain = MonsterLogic::CalcMonsterCompositionLimitOverCount(*base, feeds);
    const int price = CompositionPrice(*base, feeds);
    SetCompositionFeedView(feedMonsterInfoList);
    screen->Open(*base, &m_FeedViewList, exp, nullptr);

    std::string message = engine::Format(T(AllText::HomeMonsterCompositionDialogMessageFormat), price);
    bool enabled = false;
    // A base at its level cap can gain only through limit over. At level 50 of 50 with a gain of
    // 0, or with a gain of 1 but a count of 4 already, the button stays off; a gain of 1 at count
    // 2 goes on to the gold check. This test comes first, so its message wins over a gold
    // shortage.
    if (base->level == base->maxLevel && (limitOverGain == 0 || base->limitOverCount == kMaxLimitOverCount)) {
        message += T(AllText::HomeMonsterCompositionDialogMaxLevelMessage);
    } else if (tmpPlayerInfo->gm < price) {
        message += T(AllText::HomeMonsterCompositionDialogGoldShortageMessage);
    } else {
        // Gold equal to the price is enough to get here, but feeds that yield no exp still leave
        // the button off.
        enabled = exp != 0;
    }
    screen->ShowDecideDialog(message, engine::IfAlive(this, &MonsterMenuController::OnCompositionMainDecide));
    screen->SetDecideButtonEnabled(enabled);

    // Keeps the base as it was before composing. After the response the temporary data holds the
    // new values, and the player needs the old ones to show the change.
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
    // The exp to be gained from the feeds, not the exp the base already has, which is in m_Exp.
    m_NowExp = exp;
    m_LimitCount = base->limitOverCount;
    m_Cost = base->cost;
}

void MonsterMenuController::CloseComposition() {
    MonsterCompositionController* screen = compositionController.Get();
    if (!screen) return;
    engine::Ref<MonsterMenuController> self(this);
    // This task tells the state change when the screen is gone: it answers true once
    // compositionController is cleared, or when the menu itself no longer exists. It is queued
    // before Close, so even a callback that runs at once is noticed.
    changeStateTask.push_back([self] { return !self || !self->compositionController; });
    screen->Close(engine::IfAlive(this, [](MonsterMenuController& s) {
        if (MonsterCompositionController* c = s.compositionController.Get())
            engine::Object::Destroy(c->gameObject());
        s.compositionController = nullptr;
    }));
}

void MonsterMenuController::OnCompositionMainBackRequest() {
    if (!InCompositionMain(*this)) return;
    m_BackBtnCompositionMainFlag = false;
    BackBtnMgr::Pop();
    Cancel();
    SetStateFunc(State<&MonsterMenuController::MainState>());
}

// Leaves the composition screen's back handler in place. A choice in the base select returns here
// with it, while back from there pops both handlers and goes to the main menu.
void MonsterMenuController::OnCompositionMainBaseMonsterSelect() {
    if (!InCompositionMain(*this)) return;
    SetStateFunc(State<&MonsterMenuController::CompositionBaseMonsterSelectState>());
    SoundManager::PlaySE("COMMON_OK", false);
}

void MonsterMenuController::OnCompositionMainFeedMonsterSelect(int index) {
    if (!InCompositionMain(*this)) return;
    // OnCompositionFeedSelect writes the chosen monster into this slot.
    targetMemberIndex = index;
    SetStateFunc(State<&MonsterMenuController::CompositionFeedSelectState>());
}

void MonsterMenuController::OnCompositionMainAllFeedMonsterSelect() {
    if (!InCompositionMain(*this)) return;
    SetStateFunc(State<&MonsterMenuController::CompositionAllFeedSelectState>());
}

// Empties one slot and refreshes the open screen in place, with no state change. An index outside
// the list and a slot that is already empty are ignored.
void MonsterMenuController::OnCompositionMainFeedMonsterDrop(int index) {
    if (!InCompositionMain(*this)) return;
    if (index < 0 || index >= static_cast<int>(targetPlayerMonsterIDList.size())) return;
    if (targetPlayerMonsterIDList[static_cast<size_t>(index)] == 0) return;
    targetPlayerMonsterIDList[static_cast<size_t>(index)] = 0;
    auto base =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    MonsterCompositionController* screen = compositionController.Get();
    if (!base || !screen) return;
    // Resolved again after the slot was cleared, so that exp, price and view all leave the dropped
    // monster out.
    const auto slots = GetTargetPlayerMonsterInfoList();
    const RecordList<PlayerMonsterInfo> feeds = Present(slots);
    const int exp = MonsterLogic::CalcMonsterCompositionExp(*base, feeds);
    const int price = CompositionPrice(*base, feeds);
    SetCompositionFeedView(slots);
    screen->SetBaseMonsterInfo(*base);
    screen->SetFeedMonsterInfoList(&m_FeedViewList);
    screen->SetExp(exp);
    screen->SetDecideDialogMessage(
        engine::Format(T(AllText::HomeMonsterCompositionDialogMessageFormat), price));
    screen->SetDecideButtonEnabled(price != 0 && tmpPlayerInfo->gm >= price);
    // The player stages what is composed, so the removed feed no longer counts.
    m_NowExp = exp;
}

// ---- decide, warning and request

void MonsterMenuController::OnCompositionMainDecide() {
    if (!InCompositionMain(*this)) return;
    // One feed above Rare is enough to raise the warning. The flag is only ever raised here, so
    // each way out of the warning has to lower it; otherwise the next decide would warn about
    // ordinary feeds too.
    for (const auto& feed : feedMonsterCompositonPlayerInfoList) {
        auto master = feed ? MonsterLogic::MasterOf(*feed) : nullptr;
        if (master && static_cast<int>(master->rarity) > static_cast<int>(eMonsterRarity::Rare))
            m_CompositionWarningWindowFlag = true;
    }
    if (!m_CompositionWarningWindowFlag) {
        subStateMachine.ChangeStateImmediate(State<&MonsterMenuController::CompositionMainRequestState>());
        return;
    }
    UICommonMessageWindow* win =
        UIFactory::Exists() ? UIFactory::Instance()->MakeCommonMessageWindow() : nullptr;
    // Without a window nobody can confirm, so nothing is requested and the screen keeps waiting
    // for input.
    if (!win) {
        m_CompositionWarningWindowFlag = false;
        return;
    }
    if (engine::GameObject* canvas = UIController::GetUICanvas())
        win->transform()->SetParent(canvas->transform(), false);
    commonWindow = win;
    win->Open_NoYes(
        T(AllText::HomeMonsterCompositionRarityWarningText), UICommonMessageWindow::Size::LINE4,
        engine::IfAlive(this,
                        [](MonsterMenuController& s, bool isYes) {
                            // Both answers close the window and lower the flag; only the request
                            // further down depends on yes.
                            s.CloseCompositionWarningWindow();
                            s.m_CompositionWarningWindowFlag = false;
                            s.Cancel();
                            BackBtnMgr::SetKeyEnable(true);
                            // Checked again because the answer comes later, when the menu may have
                            // moved on to another state.
                            if (isYes && InCompositionMain(s))
                                s.subStateMachine.ChangeStateImmediate(
                                    s.State<&MonsterMenuController::CompositionMainRequestState>());
                        }),
        "", "");
}

// Clears the reference even if the window has already gone, so no later call works on an old one.
void MonsterMenuController::CloseCompositionWarningWindow() {
    if (UICommonMessageWindow* w = commonWindow.Get()) {
        w->Close();
        engine::Object::Destroy(w->gameObject());
    }
    commonWindow = nullptr;
}

// Sends on entry only, so one visit to this sub state makes one request however many updates pass
// while it waits.
void MonsterMenuController::CompositionMainRequestState(FSM::Case c) {
    if (c != FSM::Case::Init) return;
    // The slot list goes out at its full length, with 0 for each empty slot.
    MonsterTransactionManager::Instance().ComposeMonster(
        targetPlayerMonsterID, targetPlayerMonsterIDList,
        engine::IfAlive(this, [](MonsterMenuController& s, const ComposeMonsterResponse& r) {
            s.OnComposeMonsterResponse(r.Error, r.resultType);
        }));
}

void MonsterMenuController::OnComposeMonsterResponse(eNetworkError error,
                                                     eMonsterCompositionResultType resultType) {
    // An answer that arrives after the menu has left the request is dropped, and with it the whole
    // change to the player state.
    if (!IsState<&MonsterMenuController::CompositionMainState>() ||
        !IsSubState<&MonsterMenuController::CompositionMainRequestState>())
        return;
    if (error != eNetworkError::Success) {
        // Shown, then the screen answers again with its slots as they were.
        ShowErrorMessage(engine::IfAlive(this, [](MonsterMenuController& s) {
            if (s.IsState<&MonsterMenuController::CompositionMainState>())
                s.subStateMachine.ChangeStateImmediate(FSM::StateFunc(&FSM::State_Default));
        }));
        return;
    }
    // The records in feedMonsterInfoList are held by shared pointers, so the player can still use
    // them after this update.
    UpdateTemporaryData();
    // The feeds are used up. Clearing the slots means that a return to the composition screen with
    // the same base starts empty.
    targetPlayerMonsterIDList.assign(kFeedSlotNum, 0);
    // The back key stays off while the result is staged; LeaveCompositionPlayer turns it on again.
    BackBtnMgr::SetKeyEnable(false);
    // Stored before the state change, because OpenCompositionPlayer hands it to the player.
    compositionResultType = resultType;
    SetStateFunc(State<&MonsterMenuController::CompositionPlayerState>());
}

// ---- feed select

void MonsterMenuController::CompositionFeedSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
            engine::IfAlive(this, &MonsterMenuController::OnCompositionFeedSelectBackRequest),
            &m_BackBtnCompositionFeedFlag,
            engine::IfAlive(this, [](MonsterMenuController& s, int id) { s.OnCompositionFeedSelect(id); }),
            true, false);
        MarkCompositionFeedPanels(false);
    } else if (c == FSM::Case::Exit) {
        CloseMonsterList();
    }
}

// The base, locked monsters, monsters in a slot and party members cannot be fed. In the all-feed
// select a monster in a slot shows its slot number and stays selectable, so a tap frees it.
void MonsterMenuController::MarkCompositionFeedPanels(bool allFeed) {
    MonsterListMenuController* list = listMenuController.Get();
    if (!list || !tmpPlayerInfo) return;
    const std::string partyGuide = T(AllText::HomeMonsterListPanelGuideQuestParty);
    auto onLong =
        engine::IfAlive(this, [](MonsterMenuController& s, int id) { s.OnLongCompositionFeedSelect(id); });
    const auto& slots = targetPlayerMonsterIDList;
    for (const auto& monster : tmpPlayerInfo->monsterList) {
        if (!monster) continue;
        const int id = monster->playerMonsterID;
        MonsterThumbnailController* panel = list->GetPanel(id);
        if (!panel) continue;
        const auto at = std::find(slots.begin(), slots.end(), id);
        const bool inSlot = at != slots.end();
        if (allFeed) {
            // The distance from the front of the list is the slot number: with slots {7, 0, 9, 0,
            // 0} monster 9 gets 2, and a monster in no slot gets -1.
            const int slot = inSlot ? static_cast<int>(at - slots.begin()) : -1;
            SetMonsterListPanelMemberIndex(id, inSlot, slot);
            if (inSlot) continue;
        }
        panel->SetIsLock(monster->isFavorite);
        // Each branch below sets text and colour in full. The all-feed select marks the same
        // panels again after every tap, and a panel that was just freed must not keep its former
        // look.
        bool blocked = true;
        // Tested before party membership, so a locked party member shows no party text but is
        // blocked all the same.
        if (id == targetPlayerMonsterID || monster->isFavorite) {
            panel->SetGuideText("");
            panel->SetGuideTextColor(CostOverGuideTextColor);
        } else if (inSlot) {
            // Reached only when picking for a single slot, since the all-feed select has already
            // moved on to the next monster. It keeps one monster from filling two slots.
            panel->SetGuideText("");
            panel->SetGuideTextColor(DefaultGuideTextColor);
        } else if (IsMonsterJoinAnyParty(id)) {
            panel->SetGuideText(partyGuide);
            panel->SetGuideTextColor(DefaultGuideTextColor);
        } else {
            panel->SetGuideText("");
            panel->SetGuideTextColor(DefaultGuideTextColor);
            blocked = false;
        }
        panel->SetDisableImageVisible(blocked);
        panel->SetSelectButtonEnabled(!blocked);
        // Blocked panels get the long press too, so a monster that cannot be fed can still be
        // looked at.
        panel->SetLongPressDelegate(onLong, kLongPressTime);
    }
}

// Leaves the slots as they are, so the composition screen opens again with the same feeds.
void MonsterMenuController::OnCompositionFeedSelectBackRequest() {
    if (!IsState<&MonsterMenuController::CompositionFeedSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    m_BackBtnCompositionFeedFlag = false;
    SetStateFunc(State<&MonsterMenuController::CompositionMainState>());
}

void MonsterMenuController::OnCompositionFeedSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::CompositionFeedSelectState>()) return;
    // Only the first tap of a visit may fill the slot; the flag stays up until
    // CompositionMainState starts again. A tap on the base is ignored and the list stays open.
    if (!m_CompositionFeedClickFlag) {
        if (playerMonsterID == targetPlayerMonsterID) return;
        // An index outside the list writes nothing, yet the menu still returns to the composition
        // screen.
        if (targetMemberIndex >= 0 && targetMemberIndex < static_cast<int>(targetPlayerMonsterIDList.size()))
            targetPlayerMonsterIDList[static_cast<size_t>(targetMemberIndex)] = playerMonsterID;
        m_CompositionFeedClickFlag = true;
    }
    m_BackBtnCompositionFeedFlag = false;
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::CompositionMainState>());
}

// The all-feed list gives its panels this same delegate, but the state check lets it act only in
// the single-slot select. The list's back handler stays on the stack for the return from the
// description.
void MonsterMenuController::OnLongCompositionFeedSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::CompositionFeedSelectState>()) return;
    if (!m_CompositionFeedClickFlag) {
        if (playerMonsterID == targetPlayerMonsterID) return;
        m_FeedTargetID = playerMonsterID;
    }
    SetStateFunc(State<&MonsterMenuController::CompositionFeedDescriptionState>());
}

// ---- all five at once

void MonsterMenuController::CompositionAllFeedSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // No flag is passed for the back handler here, so the ways out of this state pop it
        // without having one to clear.
        OpenSelectMonsterList(
            eMonsterMenuBGIconType::Party, T(AllText::HomeMonsterCompositionTitle),
            engine::IfAlive(this, &MonsterMenuController::OnCompositionAllFeedSelectBackRequest), nullptr,
            engine::IfAlive(this, [](MonsterMenuController& s, int id) { s.OnAllFeedSelect(id); }), true,
            true);
        if (!messageDialogG)
            messageDialogG = Create<MonsterMessageDialogGController>(messageDialogGPrefab, FarRoot());
        if (MonsterMessageDialogGController* dialog = messageDialogG.Get())
            dialog->Open(engine::IfAlive(this, &MonsterMenuController::OnAllFeedDecide),
                         engine::IfAlive(this, &MonsterMenuController::OnAllFeedCancel), nullptr);
        // Comes last, because it writes to both the panels of the list and the totals of the
        // dialog opened above.
        RefreshAllFeedSelect();
    } else if (c == FSM::Case::Exit) {
        CloseAllFeedDialog();
        CloseMonsterList();
    }
}

// Works out everything from the slot list after each change, so panels, exp and price cannot drift
// apart. The panels are marked even when the dialog or the base is missing.
void MonsterMenuController::RefreshAllFeedSelect() {
    MarkCompositionFeedPanels(true);
    MonsterMessageDialogGController* dialog = messageDialogG.Get();
    auto base =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    if (!dialog || !base) return;
    const RecordList<PlayerMonsterInfo> feeds = Present(GetTargetPlayerMonsterInfoList());
    dialog->SetExp(MonsterLogic::CalcMonsterCompositionExp(*base, feeds));
    dialog->SetPrice(CompositionPrice(*base, feeds));
}

// The dialog goes once closed; the next state does not wait for it.
void MonsterMenuController::CloseAllFeedDialog() {
    MonsterMessageDialogGController* dialog = messageDialogG.Get();
    // Cleared before the closing animation ends, so that entering the select again creates a new
    // dialog instead of taking up the one on its way out.
    messageDialogG = nullptr;
    if (!dialog) return;
    // The callback refers to the object on its own and not through the menu, so the dialog is
    // destroyed even if the menu has gone first.
    engine::Ref<engine::GameObject> go(dialog->gameObject());
    dialog->Close([go] {
        if (engine::GameObject* g = go.Get()) engine::Object::Destroy(g);
    });
}

// A tap toggles the monster. From {7, 0, 9, 0, 0}, tapping 9 gives {7, 0, 0, 0, 0}, while tapping
// 4 takes the first gap and gives {7, 4, 9, 0, 0}. The other slots never shift.
void MonsterMenuController::OnAllFeedSelect(int playerMonsterID) {
    if (!IsState<&MonsterMenuController::CompositionAllFeedSelectState>()) return;
    auto& slots = targetPlayerMonsterIDList;
    auto at = std::find(slots.begin(), slots.end(), playerMonsterID);
    if (at != slots.end()) {
        *at = 0;
    } else {
        auto free = std::find(slots.begin(), slots.end(), 0);
        // With all five slots taken a further tap does nothing until one is freed.
        if (free == slots.end()) return;
        *free = playerMonsterID;
    }
    RefreshAllFeedSelect();
}

// Empties all the slots but stays in the select; leaving is up to the decide and back handlers.
void MonsterMenuController::OnAllFeedCancel() {
    if (!IsState<&MonsterMenuController::CompositionAllFeedSelectState>()) return;
    std::fill(targetPlayerMonsterIDList.begin(), targetPlayerMonsterIDList.end(), 0);
    RefreshAllFeedSelect();
}

// There is nothing to copy over, since each tap has already changed the slot list that the
// composition screen reads.
void MonsterMenuController::OnAllFeedDecide() {
    if (!IsState<&MonsterMenuController::CompositionAllFeedSelectState>()) return;
    BackBtnMgr::Pop();
    SetStateFunc(State<&MonsterMenuController::CompositionMainState>());
}

// Also keeps the taps made so far, because the slots were edited in place and no earlier state of
// them is stored.
void MonsterMenuController::OnCompositionAllFeedSelectBackRequest() {
    if (!IsState<&MonsterMenuController::CompositionAllFeedSelectState>()) return;
    BackBtnMgr::Pop();
    Cancel();
    SetStateFunc(State<&MonsterMenuController::CompositionMainState>());
}

// ---- composition player

// The player stages the result over the base's model on the summon stage.
void MonsterMenuController::CompositionPlayerState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        const auto& record = PlayerDataManager::Instance()->GetPlayerInfo();
        auto base = record ? record->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
        const auto master = base ? base->monsterMaster() : nullptr;
        // Without a master there is no model to load, so the player opens at once instead of
        // waiting for a load callback.
        if (!master) {
            OpenCompositionPlayer();
            return;
        }
        const MonsterModelIDMasterInfo id = BattleTestParamLoader::DecodeModelName(master->modelName);
        LoadMonsterDescriptionModel(id,
                                    MonsterDataManager::Instance()->GetMonsterDescriptionViewMasterInfo(
                                        id.monsterModelCategory, id.generation),
                                    eHomeMapModelType::Summon,
                                    engine::IfAlive(this, [](MonsterMenuController& s) {
                                        // The load may finish late: a menu that has left this
                                        // state, or already has a player, must not open another.
                                        if (s.IsState<&MonsterMenuController::CompositionPlayerState>() &&
                                            !s.compositionPlayController)
                                            s.OpenCompositionPlayer();
                                    }));
    } else if (c == FSM::Case::Exit) {
        if (requestMissionUpdate) requestMissionUpdate();
        // Does nothing after LeaveCompositionPlayer, which has already cleared the reference; it
        // matters when the state is left in another way.
        DestroyCompositionPlayer();
        ReleaseMonsterDescriptionModel();
        // Home shows its bars and header again.
        if (requestAllScreen) requestAllScreen(false);
    }
}

void MonsterMenuController::OpenCompositionPlayer() {
    if (requestAllScreen) requestAllScreen(true);
    // Read after the response has updated the temporary data, so this is the base with its new
    // values.
    baseMonsterInfo =
        tmpPlayerInfo ? tmpPlayerInfo->GetMonsterInfoByPlayerMonsterID(targetPlayerMonsterID) : nullptr;
    MonsterCompositionPlayerController* player =
        baseMonsterInfo ? Create<MonsterCompositionPlayerController>(compositionPlayerPrefab, FarRoot())
                        : nullptr;
    compositionPlayController = player;
    if (!player) {
        // Nothing to stage: leave as the finish button would.
        LeaveCompositionPlayer(State<&MonsterMenuController::MainState>(), false);
        return;
    }
    // Uses the feed records resolved before the request, as the slot IDs are all 0 by now.
    const int exp = MonsterLogic::CalcMonsterCompositionExp(*baseMonsterInfo, Present(feedMonsterInfoList));
    // The values saved by OpenComposition give the player the state before, while baseMonsterInfo
    // in Open gives the state after.
    player->SetCompositionStatus(m_Lv, m_MaxLv, m_Hp, m_Ap, m_Atk, m_Def, m_Spd, m_Wis, m_Gut, m_Exp,
                                 m_NowExp, m_LimitCount, m_Cost);
    std::vector<PlayerMonsterInfo> feeds;
    for (const auto& f : feedMonsterCompositonPlayerInfoList)
        if (f) feeds.push_back(*f);
    // Effects go under the player itself when the menu has no effect root; they are then part of
    // its hierarchy.
    engine::Transform* effects = monsterEffectRoot ? monsterEffectRoot.Get() : player->transform();
    player->finishDelegate = engine::IfAlive(this, &MonsterMenuController::OnFinish);
    player->changeDelegate = engine::IfAlive(this, &MonsterMenuController::OnChange);
    player->sameDelegate = engine::IfAlive(this, &MonsterMenuController::OnSame);
    player->Open(*baseMonsterInfo, feeds, exp, effects, compositionResultType, nullptr);
}

void MonsterMenuController::DestroyCompositionPlayer() {
    if (MonsterCompositionPlayerController* p = compositionPlayController.Get())
        engine::Object::Destroy(p->gameObject());
    compositionPlayController = nullptr;
}

// Common way out of the player. It turns the back key on again, destroys the player, settles the
// composition screen's back handler and only then changes state, so that the next state finds
// stack and flag in agreement.
void MonsterMenuController::LeaveCompositionPlayer(FSM::StateFunc next, bool keepMainHandler) {
    BackBtnMgr::SetKeyEnable(true);
    DestroyCompositionPlayer();
    // With keepMainHandler the flag stays set, and CompositionMainState takes over the handler
    // without pushing another.
    if (!keepMainHandler && m_BackBtnCompositionMainFlag) {
        BackBtnMgr::Pop();
        m_BackBtnCompositionMainFlag = false;
    }
    SetStateFunc(next);
}

void MonsterMenuController::OnFinish() {
    if (!IsState<&MonsterMenuController::CompositionPlayerState>()) return;
    LeaveCompositionPlayer(State<&MonsterMenuController::MainState>(), false);
}

// The base select opens without the composition screen's handler below it, so back from there pops
// only the list's own and returns to the main menu.
void MonsterMenuController::OnChange() {
    if (!IsState<&MonsterMenuController::CompositionPlayerState>()) return;
    LeaveCompositionPlayer(State<&MonsterMenuController::CompositionBaseMonsterSelectState>(), false);
}

// The base is still in targetPlayerMonsterID and the response has emptied the slots, so the
// composition screen opens for the same monster with no feeds.
void MonsterMenuController::OnSame() {
    if (!IsState<&MonsterMenuController::CompositionPlayerState>()) return;
    LeaveCompositionPlayer(State<&MonsterMenuController::CompositionMainState>(), true);
}
