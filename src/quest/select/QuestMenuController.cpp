/*
 * Leads the player from the quest list through the supporter choice to the confirmation, with a
 * detour to BP recovery when BP is short. Each step is a state: Init or a server reply builds its
 * screen, and Exit closes it through CloseScreen, which holds the next state back until the screen
 * is gone. The steps share tmpPlayerInfo, a copy of the player, along with questMast,
 * questPlayCost and supporterInfo. The result leaves through onSelectDelegate in OnStart. Handlers
 * first check the current state, so late taps and replies are dropped.
 */
#include "quest/select/QuestMenuController.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/BPRecoverController.h"
#include "home/HomeBottomController.h"
#include "home/HomeTopController.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestLogic.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/QuestMessageDController.h"
#include "quest/select/QuestSelectComponents.h"
#include "quest/select/QuestSelectController.h"
#include "quest/select/QuestSelectParts.h"
#include "quest/select/SupporterMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"

void QuestMenuController::Start() {
    // Comes before the first state, whose Init instantiates a template and looks for its
    // component.
    RegisterQuestSelectComponents();
    // Party switches on the confirmation change this copy, not the stored player; the chosen party
    // index is handed over in OnStart.
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    // The handlers dereference tmpPlayerInfo without a check, so it must never stay null.
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    areaMast = AreaDataManager::Instance()->GetAreaMasterInfo(tmpPlayerInfo->worldID, tmpPlayerInfo->areaID);
    InitStateMachines(State<&QuestMenuController::QuestSelectState>());
}

void QuestMenuController::Update() {
    superStateMachine.Update();
}

engine::Transform* QuestMenuController::Root() {
    // Parent for the screens; without a separate UI root they hang under this object.
    return uiRootFar ? uiRootFar.Get() : transform();
}

void QuestMenuController::Close(std::function<void()> onClose) {
    // Stored before the state change because CloseState is what calls it, after the current screen
    // has closed.
    onCloseDelegate = std::move(onClose);
    SetStateFunc(State<&QuestMenuController::CloseState>());
}

void QuestMenuController::OpenMenuBG(eMonsterMenuBGIconType, const std::string& title,
                                     const char* buttonCaption, ButtonClickDelegate backButtonDelegate,
                                     ButtonClickDelegate sortButtonDelegate) {
    MonsterMenuBGController* header = menuBGController.Get();
    if (!header) return;
    // The icon stays as the header had it.
    if (buttonCaption) {
        header->SetSortButtonCaption(TextManager::GetText(buttonCaption));
        header->SetSortButtonVisible(true);
    } else {
        header->SetSortButtonVisible(false);
    }
    header->SetTitle(title);
    // Both handlers are replaced each time, so the header's buttons act for the screen now showing
    // and not for the one before.
    header->backButtonDelegate = std::move(backButtonDelegate);
    header->sortButtonDelegate = std::move(sortButtonDelegate);
}

// A screen closes with its own animation; the state change waits until it is gone.
template <class T>
void QuestMenuController::CloseScreen(engine::Ref<T>& screen, std::function<void()> andThen) {
    T* s = screen.Get();
    // With no screen there is nothing to wait for: no task is queued and andThen is not called.
    if (!s) return;
    // A pointer to the member itself, so the wait and the callback see its later value. Callers
    // must pass a member of this object, because IfAlive guards only this object's lifetime.
    engine::Ref<T>* field = &screen;
    // Queued before Close is called, so the wait is in place even if the closing callback runs at
    // once.
    changeStateTask.push_back(engine::IfAlive(this, [field](QuestMenuController&) { return !*field; }));
    engine::Ref<engine::GameObject> obj(s->gameObject());
    s->Close(engine::IfAlive(this, [field, obj, andThen](QuestMenuController&) {
        // Clearing the field comes last, since that is what ends the wait; by then andThen has run
        // and the object has been told to go.
        if (andThen) andThen();
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        *field = nullptr;
    }));
}

// ---- the back key

void QuestMenuController::OnBackKey() {
    // Gives the back key the same effect as the header's back button in the three states that have
    // one; in the others it does nothing.
    if (IsState<&QuestMenuController::QuestSelectState>())
        OnQuestSelectBackButtonClick();
    else if (IsState<&QuestMenuController::SupporterSelectState>())
        OnSupporterSelectBackButtonClick();
    else if (IsState<&QuestMenuController::ConfirmState>())
        OnConfirmBackButtonClick();
}

// ---- the quest list

void QuestMenuController::QuestSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Init runs again whenever the player returns to the list, but the handler may be pushed
        // only once.
        if (!m_BackPushed) {
            m_BackPushed = true;
            BackBtnMgr::Push(engine::IfAlive(this, &QuestMenuController::OnBackKey));
        }
        // A list that is still there is kept as it is.
        if (questSelectController) return;
        PlayerInfo& player = *tmpPlayerInfo;
        questMastList.clear();
        for (auto& quest : AreaDataManager::Instance()->GetQuestMasterInfoListOfArea(
                 player.worldID, player.areaID, player.difficulty)) {
            // Order matters: locked quests are skipped before GetQuestInfo is dereferenced for the
            // visibility test.
            if (!PlayerLogic::IsPlayerUnlockQuest(player, quest->questID)) continue;
            if (!PlayerLogic::IsQuestVisible(*player.GetQuestInfo(quest->questID), *quest)) continue;
            questMastList.push_back(quest);
        }
        engine::GameObject* go = engine::Template::Instantiate(questSelectPrefab, Root());
        QuestSelectController* list = go ? go->GetComponent<QuestSelectController>() : nullptr;
        if (!list) return;
        questSelectController = list;
        list->backButtonClickDelegate =
            engine::IfAlive(this, &QuestMenuController::OnQuestSelectBackButtonClick);
        list->infoChangeButtonClickDelegate =
            engine::IfAlive(this, &QuestMenuController::OnQuestSelectChangeButton);
        list->questSelectButtonClickDelegate =
            engine::IfAlive(this, &QuestMenuController::OnQuestSelectButtonClick);
        // The delegates are set before the list is filled, so its plates never appear without a
        // handler behind them.
        list->SetQuestMasterInfoList(questMastList, player, GlobalMgr::GetNow());
        OpenMenuBG(eMonsterMenuBGIconType::Party, areaMast ? areaMast->areaName : "",
                   AllText::HomeQuestSelectInfoButton,
                   engine::IfAlive(this, &QuestMenuController::OnQuestSelectBackButtonClick),
                   engine::IfAlive(this, &QuestMenuController::OnQuestSelectChangeButton));
        // The mark tells which difficulty the list is of, once there is more than one.
        if (MonsterMenuBGController* header = menuBGController.Get()) {
            if (PlayerLogic::GetPlayerUnlockedHighestDifficulty(player) != eQuestDifficulty::Normal)
                header->ShowDifficulty(static_cast<int>(player.difficulty));
            else
                header->HideDifficulty();
        }
    } else if (c == FSM::Case::Exit) {
        // Held as a reference of its own because the header may be gone by the time the closing
        // animation ends.
        engine::Ref<MonsterMenuBGController> header = menuBGController;
        CloseScreen(questSelectController, [header] {
            if (MonsterMenuBGController* h = header.Get()) h->HideDifficulty();
        });
    }
}

void QuestMenuController::OnQuestSelectBackButtonClick() {
    if (!IsState<&QuestMenuController::QuestSelectState>()) return;
    // Only asks the owner to close; the state changes later, when the owner calls Close.
    if (requestClose) requestClose();
    SEManager::Play("COMMON_CANCEL", false);
}

void QuestMenuController::OnQuestSelectChangeButton() {
    if (!IsState<&QuestMenuController::QuestSelectState>()) return;
    if (QuestSelectController* list = questSelectController.Get()) list->ChangeQuestInfoPlate(3);
}

// The cost depends on the party as well as the quest, so it is worked out again after each party
// switch. Without a quest it is 0.
void QuestMenuController::RecalcPlayCost() {
    questPlayCost = questMast ? QuestLogic::CalcQuestPlayCost(*questMast, *tmpPlayerInfo,
                                                              tmpPlayerInfo->GetPartyMonsterInfoList(-1))
                              : 0;
}

void QuestMenuController::OnQuestSelectButtonClick(int questID) {
    if (!IsState<&QuestMenuController::QuestSelectState>()) return;
    questMast = QuestDataManager::Instance()->GetQuestMasterInfo(questID);
    // An unknown id leaves the player on the list. Otherwise the cost is ready before the next
    // state begins, as the confirmation decides by it.
    if (!questMast) return;
    RecalcPlayCost();
    SetStateFunc(State<&QuestMenuController::SupporterSelectState>());
}

// ---- the supporter choice

void QuestMenuController::SupporterSelectState(FSM::Case c) {
    // Init only sends the request; the menu is built in OnSupporterInfo. If the player leaves
    // before the reply, Exit finds no screen and CloseScreen returns at once.
    if (c == FSM::Case::Init) {
        QuestTransactionManager::Instance().GetSupporterInfo(
            tmpPlayerInfo->worldID, static_cast<int>(tmpPlayerInfo->difficulty),
            engine::IfAlive(this, [](QuestMenuController& s, const GetSupporterInfoResponse& r) {
                s.OnSupporterInfo(r);
            }));
    } else if (c == FSM::Case::Exit) {
        CloseScreen(supporterMenuController);
    }
}

void QuestMenuController::OnSupporterInfo(const GetSupporterInfoResponse& response) {
    // A reply that comes after the player has left the supporter step changes nothing.
    if (!IsState<&QuestMenuController::SupporterSelectState>()) return;
    if (response.Error != eNetworkError::Success) {
        OnSupporterErrorBack();
        return;
    }
    // With nobody to choose from, the step is skipped: a null supporter leads straight to the
    // confirmation.
    if (response.supporterPlayerInfoList.empty()) {
        OnSupporterSelect(nullptr);
        return;
    }
    // A second reply must not put another menu on top of the first.
    if (supporterMenuController) return;
    engine::GameObject* go = engine::Template::Instantiate(supporterMenuPrefab, Root());
    SupporterMenuController* menu = go ? go->GetComponent<SupporterMenuController>() : nullptr;
    if (!menu) return;
    supporterMenuController = menu;
    menu->SetSupporterInfoList(
        {response.supporterPlayerInfoList.begin(), response.supporterPlayerInfoList.end()});
    menu->onSelectDelegate = engine::IfAlive(this, &QuestMenuController::OnSupporterSelect);
    // Called by the menu when it wants to close. The state check keeps a late call from pulling
    // the player out of a later step.
    menu->requestClose = engine::IfAlive(this, [](QuestMenuController& s) {
        if (s.IsState<&QuestMenuController::SupporterSelectState>())
            s.SetStateFunc(s.State<&QuestMenuController::QuestSelectState>());
    });
    menu->Open();
    OpenMenuBG(eMonsterMenuBGIconType::Party, areaMast ? areaMast->areaName : "", nullptr,
               engine::IfAlive(this, &QuestMenuController::OnSupporterSelectBackButtonClick), nullptr);
}

void QuestMenuController::OnSupporterErrorBack() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    // Without a message window there is no OK to wait for, so the list comes back at once.
    if (!win) {
        SetStateFunc(State<&QuestMenuController::QuestSelectState>());
        return;
    }
    // The callback holds a reference and not the bare pointer, since the window may be destroyed
    // before OK is pressed.
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(TextManager::GetText(AllText::HomeQuestSupportMonsterErrorBack),
                 UICommonMessageWindow::Size::LINE2, engine::IfAlive(this, [ref](QuestMenuController& s) {
                     if (UICommonMessageWindow* w = ref.Get()) w->Close();
                     s.SetStateFunc(s.State<&QuestMenuController::QuestSelectState>());
                 }));
}

void QuestMenuController::OnSupporterSelectBackButtonClick() {
    SupporterMenuController* menu = supporterMenuController.Get();
    if (!IsState<&QuestMenuController::SupporterSelectState>() || !menu) return;
    // From a supporter's details the menu pops its own handler (and sounds); from the list it
    // asks to close.
    if (!menu->InfoView()) SEManager::Play("COMMON_CANCEL", false);
    menu->Back();
}

void QuestMenuController::OnSupporterSelect(const std::shared_ptr<PlayerQuestSupporterInfo>& supporter) {
    if (!IsState<&QuestMenuController::SupporterSelectState>()) return;
    // May be null, meaning no supporter; it is passed on in that form to the confirmation and to
    // onSelectDelegate.
    supporterInfo = supporter;
    SetStateFunc(State<&QuestMenuController::ConfirmState>());
}

// ---- the confirmation

void QuestMenuController::ConfirmState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // OnStart and BPRecoverState switch the back key off; entering the confirmation is where
        // it comes back on.
        BackBtnMgr::SetKeyEnable(true);
        if (confirmPrefab.empty() || confirmController || !questMast) return;
        engine::GameObject* go = engine::Template::Instantiate(confirmPrefab, Root());
        QuestMessageDController* confirm = go ? go->GetComponent<QuestMessageDController>() : nullptr;
        if (!confirm) return;
        confirmController = confirm;
        confirm->onDecide = engine::IfAlive(this, &QuestMenuController::OnConfirmDecideButtonClick);
        confirm->onPrevPartySelect =
            engine::IfAlive(this, &QuestMenuController::OnConfirmPrevPartySelectButtonClick);
        confirm->onNextPartySelect =
            engine::IfAlive(this, &QuestMenuController::OnConfirmNextPartySelectButtonClick);
        // Opened only after its delegates are set. It gets the copied player, so it shows the
        // party selected there.
        confirm->Open(*questMast, *tmpPlayerInfo, supporterInfo);
        OpenMenuBG(eMonsterMenuBGIconType::Party, areaMast ? areaMast->areaName : "", nullptr,
                   engine::IfAlive(this, &QuestMenuController::OnConfirmBackButtonClick), nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseScreen(confirmController);
    }
}

void QuestMenuController::OnConfirmBackButtonClick() {
    // While a dialog is open, back is ignored here so the confirmation does not close behind it.
    if (!IsState<&QuestMenuController::ConfirmState>() || messageWindow) return;
    SetStateFunc(State<&QuestMenuController::SupporterSelectState>());
    SEManager::Play("COMMON_CANCEL", false);
}

void QuestMenuController::OnConfirmPrevPartySelectButtonClick() {
    if (!IsState<&QuestMenuController::ConfirmState>()) return;
    tmpPlayerInfo->SelectPrevParty();
    // The new party may cost more or less, so the cost must be renewed before the player can
    // decide.
    RecalcPlayCost();
    if (QuestMessageDController* confirm = confirmController.Get()) confirm->UpdatePartyInfo(*tmpPlayerInfo);
}

void QuestMenuController::OnConfirmNextPartySelectButtonClick() {
    if (!IsState<&QuestMenuController::ConfirmState>()) return;
    tmpPlayerInfo->SelectNextParty();
    RecalcPlayCost();
    if (QuestMessageDController* confirm = confirmController.Get()) confirm->UpdatePartyInfo(*tmpPlayerInfo);
}

void QuestMenuController::OnConfirmDecideButtonClick() {
    // One dialog at a time; a second tap while one is open does nothing.
    if (!IsState<&QuestMenuController::ConfirmState>() || !questMast || messageWindow) return;
    // A quest that costs nothing starts without any dialog.
    if (questPlayCost < 1) {
        OnStart();
        return;
    }
    // The base cost or less means no surcharge, so only the BP question is needed. Above it, a
    // warning about the party's cost comes first.
    if (questPlayCost <= questMast->questPlayCost) {
        OpenBPDialog();
        return;
    }
    int partyCost = 0;
    for (const auto& m : tmpPlayerInfo->GetPartyMonsterInfoList(-1))
        if (m) partyCost += m->cost;
    UICommonMessageWindow* win = quest_select::MakeCanvasWindow();
    // If the warning cannot be shown, the BP question still is.
    if (!win) {
        OpenBPDialog();
        return;
    }
    messageWindow = win;
    win->Open_OK(
        engine::Format(TextManager::GetText(AllText::HomeQuestCostOverWarningDialogMessageFormat),
                       partyCost - tmpPlayerInfo->maxPartyCost, questPlayCost - questMast->questPlayCost),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [](QuestMenuController& s) {
            if (UICommonMessageWindow* w = s.messageWindow.Get()) {
                w->Close();
                engine::Object::Destroy(w->gameObject());
            }
            // Must be cleared before OpenBPDialog, which stores its own window in the same field;
            // clearing afterwards would lose that one and let a second dialog open.
            s.messageWindow = nullptr;
            s.OpenBPDialog();
        }));
}

void QuestMenuController::OpenBPDialog() {
    // BP is read from the stored player and not from the copy made in Start, so BP recovered since
    // then counts.
    const auto& stored = PlayerDataManager::Instance()->GetPlayerInfo();
    const int bp = stored ? stored->bp : 0;
    UICommonMessageWindow* win = quest_select::MakeCanvasWindow();
    // Without a dialog the player cannot agree to the cost, so the quest does not start.
    if (!win) return;
    messageWindow = win;
    win->Open_NoYes(
        engine::Format(TextManager::GetText(AllText::HomeQuestBPConsumeConfirmDialogMessageFormat),
                       questPlayCost, bp),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [bp](QuestMenuController& s, bool yes) {
            if (UICommonMessageWindow* w = s.messageWindow.Get()) {
                w->Close();
                engine::Object::Destroy(w->gameObject());
            }
            s.messageWindow = nullptr;
            // "No" leaves the player on the confirmation. The window is already gone by here, so
            // the decide button works again.
            if (!yes || !s.IsState<&QuestMenuController::ConfirmState>()) return;
            // With 13 BP to pay, 13 or more starts the quest, while 10 leads to recovery.
            if (bp >= s.questPlayCost)
                s.OnStart();
            else
                s.SetStateFunc(s.State<&QuestMenuController::BPRecoverState>());
        }));
}

void QuestMenuController::OnStart() {
    if (!onSelectDelegate || !questMast) return;
    // Switched off before the choice is handed over, so the back key cannot leave the confirmation
    // while the quest is starting.
    BackBtnMgr::SetKeyEnable(false);
    // Hands over the party index from the copy, which may differ from the stored player's after
    // switching.
    onSelectDelegate(questMast->questID, tmpPlayerInfo->partyIndex, supporterInfo);
}

// ---- BP recovery

void QuestMenuController::BPRecoverState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // The controller is built in code on an empty object rather than from a template, and an
        // existing one is reused.
        if (!bpRecoverController) {
            engine::GameObject* go = engine::GameObject::Create("BPRecover", Root());
            bpRecoverController = go->AddComponent<BPRecoverController>();
            BackBtnMgr::SetKeyEnable(false);
        }
        if (BPRecoverController* bp = bpRecoverController.Get())
            bp->Show(menuBGController.Get(), homeTopController.Get(), homeBottonController.Get(),
                     Root()->gameObject(),
                     engine::IfAlive(this, [](QuestMenuController& s, BPRecoverController::eResult) {
                         if (s.IsState<&QuestMenuController::BPRecoverState>())
                             s.SetStateFunc(s.State<&QuestMenuController::ConfirmState>());
                     }));
    } else if (c == FSM::Case::Exit) {
        // There is no closing animation to wait for, so CloseScreen is not used and the object is
        // destroyed directly.
        if (BPRecoverController* bp = bpRecoverController.Get()) engine::Object::Destroy(bp->gameObject());
        bpRecoverController = nullptr;
    }
}

// ---- closing

void QuestMenuController::CloseState(FSM::Case c) {
    // Acts in Exec and not in Init, and does nothing on later frames once the delegate has been
    // used.
    if (c != FSM::Case::Exec || !onCloseDelegate) return;
    // The delegate is moved out and the member cleared before the call. It therefore runs once,
    // and the callback may call Close again or drop this object without touching the function
    // being run.
    auto done = std::move(onCloseDelegate);
    onCloseDelegate = nullptr;
    done();
}
