#include <gtest/gtest.h>

#include "data/PlayerLogic.h"
#include "data/VCMng.h"
#include "device/WebViewController.h"
#include "engine/device/DatePickerPlugin.h"
#include "engine/device/OpenURL.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/io/Paths.h"
#include "engine/ui/Text.h"
#include "events/RaidBossMenuController.h"
#include "farm/FarmSelectController.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/BPRecoverController.h"
#include "home/HomeBottomController.h"
#include "home/HomeItemRows.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuItemController.h"
#include "home/HomeMenuPresentController.h"
#include "home/HomeTestSupport.h"
#include "home/HomeTopController.h"
#include "home/HomeWindowUtil.h"
#include "home/LoginBonusController.h"
#include "home/LoginBonusDataManager.h"
#include "home/PresentBoxDataManager.h"
#include "home/PresentBoxTransactionManager.h"
#include "monster/MonsterMenuBGController.h"
#include "net/master/GetMastPayServiceInfoResponse.h"
#include "payment/BirthdayTransactionManager.h"
#include "payment/PaymentManager.h"
#include "quest/runtime/QuestFader.h"
#include "shop/BirthDayUI.h"
#include "shop/RStoreBirthday.h"
#include "shop/RStoreMng.h"
#include "shop/RealStoreUI.h"
#include "shop/ShopMenuController.h"
#include "support/StoreStandIn.h"
#include "title/UserAccountMenuController.h"
#include "ui/BackBtnMgr.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}

}  // namespace

// First visit of the day: the login bonus sheet, its stamp and the next-day window, then the
// first news page, then the idle hub with the day's reward waiting in the present box.
TEST_F(HomeSceneTest, FirstVisitShowsTheLoginBonusThenTheNewsThenIdles) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    LoginBonusController* bonus = Home()->GetLoginBonusController();
    ASSERT_TRUE(bonus);
    const auto& info = LoginBonusDataManager::Instance()->Info();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->loginCount, 1);
    EXPECT_EQ(info->sheetNum, 3);

    // A close during the opening is ignored.
    ASSERT_TRUE(RunUntil([&] { return bonus->CurrentWindowUI() != nullptr; }));
    engine::GameObject* list = bonus->CurrentWindowUI();
    EXPECT_EQ(TextAt(list, "loginbonus_list01/Text_02"), "300G");
    EXPECT_EQ(TextAt(list, "loginbonus_list01/Text_01"), "ゴールド300G");
    EXPECT_TRUE(TapBound(bonus->CurrentWindowUI(), "close"));
    EXPECT_NE(bonus->GetState(), LoginBonusController::eState::ListOut);

    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }))
        << static_cast<int>(bonus->GetState());
    engine::Transform* mark = list->transform()->Find("loginbonus_get01/mark");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->gameObject()->activeInHierarchy());
    EXPECT_FALSE(list->transform()->Find("loginbonus_get02")->gameObject()->activeSelf());
    ASSERT_TRUE(Click(list, "btn_close/btn"));
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
    engine::GameObject* next = bonus->CurrentWindowUI();
    EXPECT_NE(TextAt(next, "result_get/Text_name").find("ゴールド300G"), std::string::npos);
    EXPECT_NE(TextAt(next, "next/Text_name").find("魔石5個"), std::string::npos);
    // The back key closes the next-day window like its button.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::HomeNewsState>());
    WebViewController* news = Home()->GetNewsPage();
    ASSERT_TRUE(news);
    ASSERT_TRUE(news->webView);
    EXPECT_NE(news->webView->GetURL().find("html/Game/info/index_first.php"), std::string::npos);
    EXPECT_TRUE(TapOn(news->gameObject(), "btn_close"));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());

    // The reward went to the present box, which the menu badge counts.
    const auto& box = PresentBoxDataManager::Instance()->GetPresentBoxInfoList();
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(box.back()->title, "ログインボーナス");
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Present(), static_cast<int>(box.size()));
    EXPECT_TRUE(Home()->bottomController->ButtonEnabled());
}

TEST_F(HomeSceneTest, ASecondVisitTheSameDayHasNoLoginBonusAndGoesStraightToIdle) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    // Leave and come back.
    app->Scenes().LoadScene("Empty");
    ASSERT_TRUE(RunUntil([] { return HomeMainController::Instance() == nullptr; }));
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(LoginBonusDataManager::Instance()->Info());
}

// A refused home main information shows its code and offers a retry, which then goes on.
TEST_F(HomeSceneTest, AnErrorReplyOffersARetryThatRecovers) {
    s_Server->SetFaults({{"Game/Home/GetHomeMainInfo.php", "error=10002"}});
    EnterHome();
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    const auto& window = MessageWindow()->Windows().back();
    EXPECT_NE(window.text.find("10002"), std::string::npos);
    EXPECT_EQ(window.captionYes, TextManager::GetText(AllText::HomeMainInfoRetry));
    EXPECT_EQ(window.captionNo, TextManager::GetText(AllText::HomeMainInfoBackToTitle));
    EXPECT_TRUE(InState(Home()->State<&HomeMainController::TransactionWaitState>()));
    s_Server->ClearFaults();
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
}

TEST_F(HomeSceneTest, AnErrorReplyCanLeadBackToTheTitle) {
    s_Server->SetFaults({{"Game/Home/GetHomeMainInfo.php", "error=10001"}});
    EnterHome();
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    EXPECT_TRUE(TapNo());
    ASSERT_TRUE(RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Title; }));
}

// The raid button opens the raid boss menu over the hub; its back key on the list closes it.
TEST_F(HomeSceneTest, TheRaidBossButtonOpensTheRaidBossMenu) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    // Skip the notices.
    while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Home()->OnTopRaidBossButtonClick();
    ASSERT_TRUE(RunUntilState<&HomeMainController::RaidBossMenuState>());
    ASSERT_TRUE(RunUntil(
        [&] { return Home()->GetRaidBossMenu() && Home()->GetRaidBossMenu()->IsIn("SelectRaidBoss"); }));
    Frames(12);
    const int32_t escape = engine::InputScript::KeyByName("escape");
    Taps().Input().Queue([escape] { engine::Input::KeyDown(escape); });
    Frames(1);
    Taps().Input().Queue([escape] { engine::Input::KeyUp(escape); });
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetRaidBossMenu());
}

// Over a menu, the hub hides and shows its bars and the menu's header together or one at a time;
// the idle hub has no header to show.
TEST_F(HomeSceneTest, TheBarsAndTheMenuHeaderHideTogetherOrOneAtATime) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Home()->SetMenuHeaderVisible(true);
    EXPECT_FALSE(Home()->GetMenuHeader());
    HomeTopController* top = Home()->topController.Get();
    ASSERT_TRUE(top);
    Home()->SetTopMenuWorldButtonVisible(false);
    EXPECT_FALSE(top->view().worldButton->gameObject()->activeSelf());
    Home()->SetTopMenuWorldButtonVisible(true);
    EXPECT_TRUE(top->view().worldButton->gameObject()->activeSelf());

    Home()->OnTopRaidBossButtonClick();
    ASSERT_TRUE(RunUntilState<&HomeMainController::RaidBossMenuState>());
    ASSERT_TRUE(RunUntil([] { return Home()->GetMenuHeader() != nullptr; }));
    engine::GameObject* header = Home()->GetMenuHeader()->gameObject();
    Home()->SetAllMenuVisible(false);
    EXPECT_FALSE(header->activeSelf());
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_FALSE(Home()->bottomController->gameObject()->activeSelf());
    Home()->SetMenuHeaderVisible(true);
    EXPECT_TRUE(header->activeSelf());
    EXPECT_FALSE(top->gameObject()->activeSelf());
    Home()->SetAllMenuVisible(true);
    EXPECT_TRUE(top->gameObject()->activeSelf());
    EXPECT_TRUE(Home()->bottomController->gameObject()->activeSelf());
}

// The shop button lays the shop menu over the hub; its back key on the selection closes it.
TEST_F(HomeSceneTest, TheShopButtonOpensTheShopMenu) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Home()->OnBottomShopButtonClick();
    ASSERT_TRUE(RunUntilState<&HomeMainController::ShopMenuState>());
    ASSERT_TRUE(RunUntil([] { return Home()->GetShopMenu() && Home()->GetShopMenu()->GetSelect(); }));
    EXPECT_EQ(Home()->GetShopMenu()->GetSelect()->Plates().size(), 5u);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetShopMenu());
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), 1u);
}

// The back key in the idle hub asks before quitting; "no" returns to the idle hub.
TEST_F(HomeSceneTest, TheBackKeyInTheIdleHubAsksBeforeQuitting) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    ASSERT_EQ(BackBtnMgr::Instance()->StackCount(), 1u);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::ApplicationCloseWindowState>());
    ASSERT_TRUE(RunUntil([] { return UIController::GetUICanvas() != nullptr; }));
    // The window is a copy of its own on the UI canvas; answer through the first one found.
    std::vector<UICommonMessageWindow*> windows;
    UIController::GetUICanvas()->GetComponentsInChildren(windows, true);
    UICommonMessageWindow* quit = nullptr;
    for (auto* w : windows)
        if (w->IsOpen() && w->Windows().back().text == TextManager::GetText(AllText::ApplicationCloseText))
            quit = w;
    ASSERT_TRUE(quit);
    EXPECT_TRUE(TapNo(quit));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), 1u);
}

// Every notice due: login bonus, news, review request and the registration offer, in that
// order, then the idle hub; the review's "no" is sent as such and opens no store.
TEST_F(HomeSceneTest, TheNoticesComeInTheirOrder) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    Home()->SetNoticeRequestsForTesting(true, true);
    Home()->InitInformationState();
    ASSERT_EQ(Home()->InformationQueueCount(), 3u);
    EXPECT_TRUE(Home()->GetNextInformationState() == Home()->State<&HomeMainController::LoginBonusState>());
    EXPECT_TRUE(Home()->GetNextInformationState() ==
                Home()->State<&HomeMainController::ReviewRequestState>());
    EXPECT_TRUE(Home()->GetNextInformationState() == Home()->State<&HomeMainController::AccountMenuState>());
    EXPECT_TRUE(Home()->GetNextInformationState() == Home()->State<&HomeMainController::DefaultState>());

    // Now through the screens; the login bonus running now is the one dequeued at entry.
    Home()->SetNoticeRequestsForTesting(true, true);
    Home()->InitInformationState();
    Home()->GetNextInformationState();
    LoginBonusController* bonus = Home()->GetLoginBonusController();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::ListWait; }));
    bonus->OnBack();
    ASSERT_TRUE(RunUntil([&] { return bonus->GetState() == LoginBonusController::eState::NextWait; }));
    bonus->OnBack();
    ASSERT_TRUE(RunUntilState<&HomeMainController::HomeNewsState>());
    BackBtnMgr::Peek()();  // the back key closes the news page
    ASSERT_TRUE(RunUntilState<&HomeMainController::ReviewRequestState>());
    ASSERT_TRUE(MessageWindow()->IsOpen());
    EXPECT_NE(MessageWindow()->Windows().back().text.find(TextManager::GetText(AllText::CommonTitle)),
              std::string::npos);
    engine::OpenURL::ClearRequests();
    EXPECT_TRUE(TapNo());
    // The registration offer opens the account menu at its registration page; back from it, the
    // menu's close leaves the idle hub.
    ASSERT_TRUE(RunUntilState<&HomeMainController::AccountMenuState>());
    EXPECT_TRUE(engine::OpenURL::Requests().empty());
    engine::Ref<UserAccountMenuController> account(Home()->GetAccountMenu());
    ASSERT_TRUE(RunUntil([&] { return account && account->IsInRegisterState(); }));
    Frames(12);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([&] { return account && account->IsInMainMenuState() && account->MainMenu(); }));
    Frames(12);  // past the opening animation
    WindowCView* view = account->MainMenu()->View();
    ASSERT_TRUE(view && view->closeButton);
    EXPECT_TRUE(TapOn(view->closeButton.Get()->gameObject()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_TRUE(RunUntil([&] { return !account; })) << "the account menu outlived its closing";
    EXPECT_EQ(Home()->InformationQueueCount(), 0u);
}

// After the notices: the login bonus gold is received in the present box of the home menu, an
// item is sold in the item menu, and BP is recovered with stones; every menu closes back to idle.
TEST_F(HomeSceneTest, PresentReceivedItemSoldAndBPRecoveredFromTheIdleHub) {
    ASSERT_TRUE(SetMastPayServiceInfo(ReadDevData("master/PayService.json")));
    engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    EnterHome();
    // Through the notices as a player closes them: skipped by hand, the login bonus window would
    // stay over the hub's buttons.
    PassNoticesToIdleHub();
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    const int gold = player->gm;

    // The home menu: its present badge counts the box, the present box receives the bonus.
    HomeMenuController* menu = OpenHomeMenu();
    ASSERT_TRUE(menu);
    const int presents = static_cast<int>(PresentBoxDataManager::Instance()->GetPresentBoxInfoList().size());
    EXPECT_EQ(menu->PresentBadgeCount(), presents);
    EXPECT_TRUE(menu->MainMenuUI()->transform()->Find("window/btn_01/btn/new")->gameObject()->activeSelf());
    EXPECT_FALSE(menu->MainMenuUI()->transform()->Find("window/btn_02/btn/new")->gameObject()->activeSelf());
    ASSERT_TRUE(Click(menu->MainMenuUI(), "window/btn_01/btn"));
    ASSERT_TRUE(Click(menu->MainMenuUI(), "window/btn_01/btn"));  // a second press makes no second box
    HomeMenuPresentController* box = menu->PresentMenu();
    ASSERT_TRUE(box);
    ASSERT_TRUE(RunUntil([&] { return box->IsOpen(); }));
    Frames(10);
    // The login bonus is the last entry of the box: receive it from its page.
    const int bonusID = PresentBoxDataManager::Instance()->GetPresentBoxInfoList().back()->presentID;
    std::optional<ReceivePresentTransaction::Response> received;
    PresentBoxTransactionManager::Instance().ReceivePresent({bonusID}, [&](const auto& r) { received = r; });
    ASSERT_TRUE(RunUntil([&] { return received.has_value(); }));
    box->PostReceivePresent(*received);
    Frames(2);
    EXPECT_EQ(player->gm, gold + 300);
    EXPECT_EQ(menu->PresentBadgeCount(), presents - 1);
    box->OnClose();
    Frames(10);
    ASSERT_TRUE(Click(menu->MainMenuUI(), "btn_close/btn"));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Present(), presents - 1);

    // The item menu: five salves, one sold for 10 gold.
    ASSERT_TRUE(Taps().Tap(Home()->topController->view().itemButton.Get()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::MenuItemState>());
    HomeMenuItemController* items = Home()->GetMenuItem();
    ASSERT_TRUE(items);
    Frames(8);
    ASSERT_TRUE(items->IsOpen());
    ASSERT_TRUE(TapBound(items->MainMenuLayout(), "0"));
    ASSERT_TRUE(items->IsItemListOpen());
    Frames(2);
    ASSERT_TRUE(TapOn(ItemRow(items, 100001), "list"));
    ASSERT_TRUE(items->IsItemSaleWindowOpen());
    ASSERT_TRUE(TapBound(items->SaleLayout(), "sale"));
    ASSERT_TRUE(items->IsConfirmOpen());
    const int before = player->gm;
    ASSERT_TRUE(Click(items->ConfirmLayout(), "dummy/btn_ok/btn"));
    ASSERT_TRUE(RunUntil([&] { return items->IsOKOpen(); }));
    EXPECT_EQ(player->gm, before + 10);
    EXPECT_EQ(PlayerLogic::GetObjectNum(*player, eObjectType::Item, 100001), 4);
    // The back key leaves the item menu altogether once its dialogs are closed.
    ASSERT_TRUE(Click(items->OKLayout(), "dummy/btn_ok/btn"));
    Frames(5);
    items->requestClose();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetMenuItem());

    // BP recovery as the quest and raid menus start it over the hub: 5 stones for full BP.
    std::optional<ReceivePresentTransaction::Response> stones;
    PresentBoxTransactionManager::Instance().ReceivePresent({2}, [&](const auto& r) { stones = r; });
    ASSERT_TRUE(RunUntil([&] { return stones.has_value(); }));
    VCMng::ReqStone();
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    player->bp = 3;
    auto* flow = engine::GameObject::Create("BPRecover", Home()->uiRootNear->transform())
                     ->AddComponent<BPRecoverController>();
    std::optional<BPRecoverController::eResult> result;
    flow->Show(nullptr, Home()->topController.Get(), Home()->bottomController.Get(),
               UIController::GetUICanvas(), [&](BPRecoverController::eResult r) { result = r; });
    ASSERT_TRUE(RunUntil([] { return MessageWindow() && MessageWindow()->IsOpen(); }));
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_EQ(*result, BPRecoverController::eResult::Success);
    EXPECT_EQ(player->bp, player->maxBP);
    // The top bar counts the shown BP up to the new value.
    Frames(30);
    EXPECT_EQ(Home()->topController->view().bpText->text,
              std::to_string(player->maxBP) + "/" + std::to_string(player->maxBP));
}

// Back from the background: the server's time-based top-up replaces BP and the count-down; a
// refused top-up changes nothing and the local count goes on.
TEST_F(HomeSceneTest, TheTopUpOnResumeTakesTheServersBPAndARefusalChangesNothing) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    const int serverBP = player->bp;  // what the devserver holds
    player->bp = serverBP - 10;
    Home()->SetPlayerBPRecoverySec(1800.0f);
    s_Server->SetFaults({{"Game/Home/AutoRecoverPlayerBP.php", "error=10001"}});
    Home()->AutoRecoverPlayerBP();
    Frames(30);
    EXPECT_EQ(player->bp, serverBP - 10);
    EXPECT_GT(Home()->PlayerBPRecoverySec(), 1700.0f);  // still counting down locally

    s_Server->ClearFaults();
    Home()->AutoRecoverPlayerBP();
    ASSERT_TRUE(RunUntil([&] { return player->bp == serverBP; }));
    EXPECT_FLOAT_EQ(Home()->PlayerBPRecoverySec(), 0.0f);

    // At full BP nothing is asked.
    LogCapture logs;
    Home()->AutoRecoverPlayerBP();
    Frames(5);
    EXPECT_FALSE(logs.Contains(">> AutoRecoverPlayerBP"));
}

// Back from the farm (scene parameter 1): the farm selection comes instead of the entry; until
// it is in the game its message stands in, and the fade and the bottom bar still complete.
TEST_F(HomeSceneTest, BackFromTheFarmGoesToItsMenuWithTheFadeCompleted) {
    GlobalMgr::SetSceneParam(static_cast<int>(HomeMainController::eSceneParam::FARM));
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::FarmMenuState>());
    ASSERT_TRUE(Home()->GetFarmSelect());
    EXPECT_EQ(Home()->InformationQueueCount(), 1u);  // the login bonus stays queued
    Frames(40);
    EXPECT_FALSE(Home()->fader->gameObject()->activeSelf());
    EXPECT_TRUE(Home()->bottomController->ButtonEnabled());
    // The menu header's back button closes the selection; the farm behind it shows meanwhile.
    ASSERT_TRUE(Home()->GetFarmSelect()->BackModel());
    EXPECT_TRUE(Home()->GetFarmSelect()->BackModel()->activeInHierarchy());
    MonsterMenuBGController* header = Home()->GetFarmSelect()->menuBGController.Get();
    ASSERT_TRUE(header && header->view);
    EXPECT_TRUE(TapOn(header->view->backButton->gameObject()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_FALSE(Home()->GetFarmSelect());
    GlobalMgr::SetSceneParam(0);
}

// The stone shop of the shop menu opens the real-money store over the hub: a new player registers
// a birthday at the gate, buys five stones, and the hub's balance shows them once the store closes.
TEST_F(HomeSceneTest, StonesBoughtAfterTheBirthdayGateShowInTheHub) {
    PrepareStoreStandIn(s_Server->DataDir());
    engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(RunUntil(
        [] { return RStoreMng::ChecKEnd_GetProductIDList() && PaymentManager::IsProductListEnd(); }));
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    HomeTopController* top = Home()->topController.Get();
    ASSERT_TRUE(top);
    const int before = VCMng::GetStoneNum();
    EXPECT_EQ(top->view().rmText->text, std::to_string(before));

    engine::DatePickerPlugin::QueueAnswer({engine::DatePickerPlugin::kButtonConfirm, {1998, 5, 1}});
    Home()->OnBottomShopButtonClick();
    ASSERT_TRUE(RunUntilState<&HomeMainController::ShopMenuState>());
    ASSERT_TRUE(RunUntil([] { return Home()->GetShopMenu() && Home()->GetShopMenu()->GetSelect(); }));
    ShopSelectPlateViewController* stones = nullptr;
    for (const auto& plate : Home()->GetShopMenu()->GetSelect()->Plates())
        if (plate && plate->ShopType() == static_cast<int>(ShopMenuController::eType::Purchase))
            stones = plate.Get();
    ASSERT_TRUE(stones);
    ASSERT_TRUE(TapOn(stones->View()->selectButton->gameObject()));
    auto form = [] {
        RStoreBirthday* gate = RStoreMng::Instance()->Birthday();
        return gate ? gate->Form() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return form() && form()->State() == 2; }));
    ASSERT_TRUE(TapOn(form()->View()->yesButton->gameObject()));
    auto box = [] { return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>(); };
    ASSERT_TRUE(RunUntil([&] { return box()->IsOpen(); }));
    EXPECT_EQ(box()->Windows().back().text, "1998年5月生まれで登録しました。");
    ASSERT_TRUE(TapOK());
    auto screen = [] { return RStoreMng::Instance()->StoreUI(); };
    ASSERT_TRUE(RunUntil([&] { return screen() && screen()->RestoreOK(); }));
    RealStoreItemUI* plate = screen()->Plate(1);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->GetRealStoreInfo().mPayData.productid, "com.tevrin.paymenttest.item2");
    ASSERT_TRUE(TapOn(plate->button->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return box()->IsOpen(); }));
    EXPECT_EQ(box()->Windows().back().text, "魔獣石5個を購入しました。\nお買い上げありがとうございます！");
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return screen() && screen()->RestoreOK(); }));

    // Back leaves the store for the shop menu, back again the menu for the idle hub, which shows
    // the new balance.
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntil([&] { return RStoreMng::IsEnd() && !screen(); }));
    ASSERT_TRUE(RunUntil([] { return Home()->GetShopMenu() && Home()->GetShopMenu()->GetSelect(); }));
    Frames(5);
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    Frames(2);
    EXPECT_EQ(VCMng::GetStoneNum(), before + 5);
    EXPECT_EQ(top->view().rmText->text, std::to_string(before + 5));
}

// The top bar's stone button starts the shop menu on the real-money store; its back key, on that
// start state, closes the store and the menu for the idle hub.
TEST_F(HomeSceneTest, TheTopBarStoneButtonOpensTheStoreAndItsBackKeyReturnsToTheHub) {
    PrepareStoreStandIn(s_Server->DataDir());
    engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
    EnterHome();
    PassNoticesToIdleHub();
    // A new world's map may have opened over the hub: the idle hub is where the button shows.
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    bool registered = false;
    BirthdayTransactionManager::Instance().Set(199805, 0, [&](const BaseResponse&) { registered = true; });
    ASSERT_TRUE(RunUntil([&] { return registered; }));
    ASSERT_TRUE(RunUntil(
        [] { return RStoreMng::ChecKEnd_GetProductIDList() && PaymentManager::IsProductListEnd(); }));
    HomeTopController* top = Home()->topController.Get();
    ASSERT_TRUE(top);

    ASSERT_TRUE(TapOn(top->view().purchaseButton->gameObject()));
    ASSERT_TRUE(RunUntilState<&HomeMainController::PurchaseShopState>());
    auto screen = [] { return RStoreMng::Instance()->StoreUI(); };
    ASSERT_TRUE(RunUntil([&] { return screen() && screen()->RestoreOK(); }));
    // Straight to the store: no selection screen, and the hub's bars are locked while it is open.
    ASSERT_TRUE(Home()->GetShopMenu());
    EXPECT_FALSE(Home()->GetShopMenu()->GetSelect());
    EXPECT_EQ(screen()->PlateCount(), 5u);
    EXPECT_FALSE(top->view().purchaseButton->interactable);
    EXPECT_FALSE(Home()->bottomController->ButtonEnabled());

    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    EXPECT_TRUE(RStoreMng::IsEnd());
    EXPECT_FALSE(screen());
    EXPECT_FALSE(Home()->GetShopMenu());
    EXPECT_TRUE(top->view().purchaseButton->interactable);
}

// A fresh device as `scripts/play` makes one with VANDREL_PLAY_HOME: the devserver keeps its
// state in its own folder under the user's data folder, and the store stand-in finds the key it
// signs with from the game's own settings, not from the test.
class FreshDeviceStoreTest : public HomeSceneTest {
protected:
    static void SetUpTestSuite() {
        s_Server = std::make_unique<DevServer>();
        s_Server->UseDefaultDataFolder();
        ASSERT_TRUE(s_Server->Start());
    }
    void SetUp() override {
        engine::StoreBilling& store = engine::StoreBilling::Default();
        store.SetSigningKeyFile({});
        store.SetCatalogue({});
        store.SetStateFile(engine::Paths::UserDataFolder() / "store-billing.json");
        store.Reset();
        HomeSceneTest::SetUp();
    }
};

TEST_F(FreshDeviceStoreTest, StonesBoughtFromTheTopBarAreValidatedAndCredited) {
    engine::GameObject::Create("VCMng")->AddComponent<VCMng>();
    engine::GameObject::Create("PaymentManager")->AddComponent<PaymentManager>();
    engine::GameObject::Create("RStoreMng")->AddComponent<RStoreMng>();
    EnterHome();
    PassNoticesToIdleHub();
    ASSERT_TRUE(RunUntil(
        [] { return RStoreMng::ChecKEnd_GetProductIDList() && PaymentManager::IsProductListEnd(); }));
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    HomeTopController* top = Home()->topController.Get();
    ASSERT_TRUE(top);
    const int before = VCMng::GetStoneNum();

    engine::DatePickerPlugin::QueueAnswer({engine::DatePickerPlugin::kButtonConfirm, {1998, 5, 1}});
    ASSERT_TRUE(TapOn(top->view().purchaseButton->gameObject()));
    auto form = [] {
        RStoreBirthday* gate = RStoreMng::Instance()->Birthday();
        return gate ? gate->Form() : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return form() && form()->State() == 2; }));
    ASSERT_TRUE(TapOn(form()->View()->yesButton->gameObject()));
    auto box = [] { return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>(); };
    ASSERT_TRUE(RunUntil([&] { return box()->IsOpen(); }));
    ASSERT_TRUE(TapOK());
    auto screen = [] { return RStoreMng::Instance()->StoreUI(); };
    ASSERT_TRUE(RunUntil([&] { return screen() && screen()->RestoreOK(); }));
    RealStoreItemUI* plate = screen()->Plate(1);
    ASSERT_TRUE(plate);
    ASSERT_TRUE(TapOn(plate->button->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return box()->IsOpen(); }));
    EXPECT_EQ(box()->Windows().back().text, "魔獣石5個を購入しました。\nお買い上げありがとうございます！");
    ASSERT_TRUE(TapOK());
    ASSERT_TRUE(RunUntil([&] { return screen() && screen()->RestoreOK(); }));
    BackBtnMgr::Peek()();
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntil([] { return VCMng::CheckEnd_ReqStone(); }));
    Frames(2);
    EXPECT_EQ(VCMng::GetStoneNum(), before + 5);
    EXPECT_EQ(top->view().rmText->text, std::to_string(before + 5));
}
