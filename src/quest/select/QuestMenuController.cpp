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

using Self = QuestMenuController;

void Self::Start() {
    RegisterQuestSelectComponents();
    tmpPlayerInfo = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    if (!tmpPlayerInfo) tmpPlayerInfo = std::make_shared<PlayerInfo>();
    areaMast = AreaDataManager::Instance()->GetAreaMasterInfo(tmpPlayerInfo->worldID, tmpPlayerInfo->areaID);
    InitStateMachines(State<&Self::QuestSelectState>());
}

void Self::Update() {
    superStateMachine.Update();
}

engine::Transform* Self::Root() {
    return uiRootFar ? uiRootFar.Get() : transform();
}

void Self::Close(std::function<void()> onClose) {
    onCloseDelegate = std::move(onClose);
    SetStateFunc(State<&Self::CloseState>());
}

void Self::OpenMenuBG(eMonsterMenuBGIconType, const std::string& title, const char* buttonCaption,
                      ButtonClickDelegate backButtonDelegate, ButtonClickDelegate sortButtonDelegate) {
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
    header->backButtonDelegate = std::move(backButtonDelegate);
    header->sortButtonDelegate = std::move(sortButtonDelegate);
}

// A screen closes with its own animation; the state change waits until it is gone.
template <class T>
void Self::CloseScreen(engine::Ref<T>& screen, std::function<void()> andThen) {
    T* s = screen.Get();
    if (!s) return;
    engine::Ref<T>* field = &screen;
    changeStateTask.push_back(engine::IfAlive(this, [field](Self&) { return !*field; }));
    engine::Ref<engine::GameObject> obj(s->gameObject());
    s->Close(engine::IfAlive(this, [field, obj, andThen](Self&) {
        if (andThen) andThen();
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        *field = nullptr;
    }));
}

// ---- the back key

void Self::OnBackKey() {
    if (IsState<&Self::QuestSelectState>())
        OnQuestSelectBackButtonClick();
    else if (IsState<&Self::SupporterSelectState>())
        OnSupporterSelectBackButtonClick();
    else if (IsState<&Self::ConfirmState>())
        OnConfirmBackButtonClick();
}

// ---- the quest list

void Self::QuestSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        if (!m_BackPushed) {
            m_BackPushed = true;
            BackBtnMgr::Push(engine::IfAlive(this, &Self::OnBackKey));
        }
        if (questSelectController) return;
        PlayerInfo& player = *tmpPlayerInfo;
        questMastList.clear();
        for (auto& quest : AreaDataManager::Instance()->GetQuestMasterInfoListOfArea(
                 player.worldID, player.areaID, player.difficulty)) {
            if (!PlayerLogic::IsPlayerUnlockQuest(player, quest->questID)) continue;
            if (!PlayerLogic::IsQuestVisible(*player.GetQuestInfo(quest->questID), *quest)) continue;
            questMastList.push_back(quest);
        }
        engine::GameObject* go = engine::Template::Instantiate(questSelectPrefab, Root());
        QuestSelectController* list = go ? go->GetComponent<QuestSelectController>() : nullptr;
        if (!list) return;
        questSelectController = list;
        list->backButtonClickDelegate = engine::IfAlive(this, &Self::OnQuestSelectBackButtonClick);
        list->infoChangeButtonClickDelegate = engine::IfAlive(this, &Self::OnQuestSelectChangeButton);
        list->questSelectButtonClickDelegate = engine::IfAlive(this, &Self::OnQuestSelectButtonClick);
        list->SetQuestMasterInfoList(questMastList, player, GlobalMgr::GetNow());
        OpenMenuBG(eMonsterMenuBGIconType::Party, areaMast ? areaMast->areaName : "",
                   AllText::HomeQuestSelectInfoButton,
                   engine::IfAlive(this, &Self::OnQuestSelectBackButtonClick),
                   engine::IfAlive(this, &Self::OnQuestSelectChangeButton));
        // The mark tells which difficulty the list is of, once there is more than one.
        if (MonsterMenuBGController* header = menuBGController.Get()) {
            if (PlayerLogic::GetPlayerUnlockedHighestDifficulty(player) != eQuestDifficulty::Normal)
                header->ShowDifficulty(static_cast<int>(player.difficulty));
            else
                header->HideDifficulty();
        }
    } else if (c == FSM::Case::Exit) {
        engine::Ref<MonsterMenuBGController> header = menuBGController;
        CloseScreen(questSelectController, [header] {
            if (MonsterMenuBGController* h = header.Get()) h->HideDifficulty();
        });
    }
}

void Self::OnQuestSelectBackButtonClick() {
    if (!IsState<&Self::QuestSelectState>()) return;
    if (requestClose) requestClose();
    SEManager::Play("COMMON_CANCEL", false);
}

void Self::OnQuestSelectChangeButton() {
    if (!IsState<&Self::QuestSelectState>()) return;
    if (QuestSelectController* list = questSelectController.Get()) list->ChangeQuestInfoPlate(3);
}

void Self::RecalcPlayCost() {
    questPlayCost = questMast ? QuestLogic::CalcQuestPlayCost(*questMast, *tmpPlayerInfo,
                                                              tmpPlayerInfo->GetPartyMonsterInfoList(-1))
                              : 0;
}

void Self::OnQuestSelectButtonClick(int questID) {
    if (!IsState<&Self::QuestSelectState>()) return;
    questMast = QuestDataManager::Instance()->GetQuestMasterInfo(questID);
    if (!questMast) return;
    RecalcPlayCost();
    SetStateFunc(State<&Self::SupporterSelectState>());
}

// ---- the supporter choice

void Self::SupporterSelectState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        QuestTransactionManager::Instance().GetSupporterInfo(
            tmpPlayerInfo->worldID, static_cast<int>(tmpPlayerInfo->difficulty),
            engine::IfAlive(this, [](Self& s, const GetSupporterInfoResponse& r) { s.OnSupporterInfo(r); }));
    } else if (c == FSM::Case::Exit) {
        CloseScreen(supporterMenuController);
    }
}

void Self::OnSupporterInfo(const GetSupporterInfoResponse& response) {
    // A reply that comes after the player has left the supporter step changes nothing.
    if (!IsState<&Self::SupporterSelectState>()) return;
    if (response.Error != eNetworkError::Success) {
        OnSupporterErrorBack();
        return;
    }
    if (response.supporterPlayerInfoList.empty()) {
        OnSupporterSelect(nullptr);
        return;
    }
    if (supporterMenuController) return;
    engine::GameObject* go = engine::Template::Instantiate(supporterMenuPrefab, Root());
    SupporterMenuController* menu = go ? go->GetComponent<SupporterMenuController>() : nullptr;
    if (!menu) return;
    supporterMenuController = menu;
    menu->SetSupporterInfoList(
        {response.supporterPlayerInfoList.begin(), response.supporterPlayerInfoList.end()});
    menu->onSelectDelegate = engine::IfAlive(this, &Self::OnSupporterSelect);
    menu->requestClose = engine::IfAlive(this, [](Self& s) {
        if (s.IsState<&Self::SupporterSelectState>()) s.SetStateFunc(s.State<&Self::QuestSelectState>());
    });
    menu->Open();
    OpenMenuBG(eMonsterMenuBGIconType::Party, areaMast ? areaMast->areaName : "", nullptr,
               engine::IfAlive(this, &Self::OnSupporterSelectBackButtonClick), nullptr);
}

void Self::OnSupporterErrorBack() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    UICommonMessageWindow* win = go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
    if (!win) {
        SetStateFunc(State<&Self::QuestSelectState>());
        return;
    }
    engine::Ref<UICommonMessageWindow> ref(win);
    win->Open_OK(TextManager::GetText(AllText::HomeQuestSupportMonsterErrorBack),
                 UICommonMessageWindow::Size::LINE2, engine::IfAlive(this, [ref](Self& s) {
                     if (UICommonMessageWindow* w = ref.Get()) w->Close();
                     s.SetStateFunc(s.State<&Self::QuestSelectState>());
                 }));
}

void Self::OnSupporterSelectBackButtonClick() {
    SupporterMenuController* menu = supporterMenuController.Get();
    if (!IsState<&Self::SupporterSelectState>() || !menu) return;
    // From a supporter's details the menu pops its own handler (and sounds); from the list it
    // asks to close.
    if (!menu->InfoView()) SEManager::Play("COMMON_CANCEL", false);
    menu->Back();
}

void Self::OnSupporterSelect(const std::shared_ptr<PlayerQuestSupporterInfo>& supporter) {
    if (!IsState<&Self::SupporterSelectState>()) return;
    supporterInfo = supporter;
    SetStateFunc(State<&Self::ConfirmState>());
}

// ---- the confirmation

void Self::ConfirmState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        BackBtnMgr::SetKeyEnable(true);
        if (confirmPrefab.empty() || confirmController || !questMast) return;
        engine::GameObject* go = engine::Template::Instantiate(confirmPrefab, Root());
        QuestMessageDController* confirm = go ? go->GetComponent<QuestMessageDController>() : nullptr;
        if (!confirm) return;
        confirmController = confirm;
        confirm->onDecide = engine::IfAlive(this, &Self::OnConfirmDecideButtonClick);
        confirm->onPrevPartySelect = engine::IfAlive(this, &Self::OnConfirmPrevPartySelectButtonClick);
        confirm->onNextPartySelect = engine::IfAlive(this, &Self::OnConfirmNextPartySelectButtonClick);
        confirm->Open(*questMast, *tmpPlayerInfo, supporterInfo);
        OpenMenuBG(eMonsterMenuBGIconType::Party, areaMast ? areaMast->areaName : "", nullptr,
                   engine::IfAlive(this, &Self::OnConfirmBackButtonClick), nullptr);
    } else if (c == FSM::Case::Exit) {
        CloseScreen(confirmController);
    }
}

void Self::OnConfirmBackButtonClick() {
    if (!IsState<&Self::ConfirmState>() || messageWindow) return;
    SetStateFunc(State<&Self::SupporterSelectState>());
    SEManager::Play("COMMON_CANCEL", false);
}

void Self::OnConfirmPrevPartySelectButtonClick() {
    if (!IsState<&Self::ConfirmState>()) return;
    tmpPlayerInfo->SelectPrevParty();
    RecalcPlayCost();
    if (QuestMessageDController* confirm = confirmController.Get()) confirm->UpdatePartyInfo(*tmpPlayerInfo);
}

void Self::OnConfirmNextPartySelectButtonClick() {
    if (!IsState<&Self::ConfirmState>()) return;
    tmpPlayerInfo->SelectNextParty();
    RecalcPlayCost();
    if (QuestMessageDController* confirm = confirmController.Get()) confirm->UpdatePartyInfo(*tmpPlayerInfo);
}

void Self::OnConfirmDecideButtonClick() {
    // One dialog at a time; a second tap while one is open does nothing.
    if (!IsState<&Self::ConfirmState>() || !questMast || messageWindow) return;
    if (questPlayCost < 1) {
        OnStart();
        return;
    }
    if (questPlayCost <= questMast->questPlayCost) {
        OpenBPDialog();
        return;
    }
    int partyCost = 0;
    for (const auto& m : tmpPlayerInfo->GetPartyMonsterInfoList(-1))
        if (m) partyCost += m->cost;
    UICommonMessageWindow* win = quest_select::MakeCanvasWindow();
    if (!win) {
        OpenBPDialog();
        return;
    }
    messageWindow = win;
    win->Open_OK(
        engine::Format(TextManager::GetText(AllText::HomeQuestCostOverWarningDialogMessageFormat),
                       partyCost - tmpPlayerInfo->maxPartyCost, questPlayCost - questMast->questPlayCost),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [](Self& s) {
            if (UICommonMessageWindow* w = s.messageWindow.Get()) {
                w->Close();
                engine::Object::Destroy(w->gameObject());
            }
            s.messageWindow = nullptr;
            s.OpenBPDialog();
        }));
}

void Self::OpenBPDialog() {
    const auto& stored = PlayerDataManager::Instance()->GetPlayerInfo();
    const int bp = stored ? stored->bp : 0;
    UICommonMessageWindow* win = quest_select::MakeCanvasWindow();
    if (!win) return;
    messageWindow = win;
    win->Open_NoYes(
        engine::Format(TextManager::GetText(AllText::HomeQuestBPConsumeConfirmDialogMessageFormat),
                       questPlayCost, bp),
        UICommonMessageWindow::Size::LINE4, engine::IfAlive(this, [bp](Self& s, bool yes) {
            if (UICommonMessageWindow* w = s.messageWindow.Get()) {
                w->Close();
                engine::Object::Destroy(w->gameObject());
            }
            s.messageWindow = nullptr;
            if (!yes || !s.IsState<&Self::ConfirmState>()) return;
            if (bp >= s.questPlayCost)
                s.OnStart();
            else
                s.SetStateFunc(s.State<&Self::BPRecoverState>());
        }));
}

void Self::OnStart() {
    if (!onSelectDelegate || !questMast) return;
    BackBtnMgr::SetKeyEnable(false);
    onSelectDelegate(questMast->questID, tmpPlayerInfo->partyIndex, supporterInfo);
}

// ---- BP recovery

void Self::BPRecoverState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        if (!bpRecoverController) {
            engine::GameObject* go = engine::GameObject::Create("BPRecover", Root());
            bpRecoverController = go->AddComponent<BPRecoverController>();
            BackBtnMgr::SetKeyEnable(false);
        }
        if (BPRecoverController* bp = bpRecoverController.Get())
            bp->Show(menuBGController.Get(), homeTopController.Get(), homeBottonController.Get(),
                     Root()->gameObject(), engine::IfAlive(this, [](Self& s, BPRecoverController::eResult) {
                         if (s.IsState<&Self::BPRecoverState>())
                             s.SetStateFunc(s.State<&Self::ConfirmState>());
                     }));
    } else if (c == FSM::Case::Exit) {
        if (BPRecoverController* bp = bpRecoverController.Get()) engine::Object::Destroy(bp->gameObject());
        bpRecoverController = nullptr;
    }
}

// ---- closing

void Self::CloseState(FSM::Case c) {
    if (c != FSM::Case::Exec || !onCloseDelegate) return;
    auto done = std::move(onCloseDelegate);
    onCloseDelegate = nullptr;
    done();
}
