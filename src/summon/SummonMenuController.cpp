/*
 * Runs the summon menu as a state machine: backdrop loading, shop list, summon detail, stone
 * payment, effect, results and store. A state function opens its screen in Init, polls in Exec and
 * clears up in Exit, so leaving by any route closes what was opened. Choosing a shop sets
 * summonMast and choosing a count sets summonCount; SummonStart sends both, and the answer fills
 * summonResultPrizeDataList for the result state. Handlers pushed on BackBtnMgr must be popped
 * once each, which is why many callbacks first check the current state.
 */
#include "summon/SummonMenuController.h"

#include "summon/SummonBoxFlow.h"

#include "battle/engine/BattleTestParamLoader.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "device/WebViewController.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "home/HomeBottomController.h"
#include "home/HomeMenuNewsController.h"
#include "home/HomeTopController.h"
#include "home/HomeWindowComponents.h"
#include "monster/MonsterDescriptionController.h"
#include "monster/MonsterMenuBGController.h"
#include "monster/MonsterMenuComponents.h"
#include "shop/RStoreMng.h"
#include "social/EventDataManager.h"
#include "summon/SummonComponents.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonDetailController.h"
#include "summon/SummonEffect3DViewController.h"
#include "summon/SummonLogic.h"
#include "summon/SummonMainMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTransactionManager.h"
#include "summon/SummonTypeSelectController.h"
#include "ui/BackBtnMgr.h"
#include "ui/FeatureErrorDialog.h"
#include "ui/MapModel.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterCharaModel.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/SEManager.h"
#include "ui/SoundManager.h"
#include "ui/SoundUtil.h"
#include "ui/UIController.h"

namespace {

const std::string& Text(std::string_view key) {
    return TextManager::GetText(key);
}

}  // namespace

// ---- frame

void SummonMenuController::Awake() {
    RegisterSummonComponents();
}

void SummonMenuController::Start() {
    // The state machine must exist before m_Started is set, because Update and Close use it as
    // soon as the flag is true.
    InitStateMachines(State<&SummonMenuController::LoadState>());
    m_Started = true;
    // Loading does not wait for this answer, so a detail screen opened before it arrives shows the
    // pick-ups the manager holds at that moment. The callback captures nothing of the menu and
    // works on the data manager alone.
    SummonTransactionManager::Instance().PickUpList([](const SummonPickUpResponse& r) {
        if (r.Error == eNetworkError::Success)
            SummonDataManager::Instance()->SetSummonPickUpPrizeMasterInfoList(r.pickUpPrizeMastList);
        else
            // The summons still work; only the pick-up list is missing, and the player knows why.
            feature_error::Show(AllText::CommonError_Network);
    });
}

void SummonMenuController::Update() {
    if (m_Started) superStateMachine.Update();
}

void SummonMenuController::OnDestroy() {
    m_MonsterInfo.DestroyStage();
    // The web view hangs under the canvas, outside the menu.
    m_Box.CloseWebView();
}

void SummonMenuController::Close(std::function<void()> close) {
    onClose = std::move(close);
    // Before Start there is no state machine to enter CloseState, so the callback runs at once. It
    // is moved to a local and the member cleared first, so a callback that calls Close again does
    // not have its new value wiped.
    if (!m_Started) {
        auto call = std::move(onClose);
        onClose = nullptr;
        if (call) call();
        return;
    }
    SetStateFunc(State<&SummonMenuController::CloseState>());
}

// ---- helpers

void SummonMenuController::OpenMenuBG(const std::string& title, ButtonClickDelegate back) {
    // Screens share this one header, so a state that needs its own title or back action has to set
    // them again on entry.
    if (MonsterMenuBGController* header = menuBGController.Get())
        header->SetInfo(eMonsterMenuBGIconType::Party, title, std::move(back));
}

// Switches the bottom menu and the back key together. SummonStart turns both off while a request
// is out, and each failure path has to turn them on again.
void SummonMenuController::SetBars(bool enabled) {
    if (HomeBottomController* bottom = homeBottomController.Get()) bottom->AllButtonEnabled(enabled);
    BackBtnMgr::SetKeyEnable(enabled);
}

UICommonMessageWindow* SummonMenuController::MsgWindow() {
    engine::GameObject* go = UIController::GetMsgWinObject();
    return go ? go->GetComponent<UICommonMessageWindow>() : nullptr;
}

void SummonMenuController::ShowOK(std::string_view key, UICommonMessageWindow::Size size,
                                  std::function<void()> after) {
    UICommonMessageWindow* win = MsgWindow();
    // Without a window nobody can press OK, so the follow-up step runs at once and the flow is not
    // left waiting.
    if (!win) {
        if (after) after();
        return;
    }
    engine::Ref<UICommonMessageWindow> winRef(win);
    // The window is closed before the follow-up runs, because that step may itself open a message
    // in the same window.
    win->Open_OK(Text(key), size, [winRef, after = std::move(after)] {
        if (UICommonMessageWindow* w = winRef.Get()) w->Close();
        if (after) after();
    });
}

void SummonMenuController::SetShopModelVisible(bool visible) {
    if (engine::Camera* camera = modelCamera.Get()) camera->SetEnabled(visible);
    if (MapModel* map = mapModel.Get()) map->gameObject()->SetActive(visible);
}

bool SummonMenuController::IsMapModelLoaded() const {
    const MapModel* map = mapModel.Get();
    // A stage that cannot come leaves the menu without its backdrop rather than waiting for ever.
    return !map || map->IsLoaded() || map->IsLoadFailed();
}

// The stored pick-ups are one current set, so the first entry's week stands for them all: a first
// entry with week 12 gives 12, and no pick-ups give -1. SummonStart sends the value with the
// request.
int SummonMenuController::WeekIndexOf(int summonID) {
    const auto pickUps = SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(summonID);
    return pickUps.empty() || !pickUps.front() ? -1 : pickUps.front()->weekIndex;
}

// ---- load and shop list

void SummonMenuController::LoadState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMenuBG(Text(AllText::HomeSummonTitle),
                   engine::IfAlive(this, &SummonMenuController::OnMainMenuBackRequest));
        if (MapModel* map = ModelFactory::Instance()->MakeMapModel()) {
            map->transform()->SetParent(mapModelRoot ? mapModelRoot.Get() : transform(), false);
            map->LoadHomeMap(eHomeMapModelType::Summon, modelCamera.Get(), false);
            mapModel = map;
        }
        m_Box.ClearNotices();
        m_Loaded = false;
    } else if (c == FSM::Case::Exec) {
        // m_Loaded lets the change of state be asked for only once, even if Exec runs again before
        // the change takes effect.
        if (m_Loaded || !IsMapModelLoaded()) return;
        m_Loaded = true;
        SetShopModelVisible(true);
        // -1 means that no shop was named in advance. A named shop whose summon is closed still
        // ends up in MainState, through the message in OnSummonShopSelect.
        if (directJump != -1)
            OnSummonShopSelect(directJump);
        else
            SetStateFunc(State<&SummonMenuController::MainState>());
    }
}

void SummonMenuController::OnMainMenuBackRequest() {
    if (requestClose) requestClose();
}

// The list screen is destroyed on leaving and built anew on entry, so open summons, locked shops
// and the box summon are judged afresh each time the player comes back.
void SummonMenuController::MainState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMainMenu();
    } else if (c == FSM::Case::Exit) {
        if (SummonMainMenuController* menu = mainMenuController.Get())
            engine::Object::Destroy(menu->gameObject());
        mainMenuController = nullptr;
    }
}

void SummonMenuController::OpenMainMenu() {
    OpenMenuBG(Text(AllText::HomeSummonTitle),
               engine::IfAlive(this, &SummonMenuController::OnMainMenuBackRequest));
    SummonMainMenuController* menu = MakeScreen<SummonMainMenuController>(prefMainMenu);
    mainMenuController = menu;
    if (!menu) return;
    menu->onSummonSelect = engine::IfAlive(this, &SummonMenuController::OnSummonShopSelect);
    menu->onBoxSummon = engine::IfAlive(this, &SummonMenuController::OnBoxSummonSelect);
    const auto open = SummonLogic::GetOpenSummonMasterInfoList(GlobalMgr::GetNow());
    std::vector<MasterRef<SummonShopMasterInfo>> shops;
    std::vector<MasterRef<EventMasterInfo>> events;
    // Each summon adds one element to both lists, even when a lookup finds nothing, so that index
    // i means the same summon in shops and events.
    for (const auto& summon : open) {
        shops.push_back(SummonDataManager::Instance()->GetSummonShopMasterInfo(summon->summonShopID));
        events.push_back(EventDataManager::Instance()->GetEventMasterInfo(summon->eventID));
    }
    menu->SetSummonShopInfoList(shops, events);
    // This has to follow SetSummonShopInfoList, which fills the table that SetSummonEnabled
    // searches. Without player data the buttons stay as they were built.
    if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
        for (const auto& summon : open)
            menu->SetSummonEnabled(summon->summonShopID,
                                   PlayerLogic::IsPlayerUnlockSummonShop(*player, summon->summonShopID));
    menu->SetOpenBoxSummonData(SummonDataManager::Instance()->GetOpenBoxSummonData());
    // The item shop is optional: an empty template path leaves it out.
    if (!prefItemShop.empty()) engine::Template::Instantiate(prefItemShop, transform());
}

void SummonMenuController::OnSummonShopSelect(int summonShopID) {
    // A second press while a change of state is under way is dropped, so it cannot replace
    // summonMast under the screen being opened.
    if (IsChanging()) return;
    // The open check is made again with the present time. The list may have been on screen for a
    // while, so an event that ended since then gives null here although its button is still shown.
    summonMast = SummonLogic::GetOpenSummonMasterInfoOfShop(summonShopID, GlobalMgr::GetNow());
    if (summonMast) {
        SetStateFunc(State<&SummonMenuController::SummonDetailState>());
        return;
    }
    // The shop's summon has closed since the list (or the banner) named it.
    ShowOK(AllText::HomeSummonEventDateError, UICommonMessageWindow::Size::LINE2,
           engine::IfAlive(this, [](SummonMenuController& s) {
               // From the shop list the player simply stays there; after a direct jump the menu is
               // still in LoadState and has to be sent to the list.
               if (!s.IsState<&SummonMenuController::MainState>())
                   s.SetStateFunc(s.State<&SummonMenuController::MainState>());
           }));
}

// ---- summon detail

void SummonMenuController::SummonDetailState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenSummonDetail();
    } else if (c == FSM::Case::Exit) {
        // The count dialog belongs to the detail screen and has its own back handler, so it is
        // closed along with it whichever way the state is left.
        CloseSummonTypeSelectDialog();
        CloseScreen(detailController, true);
    }
}

void SummonMenuController::OpenSummonDetail() {
    OpenMenuBG(Text(AllText::HomeSummonTitle),
               engine::IfAlive(this, &SummonMenuController::OnSummonDetailBackRequest));
    // The detail is entered again after the store or the results without its back handler having
    // been popped. The flag stops a second push: list to detail pushes one, detail to store and
    // back pushes none, and one back press pops that one.
    if (!m_SummonMenuBackFlag) {
        m_SummonMenuBackFlag = true;
        BackBtnMgr::Push(engine::IfAlive(this, &SummonMenuController::OnSummonDetailBackRequest));
    }
    SummonDetailController* detail = MakeScreen<SummonDetailController>(prefDetail);
    detailController = detail;
    // The header and back handler are set up before this check, so the player can still return to
    // the list when the screen could not be made.
    if (!detail || !summonMast) return;
    detail->InitViewSummon();
    detail->onMonsterDetail =
        engine::IfAlive(this, &SummonMenuController::OnSummonPickUpMonsterDetailRequest);
    detail->onSummon = engine::IfAlive(this, &SummonMenuController::OpenSummonTypeSelectDialog);
    detail->onBuyRM = engine::IfAlive(this, &SummonMenuController::OnBuyRM);
    detail->onOpenInfoWeb = engine::IfAlive(this, &SummonMenuController::OnOpenInfoWeb);
    // This is the price for a count of 1; it goes to the screen as a whole and into each pick-up
    // entry.
    const int price = SummonLogic::GetSummonPrice(summonMast->summonShopID, 1);
    std::vector<SummonUIPrizeMonsterData> list;
    for (const auto& pickUp : SummonLogic::GetCurrentSummonPickUpPrizeMasterInfoList(summonMast->summonID)) {
        SummonUIPrizeMonsterData entry;
        entry.monsterID = pickUp->monsterID;
        entry.price = price;
        // A pick-up without its presentation row shows the monster without skills or picture.
        if (const auto shown = SummonDataManager::Instance()->GetSummonMonsterMasterInfo(pickUp->monsterID)) {
            entry.activeSkillID = shown->pickUpActiveSkillID;
            entry.passiveSkillID = shown->pickUpPassiveSkillID;
            entry.imageURL = shown->imageURL;
        }
        list.push_back(std::move(entry));
    }
    detail->SetSummonPrizeInfo(price, std::move(list));
    detail->Open(nullptr);
}

void SummonMenuController::OnSummonDetailBackRequest() {
    // The header button, the back key and message windows all lead here, for the normal and the
    // box detail alike. In any other state the pop below could remove a handler that belongs to
    // another screen.
    if (!IsState<&SummonMenuController::SummonDetailState>() &&
        !IsState<&SummonMenuController::BoxSummonDetailState>())
        return;
    // A refused summon reaches this point with the bars still off from SummonStart, so they are
    // turned on before the list is shown.
    SetBars(true);
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    m_SummonMenuBackFlag = false;
    SetStateFunc(State<&SummonMenuController::MainState>());
}

// ---- count choice and the summon

void SummonMenuController::OpenSummonTypeSelectDialog() {
    // The typeSelectController test keeps a second press from opening another dialog and pushing
    // another back handler.
    if (!IsState<&SummonMenuController::SummonDetailState>() || typeSelectController || !summonMast) return;
    SummonTypeSelectController* dialog = MakeScreen<SummonTypeSelectController>(prefTypeSelect);
    typeSelectController = dialog;
    if (!dialog) return;
    dialog->onElevenPackSummon = engine::IfAlive(this, [](SummonMenuController& s) {
        // The dialog is closed before the request starts, so the payment dialogs do not appear on
        // top of it. The number passed on is the summon count, which also selects the price row.
        s.CloseSummonTypeSelectDialog();
        s.OnSummonRequest(11);
    });
    dialog->onNormalSummon = engine::IfAlive(this, [](SummonMenuController& s) {
        s.CloseSummonTypeSelectDialog();
        s.OnSummonRequest(1);
    });
    dialog->onClose = engine::IfAlive(this, &SummonMenuController::CloseSummonTypeSelectDialog);
    // Pushed only once the dialog exists, because CloseSummonTypeSelectDialog returns without a
    // pop when there is none.
    BackBtnMgr::Push(engine::IfAlive(this, &SummonMenuController::CloseSummonTypeSelectDialog));
    dialog->SetSummonInfo(*summonMast);
    dialog->Open(nullptr);
}

void SummonMenuController::CloseSummonTypeSelectDialog() {
    SummonTypeSelectController* dialog = typeSelectController.Get();
    if (!dialog) return;
    // Cleared before the closing starts: a second call during the closing then returns early, and
    // the back handler is popped only once.
    typeSelectController = nullptr;
    engine::Ref<engine::GameObject> obj(dialog->gameObject());
    // The callback holds a checked reference because the dialog object may already be gone when
    // closing ends; the pop takes place either way.
    dialog->Close([obj] {
        if (engine::GameObject* o = obj.Get()) engine::Object::Destroy(o);
        BackBtnMgr::Pop();
        SEManager::Play("COMMON_CANCEL", false);
    });
}

void SummonMenuController::OnSummonRequest(int count) {
    if (!IsState<&SummonMenuController::SummonDetailState>() || !summonMast) return;
    // Kept in a member because SummonStart runs later, as a callback, and takes no arguments.
    summonCount = count;
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // With a limit of 100, holding 100 monsters stops the summon here and holding 99 lets it go
    // on; the count asked for plays no part. OK on the message returns the player to the shop
    // list.
    if (player && static_cast<int>(player->monsterList.size()) >= player->maxMonsterNum) {
        ShowOK(AllText::HomeSummonOver, UICommonMessageWindow::Size::LINE2,
               engine::IfAlive(this, &SummonMenuController::OnSummonDetailBackRequest));
        return;
    }
    engine::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    // VCMng handles the stones and gets three ways back into the menu: SummonStart to send the
    // request, a step into SummonEffectState, and OpenVCUse to enter VCUseState. OnSummonResponse
    // reports each outcome through VCMng::OtherActionEnd, with 0 for success.
    VCMng::UseStoneGacha(
        parent, "gacha00", SummonLogic::GetSummonPrice(summonMast->summonShopID, count),
        Text(AllText::HomeSummonConfirmDialogMessageFormat),
        engine::IfAlive(this, &SummonMenuController::SummonStart),
        engine::IfAlive(this,
                        [](SummonMenuController& s) {
                            s.SetStateFunc(s.State<&SummonMenuController::SummonEffectState>());
                        }),
        engine::IfAlive(this, &SummonMenuController::OpenVCUse));
}

void SummonMenuController::SummonStart() {
    SetBars(false);
    // summonMast is used without a test because OnSummonRequest, which hands this method out as a
    // callback, has already checked it. The week is read at sending time, so it matches the
    // pick-ups stored then.
    SummonTransactionManager::Instance().Summon(
        summonMast->summonID, summonCount, WeekIndexOf(summonMast->summonID),
        engine::IfAlive(this, &SummonMenuController::OnSummonResponse));
}

void SummonMenuController::OnSummonResponse(const SummonResponse& r) {
    // Two levels of failure are kept apart: Error says whether the exchange itself worked, and
    // result says what the server decided. Only the second can carry a new pick-up list.
    if (r.Error != eNetworkError::Success) {
        // Nothing of the summon happened: the detail stays usable.
        SetBars(true);
        VCMng::OtherActionEnd(static_cast<int>(r.Error), "");
        return;
    }
    auto detailBack = engine::IfAlive(this, &SummonMenuController::OnSummonDetailBackRequest);
    switch (static_cast<SummonResponse::eResult>(r.result)) {
        case SummonResponse::eResult::Success:
            // The prizes are stored before success is reported, because that report can lead on to
            // the effect and result states, which need the list.
            summonResultPrizeDataList = MakeSummonResultPrizeList(r);
            VCMng::OtherActionEnd(0, "");
            return;
        case SummonResponse::eResult::PickUpPrizeChanged:
            // The new set is stored before the message, so the next detail screen shows the
            // current pick-ups. The bars stay off until OK runs OnSummonDetailBackRequest.
            SummonDataManager::Instance()->SetSummonPickUpPrizeMasterInfoList(r.pickUpPrizeMastList);
            ShowOK(AllText::HomeSummonPickUpDateError, UICommonMessageWindow::Size::LINE2, detailBack);
            VCMng::OtherActionEnd(r.result, "");
            return;
        case SummonResponse::eResult::EventClosed:
            ShowOK(AllText::HomeSummonEventDateError, UICommonMessageWindow::Size::LINE2, detailBack);
            VCMng::OtherActionEnd(r.result, "");
            return;
    }
    // A result value outside the three cases ends here: the bars come back, the code is reported,
    // and the player stays on the detail screen.
    SetBars(true);
    VCMng::OtherActionEnd(r.result, "");
}

void SummonMenuController::OpenVCUse() {
    // Taken before the change of state, since OnVCBackRequest uses it to return to the screen that
    // asked for stones.
    m_VCUsePrevState = stateMachine.Curr();
    SetStateFunc(State<&SummonMenuController::VCUseState>());
}

// ---- the effect

void SummonMenuController::SummonEffectState(FSM::Case c) {
    // Starts the effect once on entry. There is no Exec step, so this function does not decide
    // when the effect is over.
    if (c == FSM::Case::Init) m_Effect.StartNormal();
}

// ---- results

void SummonMenuController::SummonResultState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        // Only the back key returns here; the bottom menu, also turned off by SummonStart, stays
        // off until EndResultDisplay.
        BackBtnMgr::SetKeyEnable(true);
        SummonResultController* result = MakeScreen<SummonResultController>(prefResult);
        resultController = result;
        // The first prize gets the large display. The cast gives null for an entry that is not a
        // monster, and an empty list gives null too; in both cases the screen is made but not
        // opened with data.
        const auto* best =
            summonResultPrizeDataList.empty()
                ? nullptr
                : dynamic_cast<const SummonResultMonsterData*>(summonResultPrizeDataList.front().get());
        if (!result) return;
        result->decideButtonDelegate = engine::IfAlive(this, &SummonMenuController::OnSummonResultDecide);
        if (best) result->Open(*best, nullptr);
    } else if (c == FSM::Case::Exit) {
        EndResultDisplay();
    }
}

void SummonMenuController::OnSummonResultDecide() {
    if (!IsState<&SummonMenuController::SummonResultState>() || resultMonsterWindowController) return;
    // One prize has already been shown in full, so the player goes straight back to the detail.
    // With 11 prizes the single view closes and the list window opens; its own decide button then
    // leaves the state.
    if (summonResultPrizeDataList.size() <= 1) {
        SetStateFunc(State<&SummonMenuController::SummonDetailState>());
        return;
    }
    CloseScreen(resultController, false);
    OpenResultPrizeList(Text(AllText::HomeSummonElevenPackSummonResultWindowTitle),
                        engine::IfAlive(this, [](SummonMenuController& s) {
                            if (s.IsState<&SummonMenuController::SummonResultState>())
                                s.SetStateFunc(s.State<&SummonMenuController::SummonDetailState>());
                        }));
}

void SummonMenuController::OpenResultPrizeList(const std::string& title, ButtonClickDelegate decide) {
    SummonResultMonsterWindowController* window =
        MakeScreen<SummonResultMonsterWindowController>(prefResultWindow);
    resultMonsterWindowController = window;
    if (!window) return;
    window->decideButtonDelegate = std::move(decide);
    window->Open(title, summonResultPrizeDataList, nullptr);
}

// Called from the Exit of SummonResultState, so the effect and both result screens are cleared
// however the player leaves. A screen that was not opened has an empty reference here.
void SummonMenuController::EndResultDisplay() {
    if (HomeBottomController* bottom = homeBottomController.Get()) bottom->AllButtonEnabled(true);
    m_Effect.Clear();
    CloseScreen(resultController, true);
    CloseScreen(resultMonsterWindowController, true);
    // The home music and the shop backdrop are queued as a state-change task instead of being
    // restored directly in Exit.
    changeStateTask.push_back(engine::IfAlive(this, [](SummonMenuController& s) {
        SoundManager::PlayBGM("HOME01_Home", true);
        s.SetShopModelVisible(true);
        return true;
    }));
}

// ---- store, stone purchase, rules page, close

void SummonMenuController::OnBuyRM() {
    // The bottom menu's enabled flag serves as the lock: while SummonStart has it off, the store
    // cannot be opened over a running request.
    if (HomeBottomController* bottom = homeBottomController.Get())
        if (!bottom->ButtonEnabled()) return;
    if (!IsState<&SummonMenuController::SummonDetailState>()) return;
    SetStateFunc(State<&SummonMenuController::RStoreState>());
}

void SummonMenuController::RStoreState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMenuBG(Text(AllText::HomeSummonRMTitle), engine::IfAlive(this, [](SummonMenuController& s) {
                       if (s.IsState<&SummonMenuController::RStoreState>())
                           s.SetStateFunc(s.State<&SummonMenuController::SummonDetailState>());
                   }));
        RStoreMng::On(gameObject(),
                      engine::IfAlive(this,
                                      [](SummonMenuController& s, bool on) {
                                          if (HomeTopController* top = s.homeTopController.Get())
                                              top->SetAllButtonEnabled(!on);
                                          if (HomeBottomController* bottom = s.homeBottomController.Get())
                                              bottom->AllButtonEnabled(!on);
                                      }),
                      engine::IfAlive(this, [](SummonMenuController& s, bool pay) {
                          // Going back leaves the state, and its Exit closes the store, so the
                          // header's back button is off while the pay flag is set.
                          if (MonsterMenuBGController* header = s.menuBGController.Get())
                              header->SetBackButtonEnabled(!pay);
                      }));
    } else if (c == FSM::Case::Exec) {
        // The store can also end by itself; this leads to the same detail screen as the header's
        // back button.
        if (RStoreMng::IsEnd()) SetStateFunc(State<&SummonMenuController::SummonDetailState>());
    } else if (c == FSM::Case::Exit) {
        RStoreMng::Close();
    }
}

void SummonMenuController::VCUseState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        OpenMenuBG(Text(AllText::HomeSummonTitle),
                   engine::IfAlive(this, &SummonMenuController::OnVCBackRequest));
        // This handler lies on top of the one the detail screen pushed, so after it is popped the
        // detail's handler is active again.
        BackBtnMgr::Push(engine::IfAlive(this, &SummonMenuController::OnVCBackRequest));
    } else if (c == FSM::Case::Exec) {
        // The finished case goes through the same method as the back button, so the handler pushed
        // in Init is popped on this way out too.
        if (VCMng::IsEndUseStone()) OnVCBackRequest();
    } else if (c == FSM::Case::Exit) {
        VCMng::StoneStoreClose();
    }
}

void SummonMenuController::OnVCBackRequest() {
    // The back key, the header button and the Exec poll can all call this; once the state has
    // changed, a late call must not pop a second handler.
    if (!IsState<&SummonMenuController::VCUseState>()) return;
    // Exit closes the store again when the state is left, so StoneStoreClose has to accept a
    // repeated call.
    VCMng::StoneStoreClose();
    BackBtnMgr::Pop();
    SEManager::Play("COMMON_CANCEL", false);
    // With no remembered state the summon detail is the fallback.
    SetStateFunc(m_VCUsePrevState ? m_VCUsePrevState : State<&SummonMenuController::SummonDetailState>());
}

void SummonMenuController::OnOpenInfoWeb() {
    // The window components are registered before the template that uses them is instantiated. The
    // page goes under the UI canvas when there is one, otherwise under the menu.
    RegisterHomeWindowComponents();
    engine::GameObject* canvas = UIController::GetUICanvas();
    engine::GameObject* go =
        engine::Template::Instantiate(prefWebPage, canvas ? canvas->transform() : transform());
    if (HomeMenuNewsController* page = go ? go->GetComponent<HomeMenuNewsController>() : nullptr)
        page->OpenGacha(nullptr);
}

void SummonMenuController::CloseState(FSM::Case c) {
    if (c == FSM::Case::Init) {
        if (requestHideBottomMenu) requestHideBottomMenu(false);
        if (requestHideAll) requestHideAll(false);
    } else if (c == FSM::Case::Exec) {
        // The callback runs once: it is taken out of the member before the call, and later Exec
        // steps find onClose empty and do nothing. The local copy keeps it valid even if the call
        // sets a new onClose.
        if (!onClose) return;
        auto call = std::move(onClose);
        onClose = nullptr;
        call();
    }
}
