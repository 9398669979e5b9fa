/*
 * Plays the friend features through their real screens against a running devserver: searching,
 * asking, accepting, refusing, commenting and clearing vermin. The fixture switches between
 * players by swapping the login record, opens the friend menu and taps its buttons by their bound
 * names. Replies the real server would not give on demand are set as faults on it, and they stay
 * until replaced or cleared. The server lives as long as the suite, so its players and faults
 * outlast a single test. Two clocks are involved, the server's and the client's, and the tests
 * that compare times set both.
 */
#include <gtest/gtest.h>

#include "data/ItemIconController.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerTransactionManager.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/Format.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMainController.h"
#include "home/HomeWindowTest.h"
#include "monster/MonsterThumbnailController.h"
#include "net/LoginMgr.h"
#include "net/master/GetMastHomeInfoResponse.h"
#include "quest/result/QuestUIResult_Friend.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "quest/select/SupporterInfoViewController.h"
#include "quest/select/SupporterMonsterInfoController.h"
#include "social/FriendDataManager.h"
#include "social/FriendScreenParts.h"
#include "social/FriendTransactionManager.h"
#include "social/HomeMenuFriendCommentController.h"
#include "social/HomeMenuFriendController.h"
#include "social/HomeMenuFriendListController.h"
#include "social/HomeMenuFriendRequestListController.h"
#include "social/HomeMenuFriendSearchController.h"
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"

namespace {

std::string Text(std::string_view key) {
    return TextManager::GetText(key);
}

// The friend screens against the devserver, each player on a device of its own: a device is the
// login record in the key-value store, kept aside while the other device plays. New players have
// cleared the first quest, so the next one goes through the supporter step.
class FriendScreensTest : public QuestRoadSteps<HomeWindowTest> {
protected:
    // Starts the inherited server on a data directory generated for this suite, in which the first
    // quest leads on to one with a supporter step.
    static void SetUpTestSuite() {
        s_DevData = quest_road_test::WriteDevData("friend-screens");
        s_Server = std::make_unique<DevServer>();
        ASSERT_TRUE(s_Server->Start({"--devdata", s_DevData.string()}));
    }
    // The server is stopped before its data directory is deleted from under it.
    static void TearDownTestSuite() {
        s_Server.reset();
        std::filesystem::remove_all(s_DevData);
    }
    static inline std::filesystem::path s_DevData;
    void SetUp() override {
        QuestRoadSteps<HomeWindowTest>::SetUp();
        s_Server->SetClockShift(0);  // the suite's server outlives a test that moved its clock
    }

    // A player as seen from a device: the saved login string and the user ID it belongs to. The ID
    // lets Use check that the server recognised the login.
    struct Device {
        std::string login;
        int userID = 0;
    };

    // A new device whose player is made with `name`.
    Device NewPlayer(const std::string& name) {
        // Without a stored login LoadPlayer ends up with a new player. The name is set on the
        // player before MakeCharacter, which takes no name of its own. The new device stays the
        // current one when this returns.
        DataStoreManager::Instance()->DeleteAll();
        LoadPlayer();
        Player()->name = name;
        std::optional<eNetworkError> made;
        int result = -1;
        PlayerTransactionManager::Instance().MakeCharacter([&](const auto& r) {
            made = r.Error;
            result = r.result;
        });
        EXPECT_TRUE(RunUntil([&] { return made.has_value(); }));
        EXPECT_EQ(made, eNetworkError::Success);
        EXPECT_EQ(result, 0);
        return Keep();
    }
    // Copies the login out of the store, since the next NewPlayer or Use wipes everything there.
    Device Keep() {
        return {DataStoreManager::Instance()->GetString(LoginMgr::SAVEDATA_PREF_KEY), LoginMgr::GetUserID()};
    }
    // The store is emptied first so that nothing of the previous device remains, then the kept
    // login goes in before LoadPlayer reads it. The ID check catches a login that led to some
    // other player.
    void Use(const Device& device) {
        DataStoreManager::Instance()->DeleteAll();
        DataStoreManager::Instance()->SetString(LoginMgr::SAVEDATA_PREF_KEY, device.login);
        LoadPlayer();
        ASSERT_EQ(LoginMgr::GetUserID(), device.userID);
    }

    ::testing::AssertionResult Golden(const std::string& name) {
        // The wait lets opening animations come to rest, so that the picture does not depend on
        // the frame it was taken in.
        Frames(20);
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/social/golden", name);
    }

    // Icons and thumbnails come from the download server in their own time.
    bool PicturesLoaded() {
        // A pending ID of -1 means that no load is under way. The icons and thumbnails are
        // collected anew on each poll, so ones created during the wait are waited for too. With
        // none on the canvas the wait ends at once.
        return RunUntil([] {
            std::vector<ItemIconController*> icons;
            UIController::GetUICanvas()->GetComponentsInChildren<ItemIconController>(icons, false);
            for (ItemIconController* icon : icons)
                if (icon->PendingLoadID() != -1) return false;
            std::vector<MonsterThumbnailController*> thumbnails;
            UIController::GetUICanvas()->GetComponentsInChildren<MonsterThumbnailController>(thumbnails,
                                                                                             false);
            for (MonsterThumbnailController* thumbnail : thumbnails)
                if (thumbnail->PendingLoadID() != -1) return false;
            return true;
        });
    }
    // A list's golden once its pictures are in.
    ::testing::AssertionResult ListGolden(const std::string& name) {
        if (!PicturesLoaded()) return ::testing::AssertionFailure() << "the pictures did not load";
        return Golden(name);
    }

    // The Ref notices if the menu is destroyed while opening. The wait then ends early and the
    // caller gets null instead of a dangling pointer.
    HomeMenuFriendController* OpenMenu() {
        auto* menu = engine::GameObject::Create("friend", UIController::GetUICanvas()->transform())
                         ->AddComponent<HomeMenuFriendController>();
        engine::Ref<HomeMenuFriendController> ref(menu);
        menu->Init(nullptr, 0, nullptr);
        EXPECT_TRUE(RunUntil([&] { return !ref || ref->IsOpen(); }));
        Frames(10);
        return ref.Get();
    }
    // Looks the screen up again on each poll, because it is created only in answer to a tap. If
    // the wait runs out, the failure is recorded but the result may be null or a screen that has
    // not finished opening.
    template <class T>
    T* Screen(HomeMenuFriendController* menu) {
        T* screen = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            screen = menu->gameObject()->GetComponentInChildren<T>(true);
            return screen && screen->IsOpen();
        }));
        Frames(10);
        return screen;
    }
    // Reads the topmost message, the last in the window list. A closed window reads as an empty
    // string, so WaitShown must not be given an empty text: it would succeed with nothing on
    // screen.
    static std::string Shown(UICommonMessageWindow* msg) {
        return msg && msg->IsOpen() ? msg->Windows().back().text : std::string();
    }
    bool WaitShown(UICommonMessageWindow* msg, const std::string& text) {
        return RunUntil([&] { return Shown(msg) == text; });
    }
    // The row objects of a list window's tab that show an entry.
    static engine::GameObject* Row(UICommonListWindow* window, int tab, int index) {
        // The index counts visible rows only. With children hidden, shown, shown, index 1 is the
        // third child. A missing window or list skips the loop and gives null.
        engine::GameObject* list = window ? HomeWindowUtil::Child(window->List(tab), "mask/list") : nullptr;
        int seen = 0;
        for (int i = 0; list && i < list->transform()->childCount(); ++i) {
            engine::GameObject* row = list->transform()->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            if (seen++ == index) return row;
        }
        return nullptr;
    }
    static std::string PlateName(engine::GameObject* row) {
        SupporterInfoViewController* plate = friend_screen::Plate(row);
        return plate && plate->View().playerNameText ? plate->View().playerNameText->text : std::string();
    }
    // A tap on a button of a row's supporter plate.
    ::testing::AssertionResult TapPlate(engine::GameObject* row,
                                        engine::Ref<engine::Button> SupporterInfoView::*button) {
        // The button is passed as a pointer to member, so one helper serves both the information
        // and the select button of a plate.
        SupporterInfoViewController* plate = friend_screen::Plate(row);
        if (!plate) return ::testing::AssertionFailure() << "the row has no plate";
        return Taps().Tap((plate->View().*button).Get());
    }
    // Enters text as a keyboard would. The field is emptied first, because a rejected comment
    // stays in it. The text is queued as input and needs a frame while the field is active to
    // arrive; only then is the field deactivated.
    void Type(engine::InputField* field, const std::string& text) {
        ASSERT_TRUE(field);
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        presentation->Input().Queue([text] { engine::Input::TypeText(text); });
        Frames(1);
        field->DeactivateInputField();
        Frames(1);
    }
    static engine::InputField* Field(engine::GameObject* layout) {
        engine::GameObject* go = HomeWindowUtil::Child(layout, "window/input");
        return go ? go->GetComponent<engine::InputField>() : nullptr;
    }

    // Searches `name` from the friend menu and sends a friend request to the one found.
    void SendRequestByName(HomeMenuFriendController* menu, const std::string& name) {
        // The menu's buttons are bound by number: 0 opens the friend list, 1 the requests, 2 the
        // search and 3 the comment. As with other helpers here, a failed ASSERT returns to the
        // caller, which carries on.
        ASSERT_TRUE(TapBound(menu->Layout(), "2"));
        auto* search = Screen<HomeMenuFriendSearchController>(menu);
        ASSERT_TRUE(search);
        ASSERT_TRUE(TapBound(search->SelectLayout(), "search"));
        Frames(10);
        EXPECT_EQ(Field(search->InputLayout())->characterLimit, friend_screen::kSearchNameLength);
        // The capture starts before the typing, so it covers the input as well as the search
        // request.
        LogCapture log;
        Type(Field(search->InputLayout()), name);
        ASSERT_TRUE(TapBound(search->InputLayout(), "ok"));
        const bool listed = RunUntil([&] { return search->ListWindow() != nullptr; });
        ASSERT_TRUE(listed);
        EXPECT_FALSE(log.Contains(name));  // sent as typed, never logged
        Frames(10);
        // Exactly one hit is expected. The suite's players share one server, so a name searched
        // for here must belong to a single player across the tests.
        ASSERT_EQ(search->SupporterList().size(), 1u);
        engine::GameObject* row = Row(search->ListWindow(), 0, 0);
        ASSERT_TRUE(row);
        EXPECT_EQ(PlateName(row), name);
        // A look at the player's monster first; the window's close button puts it away.
        ASSERT_TRUE(TapPlate(row, &SupporterInfoView::infoButton));
        SupporterMonsterInfoController* info = search->MonsterInfo();
        ASSERT_TRUE(info);
        Frames(10);
        ASSERT_TRUE(Taps().Tap(info->View().supporterInfoView.infoButton.Get()));
        EXPECT_FALSE(search->MonsterInfo());
        // The controller lets go of the window at once, but the object itself goes away later.
        // Waiting for that keeps the closing window from being in the way of the next tap.
        ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<SupporterMonsterInfoController>(); }));
        ASSERT_TRUE(search->ListWindow());
        // The row found earlier is used again, which works because looking at the monster leaves
        // the list window standing.
        ASSERT_TRUE(TapPlate(row, &SupporterInfoView::selectButton));
        QuestUIResult_Friend* request = search->FriendRequest();
        ASSERT_TRUE(request && request->Window());
        Frames(15);
        ASSERT_TRUE(TapBound(request->Window()->gameObject(), "yes"));
        ASSERT_TRUE(WaitShown(request->Message(), Text(AllText::QuestResultFriendRequestOK)));
        ASSERT_TRUE(TapOK(request->Message()));
        // The request object belongs to the search screen and is released only after the message
        // has been confirmed.
        ASSERT_TRUE(RunUntil([&] { return search->FriendRequest() == nullptr; }));
    }

    // The player lends the leader of the first party, as the party screen sets it; its id.
    int LendLeader() {
        // The party list goes back as it is; what changes on the server is the lent monster, here
        // the first member of the first party. The ID is returned so the test can recognise the
        // monster later on the other player's supporter list.
        const auto& party = Player()->partyList.at(0);
        const int leader = party->playerMonsterIDList.at(0);
        std::optional<eNetworkError> set;
        PlayerTransactionManager::Instance().SetPartyInfo(0, Player()->partyList, leader,
                                                          [&](const auto& r) { set = r.Error; });
        EXPECT_TRUE(RunUntil([&] { return set.has_value(); }));
        EXPECT_EQ(set, eNetworkError::Success);
        return leader;
    }

    // From the Home scene's idle hub through the quest button to the supporter list of the next quest.
    Menu* OpenSupporterList() {
        {
            LogCapture quiet;
            using Set = bool (*)(std::string_view);
            // Pairs each master file with the function that takes its text. The result of the
            // function says whether the text was accepted, and the name in the message tells which
            // one was not.
            const std::pair<const char*, Set> sets[] = {{"Home", SetMastHomeInfo},
                                                        {"Area", SetMastAreaInfo},
                                                        {"Quest", SetMastQuestInfo},
                                                        {"Tutorial", SetMastTutorialInfo}};
            for (auto [name, set] : sets)
                EXPECT_TRUE(set(ReadDevData(std::string("master/") + name + ".json"))) << name;
            Player()->ResetMasterInfo();
        }
        app->Scenes().LoadScene("Home");
        // The hub exists only after the scene has loaded. A step that fails here or below gives
        // null, which the caller asserts on.
        if (!RunUntil([] { return HomeMainController::Instance() != nullptr; })) return nullptr;
        PassToIdleHub();
        Menu* menu = OpenQuestMenu();
        if (!menu || !ChooseQuest(menu, quest_road_test::kNextQuest)) return nullptr;
        return menu;
    }
    // Finds a plate by its user and not by its position, so that the order of the list can be
    // checked separately. Plates without supporter data are passed over.
    static SupporterInfoViewController* PlateOfUser(Menu* menu, int userID) {
        for (SupporterInfoViewController* plate : menu->SupporterMenu()->SelectView()->Plates())
            if (plate->GetSupporterInfo() && plate->GetSupporterInfo()->userID == userID) return plate;
        return nullptr;
    }
};

// Follows one friendship through both sides: one player asks, the other accepts and lends a
// monster, and the first starts a quest with it. Each step relies on what the server stored in the
// one before, so the order cannot be changed.
TEST_F(FriendScreensTest, APlayerFoundByNameIsAskedAndAcceptsOnTheOtherDevice) {
    // The logins on a fixed day, three and a half hours apart (the half hour takes up the seconds the
    // test runs), so the plate's last login reads the same on any day.
    const engine::DateTime day(2026, 12, 19, 9, 0, 0);
    s_Server->SetClockTo(day);
    // The player to be found is made first. The second call leaves its own player logged in, so
    // the search below runs as the asker without a switch.
    const Device mizuki = NewPlayer("ミズキ");
    const Device kakeru = NewPlayer("カケル");
    {
        HomeMenuFriendController* menu = OpenMenu();
        ASSERT_TRUE(menu);
        // The mark for waiting requests is hidden while there are none. The same mark is checked
        // again on the other device, where it has to show the count 1.
        EXPECT_FALSE(HomeWindowUtil::Child(menu->Layout(), "window/btn_01/btn/new")->activeSelf());
        SendRequestByName(menu, "ミズキ");
        menu->OnClose();
        Frames(10);
    }

    Use(mizuki);
    // The plates' last logins read against a fixed now.
    engine::DateTime::SetNowSource([day] { return day.AddHours(2); });
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(HomeWindowUtil::Child(menu->Layout(), "window/btn_01/btn/new")->activeSelf());
    EXPECT_EQ(HomeWindowUtil::GetText(menu->Layout(), "window/btn_01/btn/new/Text_no"), "1");
    // The menu's count and the shared friend data come from the same reply and have to agree.
    EXPECT_EQ(FriendDataManager::Instance()->GetFriendRequestTheirs().size(), 1u);
    ASSERT_TRUE(TapBound(menu->Layout(), "1"));
    auto* requests = Screen<HomeMenuFriendRequestListController>(menu);
    ASSERT_TRUE(requests);
    engine::GameObject* body = requests->ListWindow()->Window();
    // One request: the single close button only.
    EXPECT_TRUE(HomeWindowUtil::Child(body, "btn/btn_04")->activeSelf());
    EXPECT_FALSE(HomeWindowUtil::Child(body, "btn/btn_02")->activeSelf());
    EXPECT_TRUE(ListGolden("FriendRequestList"));
    // The row stays valid through the look at the monster window, which opens over the list and
    // does not rebuild it.
    engine::GameObject* row = Row(requests->ListWindow(), 0, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(PlateName(row), "カケル");
    // The requester's monster window keeps a back-key handler of its own: the key closes it and
    // leaves the list open.
    ASSERT_TRUE(TapPlate(row, &SupporterInfoView::infoButton));
    ASSERT_TRUE(requests->MonsterInfo());
    EXPECT_EQ(requests->MonsterInfo()->View().supporterInfoView.playerNameText->text, "カケル");
    Frames(10);
    BackKey();
    EXPECT_FALSE(requests->MonsterInfo());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<SupporterMonsterInfoController>(); }));
    EXPECT_TRUE(requests->IsOpen());
    ASSERT_TRUE(TapPlate(row, &SupporterInfoView::selectButton));
    // Answer 0 of the three-choice question accepts the request.
    ASSERT_TRUE(message_taps::TapABC(Taps(), 0, requests->Message()));
    ASSERT_TRUE(WaitShown(requests->Message(), Text(AllText::HomeMenuFriendRequestAccept)));
    // The mark and the stored request are gone as soon as the server has answered, while the
    // message still waits for its OK.
    EXPECT_FALSE(HomeWindowUtil::Child(menu->Layout(), "window/btn_01/btn/new")->activeSelf());
    EXPECT_TRUE(FriendDataManager::Instance()->GetFriendRequestTheirs().empty());
    ASSERT_TRUE(TapOK(requests->Message()));
    Frames(5);
    // The 7 is planted so that the 0 below can be told from a count that was 0 beforehand: it has
    // to be written by the closing of the list.
    HomeMainController::SetMenuBadgeCount_Friend(7);
    requests->OnClose();
    EXPECT_EQ(HomeMainController::GetMenuBadgeCount_Friend(), 0);
    Frames(10);

    // The friend list of the accepting player holds the requester, counted against the maximum.
    ASSERT_TRUE(TapBound(menu->Layout(), "0"));
    auto* friends = Screen<HomeMenuFriendListController>(menu);
    ASSERT_TRUE(friends);
    ASSERT_EQ(friends->Response().friendList.size(), 1u);
    EXPECT_EQ(friends->Response().friendList[0]->userID, kakeru.userID);
    EXPECT_EQ(HomeWindowUtil::GetText(friends->ListWindow()->Window(), "friend/Text_page"),
              "1/" + std::to_string(friends->MaxFriendNum()));
    EXPECT_TRUE(ListGolden("FriendList"));
    // The monster is lent while the accepting player is still logged in, and before the other
    // device asks for its supporters.
    const int lent = LendLeader();
    menu->OnClose();
    Frames(10);

    // The requester takes the new friend's monster as supporter and starts the quest with it: the
    // server starts only with a supporter it offered.
    engine::DateTime::SetNowSource({});
    // The lender logged in shortly after 9:00 and the clock now goes to 12:30. That is a little
    // under three and a half hours, which the plate shows as 3 full hours. Exactly three hours
    // later, the seconds spent by the test would have pulled it down to 2.
    const engine::DateTime later = day.AddMinutes(3 * 60 + 30);
    s_Server->SetClockTo(later);
    Use(kakeru);
    engine::DateTime::SetNowSource([later] { return later; });
    Menu* quest = OpenSupporterList();
    ASSERT_TRUE(quest);
    // The plate is looked up by user first and then compared with the first one shown, so a wrong
    // order and a missing friend fail in different places.
    SupporterInfoViewController* plate = PlateOfUser(quest, mizuki.userID);
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate, FirstSupporter(quest));  // friends come first
    EXPECT_TRUE(plate->GetSupporterInfo()->isFriend);
    EXPECT_TRUE(plate->View().friendUIRoot->activeSelf());
    ASSERT_TRUE(plate->GetSupporterInfo()->monsterInfo);
    EXPECT_EQ(plate->GetSupporterInfo()->monsterInfo->playerMonsterID, lent);
    EXPECT_EQ(plate->View().playerNameText->text, "ミズキ");
    // Her last login was her own device's, before she accepted: later requests leave it.
    EXPECT_EQ(plate->View().lastLoginDateText->text, engine::Format(Text(AllText::FriendLoginTimeHours), 3));
    ASSERT_TRUE(PicturesLoaded());
    EXPECT_TRUE(Golden("SupporterSelection"));
    // The fixed time is taken away once the picture is compared. Left in place, the client's clock
    // would stand still through the start of the quest.
    engine::DateTime::SetNowSource({});
    ASSERT_TRUE(Taps().Tap(plate->View().selectButton.Get()));
    ASSERT_TRUE(MenuReaches<&Menu::ConfirmState>(quest) && quest->Confirm());
    // Read before the decision, since starting the quest is what costs the points.
    const int bp = Player()->bp;
    ASSERT_TRUE(Taps().Tap(quest->Confirm()->View().decideButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return quest->MessageWindow() != nullptr; }));
    Frames(3);
    ASSERT_TRUE(message_taps::TapYes(Taps(), quest->MessageWindow()));
    ASSERT_TRUE(HubReaches<&HomeMainController::ChangeSceneState>());
    EXPECT_LT(Player()->bp, bp);
    ASSERT_TRUE(Player()->supporterInfo());
    // The quest holds the supporter that was chosen, with the very monster lent on the other
    // device.
    EXPECT_EQ(Player()->supporterInfo()->userID, mizuki.userID);
    EXPECT_EQ(Player()->supporterInfo()->monsterInfo->playerMonsterID, lent);
}

// Two ways a search can go: a name without a match ends in a message and no list, while the
// recommendation runs without a name and fills one.
TEST_F(FriendScreensTest, ANameNobodyHasShowsNotFoundAndRecommendationSendsOneRequest) {
    NewPlayer("ツバサ");
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(TapBound(menu->Layout(), "2"));
    auto* search = Screen<HomeMenuFriendSearchController>(menu);
    ASSERT_TRUE(search);
    EXPECT_TRUE(Golden("FriendSearch"));
    ASSERT_TRUE(TapBound(search->SelectLayout(), "search"));
    Frames(10);
    Type(Field(search->InputLayout()), "だれもいない");
    ASSERT_TRUE(TapBound(search->InputLayout(), "ok"));
    ASSERT_TRUE(WaitShown(search->Message(), Text(AllText::HomeMenuFriendSearchNotFound)));
    // The input closes along with the failed search, and no empty list is put up in its place.
    EXPECT_FALSE(search->InputLayout());
    EXPECT_FALSE(search->ListWindow());
    ASSERT_TRUE(TapOK(search->Message()));
    Frames(5);

    // A second press while the first recommendation runs is ignored.
    search->OnClick("auto");
    EXPECT_FALSE(search->IsAccessible());
    // Had the press been taken, the name input would have opened. Its absence shows that the
    // running request blocks the other buttons as well.
    search->OnClick("search");
    EXPECT_FALSE(search->InputLayout());
    ASSERT_TRUE(RunUntil([&] { return search->ListWindow() != nullptr; }));
    // The seeded demo players are there to be found; none is the player or already a friend.
    EXPECT_FALSE(search->SupporterList().empty());
    // The player is on the server too and would be an obvious candidate, so the own ID has to be
    // left out of the results.
    for (const auto& player : search->SupporterList()) EXPECT_NE(player->userID, LoginMgr::GetUserID());
}

// Every friend action that fails shows an error, installs no absent list and shows no success.
TEST_F(FriendScreensTest, FailedRepliesShowAnErrorAndKeepTheLists) {
    // Two players ask the same third one, because the refuse-all button appears only when more
    // than one request waits. The last asker's device is not kept, as the test does not return to
    // it.
    const Device target = NewPlayer("ヒナタ");
    const Device asker = NewPlayer("レン");
    {
        HomeMenuFriendController* menu = OpenMenu();
        SendRequestByName(menu, "ヒナタ");
        menu->OnClose();
        Frames(10);
    }
    NewPlayer("ソラ");
    {
        HomeMenuFriendController* menu = OpenMenu();
        SendRequestByName(menu, "ヒナタ");
        menu->OnClose();
        Frames(10);
    }
    // Back on the device of the player who was asked, where both requests are waiting.
    Use(target);
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(TapBound(menu->Layout(), "1"));
    auto* requests = Screen<HomeMenuFriendRequestListController>(menu);
    ASSERT_TRUE(requests);
    // Two waiting: close and refuse-all.
    engine::GameObject* body = requests->ListWindow()->Window();
    EXPECT_TRUE(HomeWindowUtil::Child(body, "btn/btn_02")->activeSelf());
    EXPECT_EQ(HomeWindowUtil::GetText(body, "btn/btn_02/btn/Text_btn"), "一括拒否");

    // One failing server page and the answer that leads to it.
    struct Case {
        const char* path;
        int answer;  // 0 accept, 1 refuse (three-choice question); -1 refuse all
    };
    // The three cases run on the same open list. That works only because a failed answer changes
    // nothing: were a request dropped in one round, the count of 2 would fail there, before the
    // next round taps row 0.
    for (const Case& c :
         {Case{"Game/Friend/AcceptFriendRequest.php", 0}, Case{"Game/Friend/RefuseFriendRequest.php", 1},
          Case{"Game/Friend/RefuseFriendRequest_Array.php", -1}}) {
        s_Server->SetFaults({{c.path, "error=10005"}});
        if (c.answer >= 0) {
            ASSERT_TRUE(TapPlate(Row(requests->ListWindow(), 0, 0), &SupporterInfoView::selectButton));
            ASSERT_TRUE(message_taps::TapABC(Taps(), c.answer, requests->Message())) << c.path;
        } else {
            // Refusing all is a button of the window and not of a row, and its question has two
            // choices instead of three.
            ASSERT_TRUE(TapOn(body, "btn/btn_02/btn"));
            ASSERT_TRUE(TapYes(requests->Message()));
        }
        ASSERT_TRUE(WaitShown(requests->Message(), Text(AllText::CommonError_Network))) << c.path;
        EXPECT_EQ(menu->FriendResponse().friendRequestTheirs.size(), 2u) << c.path;
        EXPECT_EQ(HomeWindowUtil::GetText(menu->Layout(), "window/btn_01/btn/new/Text_no"), "2") << c.path;
        // The message has to be confirmed before the next round can reach the list behind it.
        ASSERT_TRUE(TapOK(requests->Message()));
        Frames(5);
    }
    // The server is shared by the suite, so a fault left on it would answer requests of later
    // tests.
    s_Server->ClearFaults();
    (void)asker;
}

// Sends comments through the screen and then straight to the server, to show that both keep to the
// same limits.
TEST_F(FriendScreensTest, ACommentIsCheckedOnTheDeviceAndTheServersVerdictIsShown) {
    NewPlayer("アサヒ");
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(TapBound(menu->Layout(), "3"));
    auto* comment = Screen<HomeMenuFriendCommentController>(menu);
    ASSERT_TRUE(comment);
    engine::InputField* field = Field(comment->Layout());
    ASSERT_TRUE(field);
    EXPECT_EQ(field->characterLimit, friend_screen::kCommentLength);

    // A comment to type, the reply to force, the message expected and whether the screen closes
    // afterwards.
    struct Case {
        std::string typed;
        std::string fault;  // the server's answer, when not its own
        std::string shown;
        bool closes;
    };
    // The cases go from an unsupported character through two verdicts of the server, result 2 for
    // wording and 1 for length, and a failed request to the one that succeeds. The success has to
    // be last, because it closes the screen that the others use.
    const Case cases[] = {
        {"よろしく😀", "", Text(AllText::CommonErrorMessage_UnsupportedCharacter), false},
        {"だめなことば", "text={\"Error\":0,\"result\":2,\"comment\":\"\"}",
         Text(AllText::HomeMenuFriendCommentUpdateError_NG), false},
        {"ながい", "text={\"Error\":0,\"result\":1,\"comment\":\"\"}",
         Text(AllText::HomeMenuFriendCommentUpdateError_Length), false},
        {"ながい", "error=10005", Text(AllText::CommonError_Network), false},
        {"毎日ログインしています！", "",
         engine::Format(Text(AllText::HomeMenuFriendCommentUpdateText), "毎日ログインしています！"), true},
    };
    for (const Case& c : cases) {
        // Faults of the previous round are removed first, so that a case with an empty fault meets
        // the server's own answer.
        s_Server->ClearFaults();
        if (!c.fault.empty()) s_Server->SetFaults({{"Game/Friend/UpdateFriendComment.php", c.fault}});
        Type(field, c.typed);
        ASSERT_TRUE(TapBound(comment->Layout(), "ok")) << c.typed;
        ASSERT_TRUE(WaitShown(comment->Message(), c.shown)) << c.typed;
        ASSERT_TRUE(TapOK(comment->Message()));
        Frames(5);
        if (c.closes) {
            // A closing screen may still be found until its destruction is carried out, so one
            // already marked for it counts as closed. The pointer is looked at only if the search
            // found a controller, because && stops at the null.
            EXPECT_FALSE(menu->gameObject()->GetComponentInChildren<HomeMenuFriendCommentController>(true) &&
                         !comment->gameObject()->IsDestroyRequested());
        } else {
            EXPECT_EQ(field->text, c.typed);  // kept for another try
        }
    }
    s_Server->ClearFaults();

    // The server holds to the same rule: 16 units of the basic plane.
    for (const auto& [sent, result] : {std::pair<std::string, int>{"あいうえおかきくけこさしすせそた", 0},
                                       {"あいうえおかきくけこさしすせそたち", 1},
                                       {"絵文字😀", 1}}) {
        // This goes past the screen, whose field would cut the text at its limit. Sixteen kana
        // give result 0 and seventeen give 1. The third text is far shorter than the limit and
        // still gets 1, because its last character lies outside the basic plane.
        std::optional<UpdateFriendCommentTransaction::Response> reply;
        FriendTransactionManager::Instance().UpdateFriendComment(sent, [&](const auto& r) { reply = r; });
        ASSERT_TRUE(RunUntil([&] { return reply.has_value(); }));
        EXPECT_EQ(reply->result, result) << sent;
    }
}

// A friend with vermin on the farm: the friend window's vermin button reports the reward the
// server gave, or why there was none; every answer fetches the list again for the new count.
TEST_F(FriendScreensTest, ExterminatingAFriendsVerminReportsTheRewardOrWhyNone) {
    NewPlayer("ナギ");
    // A list of one friend with two vermin, used as the server's reply. The part `"vermin":2` is
    // found by its text and replaced by its length of 10 characters further down, so the two
    // places have to change together.
    const std::string friends =
        R"({"Error":0,"friendList":[{"userID":90001,"name":"ムシノイエ","rank":9,"isFriend":true,)"
        R"("lastLoginTime":"2026-12-19 10:00:00","comment":"","monsterInfo":null,"vermin":2,"userDistanceLevel":1}]})";
    struct Case {
        std::string reply;
        std::string shown;
    };
    // The reward of 300 gold is written out as a name and an amount with a G. The two error codes
    // lead to different messages, so they have to be told apart.
    const Case cases[] = {
        {R"(text={"Error":0,"incentiveData":{"IncentiveID":1,"VerminNum":2,"Category":2,"ItemID":0,"ItemNum":300,"Rate":1.0}})",
         engine::Format(Text(AllText::HomeMenuFriendVerminResult), "ゴールド", "300G")},
        {"text={\"Error\":10000}", Text(AllText::HomeMenuFriendVerminError)},
        {"text={\"Error\":10001}", Text(AllText::HomeMenuFriendVerminIncentiveError)},
    };
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(menu);
    // The menu stays open across the rounds, while the friend list is opened and closed in each of
    // them.
    for (const Case& c : cases) {
        // Both replies are forced. The list starts with two vermin again in each round, whatever
        // the round before has shown.
        s_Server->SetFaults({{"Game/Friend/GetFriendList.php", "text=" + friends},
                             {"Game/Friend/FriendVerminErase.php", c.reply}});
        ASSERT_TRUE(TapBound(menu->Layout(), "0"));
        auto* list = Screen<HomeMenuFriendListController>(menu);
        ASSERT_TRUE(list);
        engine::GameObject* row = Row(list->ListWindow(), 0, 0);
        ASSERT_TRUE(row);
        EXPECT_TRUE(friend_screen::Plate(row)->View().friendBug->activeSelf());
        ASSERT_TRUE(TapPlate(row, &SupporterInfoView::selectButton));
        ASSERT_TRUE(RunUntil([&] { return list->FriendWindow() != nullptr; }));
        Frames(10);
        ASSERT_TRUE(TapBound(list->FriendWindow(), "vermin"));
        ASSERT_TRUE(WaitShown(list->Message(), c.shown)) << c.reply;
        // The friend window closes on the answer itself, before the message is confirmed, and it
        // does so for the errors too.
        EXPECT_FALSE(list->FriendWindow()) << c.reply;
        // The vermin are gone: the list fetched after OK has none.
        s_Server->SetFaults(
            {{"Game/Friend/GetFriendList.php",
              "text=" + std::string(friends).replace(friends.find("\"vermin\":2"), 10, "\"vermin\":0")}});
        // The new list reply has to be in place before this tap, because the OK is what sets off
        // the next request. The replacement was made on a copy, so the original text still serves
        // the next round.
        ASSERT_TRUE(TapOK(list->Message()));
        ASSERT_TRUE(RunUntil([&] {
            return list->Response().friendList.size() == 1 && list->Response().friendList[0]->vermin == 0;
        })) << c.reply;
        BackKey();
        Frames(10);
        // The old list screen has to be gone before the next round, or the lookup there could find
        // it instead of the new one.
        ASSERT_TRUE(RunUntil(
            [&] { return !menu->gameObject()->GetComponentInChildren<HomeMenuFriendListController>(true); }));
    }
    s_Server->ClearFaults();
}

// The friend list's rows are supporter plates: no friend mark in a list of friends, the vermin mark
// where vermin sit. A plate's information button opens the friend's monster window over the list,
// which its close button and the back key put away again; the friend window shows the lent
// monster with its status and thumbnail, and the vermin button only for a farm with vermin.
TEST_F(FriendScreensTest, FriendPlatesOpenTheMonsterWindowAndTheFriendWindowShowsTheLentMonster) {
    NewPlayer("ハルカ");
    // The two friends are opposites: the first lends a monster and has no vermin, the second has
    // three vermin and no monster. Between them they cover both states of the marks and a window
    // without monster data.
    const std::string friends =
        R"({"Error":0,"friendList":[{"userID":90002,"name":"ハタケナシ","rank":4,"isFriend":true,)"
        R"("lastLoginTime":"2026-12-19 10:00:00","comment":"よろしく","monsterInfo":{"userID":90002,)"
        R"("playerMonsterID":7,"monsterID":1,"level":5,"hp":321,"maxHP":321,"ap":45,"maxAP":45,"atk":67,)"
        R"("def":54,"spd":43,"wis":32,"gut":21},"vermin":0,"userDistanceLevel":1},)"
        R"({"userID":90003,"name":"ムシノイエ","rank":9,"isFriend":true,"lastLoginTime":"2026-12-19 10:00:00",)"
        R"("comment":"","monsterInfo":null,"vermin":3,"userDistanceLevel":1}]})";
    s_Server->SetFaults({{"Game/Friend/GetFriendList.php", "text=" + friends}});
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(TapBound(menu->Layout(), "0"));
    auto* list = Screen<HomeMenuFriendListController>(menu);
    ASSERT_TRUE(list);
    // Row 0 is the friend without vermin and row 1 the one with them, so the vermin mark must
    // follow the index. The friend mark stays off for both, although the reply calls both friends.
    for (int i : {0, 1}) {
        SupporterInfoViewController* plate = friend_screen::Plate(Row(list->ListWindow(), 0, i));
        ASSERT_TRUE(plate) << i;
        EXPECT_EQ(plate->View().playerNameText->text, i == 0 ? "ハタケナシ" : "ムシノイエ");
        EXPECT_FALSE(plate->View().friendUIRoot->activeSelf()) << i;
        EXPECT_EQ(plate->View().friendBug->activeSelf(), i == 1) << i;
    }

    // The monster window, closed by the back key and then by its own close button.
    ASSERT_TRUE(TapPlate(Row(list->ListWindow(), 0, 1), &SupporterInfoView::infoButton));
    // This friend has no monster data in the reply, and the window must open all the same.
    SupporterMonsterInfoController* info = list->MonsterInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->View().supporterInfoView.playerNameText->text, "ムシノイエ");
    EXPECT_TRUE(info->View().supporterInfoView.friendBug->activeSelf());
    Frames(10);
    BackKey();
    EXPECT_FALSE(list->MonsterInfo());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<SupporterMonsterInfoController>(); }));
    EXPECT_TRUE(list->IsOpen());  // the back key went to the window, not to the list
    // Now the other friend, whose window must not keep the vermin mark shown for the previous one.
    ASSERT_TRUE(TapPlate(Row(list->ListWindow(), 0, 0), &SupporterInfoView::infoButton));
    info = list->MonsterInfo();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->View().supporterInfoView.friendBug->activeSelf());
    EXPECT_EQ(info->View().statusHPText->text, "321");
    Frames(10);
    ASSERT_TRUE(Taps().Tap(info->View().supporterInfoView.infoButton.Get()));
    EXPECT_FALSE(list->MonsterInfo());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectOfType<SupporterMonsterInfoController>(); }));

    // The friend window with the lent monster; the vermin button only where vermin sit.
    ASSERT_TRUE(TapPlate(Row(list->ListWindow(), 0, 0), &SupporterInfoView::selectButton));
    ASSERT_TRUE(RunUntil([&] { return list->FriendWindow() != nullptr; }));
    engine::GameObject* window = list->FriendWindow();
    // The reply carries only the monster's ID, so the expected name is taken from the master data.
    const auto master = MonsterDataManager::Instance()->GetMonsterMasterInfo(1);
    ASSERT_TRUE(master);
    EXPECT_EQ(HomeWindowUtil::GetText(window, "window/Text_name"), "ハタケナシ");
    EXPECT_EQ(HomeWindowUtil::GetText(window, "window/Text_rank"),
              engine::Format(Text(AllText::CommonRankFormat), 4));
    EXPECT_EQ(HomeWindowUtil::GetText(window, "window/Text_monster"), master->name);
    // The seven values are all different, so two swapped lines of the window would be noticed.
    const std::pair<const char*, const char*> status[] = {{"hp", "321"}, {"ap", "45"},  {"atk", "67"},
                                                          {"def", "54"}, {"spd", "43"}, {"wis", "32"},
                                                          {"gut", "21"}};
    for (auto [key, value] : status)
        EXPECT_EQ(HomeWindowUtil::GetText(window, std::string("window/status/Text_") + key), value) << key;
    auto* thumbnail = HomeWindowUtil::Child(window, "window/link_monster")
                          ->GetComponentInChildren<MonsterThumbnailController>();
    ASSERT_TRUE(thumbnail);
    // Without vermin the button for them is hidden, while the one for removing the friend stays.
    EXPECT_FALSE(HomeWindowUtil::Child(window, "window/btn_vermin")->activeSelf());
    EXPECT_TRUE(HomeWindowUtil::Child(window, "window/btn_remove/btn")->activeSelf());
    Frames(10);
    BackKey();
    ASSERT_TRUE(RunUntil([&] { return list->FriendWindow() == nullptr; }));
    Frames(10);
    // The window is opened afresh for the second friend. The pointer kept above belongs to the
    // closed one, so the check below asks the list again.
    ASSERT_TRUE(TapPlate(Row(list->ListWindow(), 0, 1), &SupporterInfoView::selectButton));
    ASSERT_TRUE(RunUntil([&] { return list->FriendWindow() != nullptr; }));
    EXPECT_TRUE(HomeWindowUtil::Child(list->FriendWindow(), "window/btn_vermin")->activeSelf());
    s_Server->ClearFaults();
}

// Offline, the menu opens with empty lists and every action says it is not available.
TEST_F(FriendScreensTest, OfflineTheMenuOpensEmptyAndActionsAreNotAvailable) {
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
    NetworkMgr::SetServerType(NetworkMgr::eServerType::Offline);
    // The reset follows the change of server type, so that the menu works with a transaction
    // manager set up for offline.
    FriendTransactionManager::ResetForTesting();
    HomeMenuFriendController* menu = OpenMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->FriendResponse().friendRequestTheirs.empty());
    ASSERT_TRUE(TapBound(menu->Layout(), "3"));
    auto* comment = Screen<HomeMenuFriendCommentController>(menu);
    ASSERT_TRUE(comment);
    Type(Field(comment->Layout()), "こんにちは");
    ASSERT_TRUE(TapBound(comment->Layout(), "ok"));
    // The comment can be typed as usual; only the sending is turned down, with a message of its
    // own instead of the network error.
    EXPECT_TRUE(WaitShown(comment->Message(), Text(AllText::HomeFeatureNotYetAvailable)));
    ASSERT_TRUE(TapOK(comment->Message()));
    comment->OnCommentClose();
    Frames(5);

    // The recommendation answers an empty list, shown empty and without text.
    ASSERT_TRUE(TapBound(menu->Layout(), "2"));
    auto* search = Screen<HomeMenuFriendSearchController>(menu);
    ASSERT_TRUE(search);
    ASSERT_TRUE(TapBound(search->SelectLayout(), "auto"));
    ASSERT_TRUE(RunUntil([&] { return search->ListWindow() != nullptr; }));
    // Offline, the recommendation counts as answered, so a list window appears with no entries and
    // no guide text, where a failed request would show an error.
    EXPECT_TRUE(search->SupporterList().empty());
    EXPECT_EQ(HomeWindowUtil::GetText(search->ListWindow()->Window(), "Text_guide"), "");
}

}  // namespace
