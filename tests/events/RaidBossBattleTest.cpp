// Raid boss sorties against the devserver: the scene as the title's resume and the home's sortie
// enter it, every turn reported, the other players' damage applied with its banner, the win
// result, and the rescue a lost finder asks of a friend who then beats the boss. Each player has a
// device of their own: the login record, kept aside while the other plays.
#include <gtest/gtest.h>

#include <optional>

#include "app/CommonServices.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/ResultGoldController.h"
#include "battle/scene/ResultItemListController.h"
#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerTransactionManager.h"
#include "engine/assets/Template.h"
#include "engine/core/ObjectQueries.h"
#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "engine/text/Format.h"
#include "engine/ui/EventSystem.h"
#include "events/RaidBossBattle.h"
#include "events/RaidBossBattleNewsController.h"
#include "events/RaidBossBattleNewsView.h"
#include "events/RaidBossBattleRescueCandidateDialogController.h"
#include "events/RaidBossBattleResultController.h"
#include "events/RaidBossBattleSceneController.h"
#include "events/RaidBossBattleTimeOverController.h"
#include "events/RaidBossBattleTimeOverView.h"
#include "events/RaidBossComponents.h"
#include "events/RaidBossDataManager.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossMenuController.h"
#include "events/RaidBossSortieFriendListView.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/DataStoreManager.h"
#include "frame/JsonWrapper.h"
#include "frame/TextManager.h"
#include "home/HomeWindowUtil.h"
#include "net/WebAct.h"
#include "net/master/MasterSets.h"
#include "social/FriendTransactionManager.h"
#include "support/DevData.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/TouchPanel.h"
#include "ui/UIController.h"
#include "ui/UISetupObject.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

// Plays raid boss battles from login to result screen against the devserver, and walks the home
// menu up to the choice of a boss. A test makes its players with NewDevice, finds a boss with
// Meet, and uses Resume or Start to bring the battle into the client before Enter loads the scene.
// Fight then plays turns until a condition holds, and the outcome is checked on the screen and
// again by asking the server. The login record, the player and the masters are shared state: Use
// switches the first two, while changed masters stay in force until they are set again.
constexpr int kQuest = 2012;   // the demo boss's quest
constexpr int kBossHP = 3000;  // the demo boss at level 10

class RaidBossBattleTest : public NetTest {
protected:
    // The login string is all that is needed to come back as this player; the user id is kept to
    // confirm that it worked and to address the player's battles.
    struct Device {
        std::string login;
        int userID = 0;
    };

    void SetUp() override {
        // The base comes first because the presentation below is opened on its app.
        NetTest::SetUp();
        engine::Input::Reset();
        presentation = OpenOffscreenPresentation(*app, 540, 960);
        ASSERT_TRUE(presentation);
        {
            // The capture ends with this block, so log output from the later steps is not
            // swallowed.
            LogCapture quiet;
            ASSERT_TRUE(SetMastMonsterInfo(ReadDevData("master/Monster.json")));
            ASSERT_TRUE(SetMastBattleInfo(ReadDevData("master/Battle.json")));
            ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
            ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
            ASSERT_TRUE(SetMastEventInfo(ReadDevData("master/Event.json")));
            ASSERT_TRUE(SetMastRaidBossInfo(ReadDevData("master/RaidBoss.json")));
        }
        ASSERT_TRUE(ReadFileVersionList());  // the stage and the models download from the server
        InstallCommonServices();
        // The components are registered before the template that is built from them.
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");
    }
    void TearDown() override {
        // The presentation was opened on the app, so it is released before the base tears the app
        // down.
        presentation.reset();
        NetTest::TearDown();
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }
    // Battles end by changing to Home. An almost empty scene under that name lets the change
    // complete without building the real home.
    void RegisterTestScenes() override {
        NetTest::RegisterTestScenes();
        app->Scenes().Register("Home", [](engine::Scene&) { engine::GameObject::Create("HomeStandIn"); });
    }

    // Fetched on each use, because switching players loads another player's data.
    static std::shared_ptr<PlayerInfo> Player() { return PlayerDataManager::Instance()->GetPlayerInfo(); }

    // Logs in with whatever login record the device store holds, then loads that player. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void LoadPlayer() {
        ASSERT_TRUE(Login());
        std::optional<eNetworkError> error;
        CommonTransactionManager::Instance().GetPlayerInfo([&](const auto& r) { error = r.Error; });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        ASSERT_EQ(*error, eNetworkError::Success);
    }
    // Clearing the store removes the previous login record, so the login creates a new account.
    // The name is set before MakeCharacter, which takes no name of its own. The new player stays
    // logged in afterwards, and the returned record allows a later return to it.
    Device NewDevice(const std::string& name) {
        DataStoreManager::Instance()->DeleteAll();
        LoadPlayer();
        Player()->name = name;
        std::optional<eNetworkError> made;
        PlayerTransactionManager::Instance().MakeCharacter([&](const auto& r) { made = r.Error; });
        EXPECT_TRUE(RunUntil([&] { return made.has_value(); }));
        EXPECT_EQ(made, eNetworkError::Success);
        return {DataStoreManager::Instance()->GetString(LoginMgr::SAVEDATA_PREF_KEY), LoginMgr::GetUserID()};
    }
    // The saved record must be back in the store before LoadPlayer, or the login would make a new
    // account. The id check at the end would catch that.
    void Use(const Device& device) {
        DataStoreManager::Instance()->DeleteAll();
        DataStoreManager::Instance()->SetString(LoginMgr::SAVEDATA_PREF_KEY, device.login);
        LoadPlayer();
        ASSERT_EQ(LoginMgr::GetUserID(), device.userID);
    }

    // One plain request; its reply text.
    std::string Send(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& fields) {
        WebAct* web = WebAct::Create();
        web->SetURL(path);
        for (const auto& [name, value] : fields) web->AddField(name, value);
        std::optional<std::string> text;
        engine::Ref<WebAct> ref(web);
        // The callback tests the reference before using it, so a WebAct that is already gone gives
        // an empty text.
        web->StartAccess([&] { text = ref ? ref->GetText() : std::string(); });
        EXPECT_TRUE(RunUntil([&] { return text.has_value(); }));
        return text.value_or("");
    }
    // Has the server put the current player into a battle with the demo boss and returns the
    // boss's number. The default of -1 makes a reply without an Error field fail the check, and a
    // missing number comes back as 0.
    int Meet() {
        auto reply =
            nlohmann::json::parse(Send("Test/MeetRaidBoss.php", {{"QuestID", std::to_string(kQuest)}}));
        EXPECT_EQ(reply.value("Error", -1), 0);
        return reply.value("playerRaidBossID", 0);
    }

    // Runs the app until the reply arrives and hands it back by value. EXPECT is used because
    // ASSERT cannot leave a function that returns a value.
    template <class TResponse, class TCall>
    TResponse Call(TCall&& call) {
        std::optional<TResponse> reply;
        call([&](const TResponse& r) { reply = r; });
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(TResponse{});
    }
    GetRaidBossBattleInfoTransaction::Response BattleInfo() {
        return Call<GetRaidBossBattleInfoTransaction::Response>(
            [](auto done) { RaidBossTransactionManager::Instance().GetRaidBossBattleInfo(done); });
    }
    // A battle is addressed by its finder's user id together with the boss number, whoever asks,
    // so the friend passes the finder's id too.
    GetRaidBossBattleEntryInfoTransaction::Response Entries(int finder, int number) {
        return Call<GetRaidBossBattleEntryInfoTransaction::Response>([&](auto done) {
            RaidBossTransactionManager::Instance().GetRaidBossBattleEntryInfo(finder, number, done);
        });
    }
    StartRaidBossBattleTransaction::Response Start(int finder, int number) {
        return Call<StartRaidBossBattleTransaction::Response>([&](auto done) {
            RaidBossTransactionManager::Instance().StartRaidBossBattle(finder, number, nullptr, done);
        });
    }
    ResumeRaidBossBattleTransaction::Response Resume() {
        return Call<ResumeRaidBossBattleTransaction::Response>(
            [](auto done) { RaidBossTransactionManager::Instance().ResumeRaidBossBattle(done); });
    }
    // Adds up every participant's damage. While only the finder has fought, the sum is the
    // finder's own.
    int TotalDamage(int finder, int number) {
        int sum = 0;
        const auto entries = Entries(finder, number);  // a temporary's list would die before the loop
        for (const auto& e : *entries.entryPlayerInfoList) sum += e.totalDamage;
        return sum;
    }

    // The client's own masters: how hard the party hits the boss, and how hard the boss hits back.
    static void SetBonus(float damageRate) {
        RaidBossDataManager::Instance()->SetRaidBossBattleBonusMasterInfoList(
            MakeBonus(damageRate, Player()->GetPartyMonsterInfoList(-1)));
    }
    // Makes one bonus row for each monster in the party, all with the same rate; empty slots give
    // no row.
    static MasterList<RaidBossBattleBonusMasterInfo> MakeBonus(
        float rate,
        const std::array<std::shared_ptr<PlayerMonsterInfo>, ConstData::PlayerPartyMemberNum>& party) {
        auto list = std::make_shared<std::vector<std::shared_ptr<RaidBossBattleBonusMasterInfo>>>();
        for (const auto& m : party)
            if (m)
                list->push_back(std::make_shared<RaidBossBattleBonusMasterInfo>(
                    RaidBossBattleBonusMasterInfo{201, 0, m->monsterID, rate, 0, 0}));
        return list;
    }
    static void SetBossAttack(int atk) {
        auto list = std::make_shared<std::vector<std::shared_ptr<RaidBossMonsterMasterInfo>>>();
        for (const auto& m : *RaidBossDataManager::Instance()->GetRaidBossMonsterMasterInfoList()) {
            // Each record is copied before the change, so the entries of the loaded list stay as
            // they were. Equal minimum and maximum values leave no range for the attack to vary
            // in.
            auto copy = std::make_shared<RaidBossMonsterMasterInfo>(*m);
            copy->minAtk = copy->maxAtk = atk;
            list->push_back(copy);
        }
        RaidBossDataManager::Instance()->SetRaidBossMonsterMasterInfoList(list);
    }

    // The battle must already have been resumed or started on the server. The scene controller
    // turns up some frames after the change and may not have its battle at once, so both are
    // polled. On a timeout the result is null, which callers assert on.
    RaidBossBattle* Enter() {
        GlobalMgr::ChangeScene(GlobalMgr::eSceneID::RaidBossBattle, false);
        RaidBossBattle* battle = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            auto* scene = engine::FindObjectOfType<RaidBossBattleSceneController>();
            battle = scene ? scene->GetRaidBossBattle() : nullptr;
            return battle != nullptr;
        }));
        return battle;
    }
    // Plays the party's own commands (Go at every command choice) until `done`.
    bool Fight(const std::function<bool()>& done, double seconds = 60.0) {
        return RunUntil(
            [&] {
                BattleMain* main = BattleMgr::GetBattleMain();
                // There may be no battle yet while the scene loads, so main is tested first, and
                // the mode is read only while the director runs.
                if (main && main->IsDirectorRunning() &&
                    main->GetActMode() == BattleMain::eMode::CommandConfirm)
                    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate())
                        hud->OnButton(eBattleButton::Go);
                // Checked on each pass after the possible press, so the fight stops as soon as the
                // condition holds.
                return done();
            },
            seconds);
    }
    std::unique_ptr<engine::Presentation> presentation;

    // Waits for the scene change that closes a battle; only the scene id counts.
    bool AtHome() {
        return RunUntil([] { return GlobalMgr::GetCurrentSceneID() == GlobalMgr::eSceneID::Home; });
    }
};

TEST_F(RaidBossBattleTest, AFinderResumesTheBossBeatsItAndTapsThroughThePointsAndRewards) {
    const Device finder = NewDevice("ハヤテ");
    const int number = Meet();
    ASSERT_GT(number, 0);
    LoadPlayer();  // the record now says the player is inside the battle
    ASSERT_TRUE(Player()->IsInRaidBossBattle());
    // Resuming brings the battle's record into the client, where the lookup below finds it.
    ASSERT_EQ(Resume().result, ResumeRaidBossBattleTransaction::Response::eResult::Success);
    auto record = RaidBossLogic::GetPlayerRaidBossBattleInfo(finder.userID, number);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->maxHP, kBossHP);
    EXPECT_EQ(record->level, 10);
    // A rate this high lets the party beat the 3000 HP quickly.
    SetBonus(99.0f);

    RaidBossBattle* battle = Enter();
    ASSERT_TRUE(battle);
    EXPECT_TRUE(battle->IsRescueEnabled());
    EXPECT_EQ(battle->GetRaidBossHP(), kBossHP);
    EXPECT_FALSE(BattleMgr::GetItemEnabled());
    EXPECT_FALSE(BattleMgr::GetContinueEnabled());
    // The bonus alone is 99, so a greater value shows that it is added on top of another rate.
    EXPECT_GT(BattleMgr::GetEnemyDamageRate(), 99.0f);
    ASSERT_TRUE(Fight([&] { return battle->GetMode() == RaidBossBattle::eMode::Result; }));

    // The last turn's report took the boss to 0 on the server, with the finder's rewards.
    const auto& last = battle->GetLastResult();
    EXPECT_EQ(last.hp, 0);
    EXPECT_EQ(last.winPoint, 300);
    ASSERT_TRUE(last.encounterRewardInfo && last.winRewardInfo);
    EXPECT_EQ(last.encounterRewardInfo->objectID, 100002);
    EXPECT_EQ(last.winRewardInfo->objectID, 100003);
    // The credited damage is exactly the boss's maximum HP: a last blow that is too strong counts
    // only for the HP that was left.
    EXPECT_EQ(TotalDamage(finder.userID, number), kBossHP);

    RaidBossBattleResultController* result = battle->GetResultView();
    ASSERT_TRUE(result);
    // The result first shows the points; a tap only leaves for home once the rewards are up.
    ASSERT_TRUE(RunUntil([&] { return result->IsShowingRewards(); }));
    ASSERT_TRUE(result->GetWinPointRow());
    // The encounter reward takes the first row and the win reward the second, in line with the two
    // objects checked above.
    ASSERT_EQ(result->GetItemRows().size(), 2u);
    EXPECT_EQ(result->GetItemRows()[0]->GetItemName(), "よくきくきずぐすり");
    EXPECT_EQ(result->GetItemRows()[1]->GetItemName(), "まんたんぐすり");
    ASSERT_TRUE(result->GetTouchPanel());
    ASSERT_TRUE(TapOn(result->GetTouchPanel()->gameObject()));
    ASSERT_TRUE(AtHome());
    EXPECT_EQ(BattleInfo().raidBossEncounterInfoList->at(0).status,
              static_cast<int>(eRaidBossBattleStatus::Success));
    // The flag is part of the player's record, so the player is loaded again to see that the
    // server has cleared it.
    LoadPlayer();
    EXPECT_FALSE(Player()->IsInRaidBossBattle());
}

TEST_F(RaidBossBattleTest, AFinderWhoLosesAsksAFriendWhoseSortieSeesTheOthersDamageAndWins) {
    const Device friendDevice = NewDevice("ミナト");
    const Device finder = NewDevice("ハヤテ");
    // The finder was created last and is still logged in, so the request goes out in the finder's
    // name. The friend then has to be switched in to accept it.
    Call<RequestFriendTransaction::Response>(
        [&](auto done) { FriendTransactionManager::Instance().RequestFriend(friendDevice.userID, done); });
    Use(friendDevice);
    Call<AcceptFriendRequestTransaction::Response>(
        [&](auto done) { FriendTransactionManager::Instance().AcceptFriendRequest(finder.userID, done); });

    // The finder meets the boss, fights at once and is wiped out in the first turn.
    Use(finder);
    const int number = Meet();
    LoadPlayer();
    ASSERT_EQ(Resume().result, ResumeRaidBossBattleTransaction::Response::eResult::Success);
    SetBossAttack(99999);
    SetBonus(0.0f);
    // A party of one on the device, so the boss wipes it out at once.
    auto party = Player()->GetPartyInfo(Player()->partyIndex);
    ASSERT_TRUE(party);
    // The first slot keeps its monster and the others are emptied with 0. The party object is
    // shared with the client's player, so the battle sees the change.
    for (size_t i = 1; i < party->playerMonsterIDList.size(); ++i) party->playerMonsterIDList[i] = 0;
    RaidBossBattle* battle = Enter();
    ASSERT_TRUE(battle);
    ASSERT_TRUE(Fight([&] { return battle->GetRescueDialog() != nullptr; }));
    // The lone monster may land a blow before it falls, so its damage is asked for instead of
    // being assumed. The later HP checks are all built on this number.
    const int finderDamage = TotalDamage(finder.userID, number);
    RaidBossBattleRescueCandidateDialogController* dialog = battle->GetRescueDialog();
    // The friendship made above is what puts exactly one candidate in the dialog.
    ASSERT_EQ(dialog->GetRows().size(), 1u);
    EXPECT_EQ(dialog->GetRows()[0]->nameText->text, "ミナト");
    Frames(20);  // the window's opening
    // Answering yes sends the rescue request and also ends the battle, so the next wait is for
    // Home.
    ASSERT_TRUE(TapOn(dialog->window()->view->yesButton->gameObject()));
    ASSERT_TRUE(AtHome());
    EXPECT_TRUE(BattleInfo().raidBossEncounterInfoList->at(0).isRequestRescue);

    // The friend now has the finder's boss in the list and starts a sortie at its shared HP.
    Use(friendDevice);
    auto list = BattleInfo();
    ASSERT_EQ(list.raidBossEncounterInfoList->size(), 1u);
    EXPECT_EQ(list.raidBossEncounterInfoList->at(0).encounterUserName, "ハヤテ");
    auto entries = Entries(finder.userID, number);
    ASSERT_EQ(entries.entryPlayerInfoList->size(), 2u);  // the finder, and the friend not yet out
    EXPECT_EQ(entries.entryPlayerInfoList->at(1).battleCount, 0);
    // The start fixes the HP that the friend's scene will open with: 3000 minus the finder's first
    // damage, without what comes afterwards.
    ASSERT_EQ(Start(finder.userID, number).result,
              StartRaidBossBattleTransaction::Response::eResult::Success);

    // Meanwhile the finder goes out again and deals 500.
    Use(finder);
    // Another sortie costs BP, so the finder's is refilled first.
    Send("Game/Debug/DebugRecoverBP.php", {});
    ASSERT_EQ(Start(finder.userID, number).result,
              StartRaidBossBattleTransaction::Response::eResult::Success);
    // Stands in for one turn of a battle: the damage is reported directly, with no scene, while
    // the friend's sortie is already running.
    auto report = Call<ReportRaidBossBattleProgressTransaction::Response>([](auto done) {
        RaidBossTransactionManager::Instance().ReportRaidBossBattleProgress(500, false, false, nullptr, done);
    });
    EXPECT_EQ(report.hp, kBossHP - finderDamage - 500);

    // The friend's first turn brings the 500 as news; the friend's blows finish the boss.
    Use(friendDevice);
    // The boss master still holds the 99999 set for the finder, since switching players does not
    // reload the masters. With an attack of 1 the friend's party survives.
    SetBossAttack(1);
    SetBonus(30.0f);  // a third of the boss a turn: the first turn does not finish it
    battle = Enter();
    ASSERT_TRUE(battle);
    // Only the finder can call for help; a battle joined through a rescue does not offer it.
    EXPECT_FALSE(battle->IsRescueEnabled());
    // The 500 is missing here although the server has it already. The scene learns of it from the
    // reply to its first turn.
    EXPECT_EQ(battle->GetRaidBossHP(), kBossHP - finderDamage);
    ASSERT_TRUE(Fight(
        [&] { return battle->GetNews() != nullptr || battle->GetMode() == RaidBossBattle::eMode::Result; }));
    ASSERT_TRUE(battle->GetNews());
    EXPECT_EQ(battle->GetNews()->GetMessage(),
              engine::Format(TextManager::GetText("RaidBossBattleFriendDamageNewsFormat"), 500));
    ASSERT_TRUE(Fight([&] { return battle->GetMode() == RaidBossBattle::eMode::Result; }));
    const auto& last = battle->GetLastResult();
    EXPECT_EQ(last.hp, 0);
    EXPECT_FALSE(last.encounterRewardInfo);  // the finder's reward is not the friend's
    EXPECT_EQ(last.winPoint, 300);
    ASSERT_TRUE(last.winRewardInfo);
    // The friend's win reward is a different object from the one the finder gets in the test
    // above.
    EXPECT_EQ(last.winRewardInfo->objectID, 100001);
    RaidBossBattleResultController* result = battle->GetResultView();
    ASSERT_TRUE(RunUntil([&] { return result->IsShowingRewards(); }));
    ASSERT_EQ(result->GetItemRows().size(), 1u);  // the win reward moves up to the first row
    ASSERT_TRUE(TapOn(result->GetTouchPanel()->gameObject()));
    ASSERT_TRUE(AtHome());

    // Both players' damage reached the server.
    entries = Entries(finder.userID, number);
    ASSERT_EQ(entries.entryPlayerInfoList->size(), 2u);
    EXPECT_EQ(entries.entryPlayerInfoList->at(0).totalDamage, finderDamage + 500);
    // The friend is credited with whatever the finder left over, so the two totals add up to
    // exactly 3000.
    EXPECT_EQ(entries.entryPlayerInfoList->at(1).totalDamage, kBossHP - finderDamage - 500);
    // The friend's win is the finder's too: both earn its points, in the battle and in the event.
    EXPECT_EQ(entries.entryPlayerInfoList->at(0).winPoint, 300);
    EXPECT_EQ(entries.entryPlayerInfoList->at(1).winPoint, 300);
    // The event standing is given for the logged-in player, so each device is switched in before
    // its points are read.
    for (const Device* device : {&friendDevice, &finder}) {
        Use(*device);
        auto standing = BattleInfo().raidBossEventInfo;
        ASSERT_TRUE(standing);
        EXPECT_EQ(standing->eventPoint, 300) << device->userID;
    }
    // The finder's encounter reward waits in the finder's present box; the friend has none.
    auto rewardsIn = [&](const Device& device) {
        Use(device);
        int rewards = 0;
        auto box = nlohmann::json::parse(Send("Game/PresentBox/GetPresentBoxInfo.php", {}));
        for (const auto& present : box["presentBoxInfoList"])
            if (present.value("title", "") == "レイドボス討伐報酬") ++rewards;
        return rewards;
    };
    EXPECT_EQ(rewardsIn(finder), 1);
    EXPECT_EQ(rewardsIn(friendDevice), 1);  // the friend's own win reward
}

}  // namespace

namespace {

// The home's raid boss menu: the list, the chosen boss's sortie screen and its hand-over.
TEST_F(RaidBossBattleTest, TheMenuListsTheBossShowsItsSortieAndHandsTheChoiceOver) {
    const Device finder = NewDevice("ハヤテ");
    const int number = Meet();
    LoadPlayer();
    // No supporter candidates: the sortie goes on at once without one.
    s_Server->SetFaults(
        {{"Game/Quest/GetSupporterInfo.php", "text={\"Error\":0,\"supporterPlayerInfoList\":[]}"}});
    // The menu template is built from these components, so they are registered before it is
    // instantiated.
    RegisterRaidBossComponents();
    // Taps are delivered through an EventSystem, and one is made only if the scene has none.
    if (!engine::FindObjectOfType<engine::EventSystem>())
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* go = engine::Template::Instantiate("Templates/RaidBoss/RaidBossMenu",
                                                           UIController::GetUICanvas()->transform());
    auto* menu = go->GetComponent<RaidBossMenuController>();
    ASSERT_TRUE(menu);
    std::optional<int> sortie;
    // Starts out set, so that finding it empty at the end proves the callback passed no supporter
    // and did not merely leave it alone.
    std::shared_ptr<PlayerQuestSupporterInfo> supporter = std::make_shared<PlayerQuestSupporterInfo>();
    menu->Open([&](int idx, std::shared_ptr<PlayerQuestSupporterInfo> s, const auto& response) {
        sortie = idx;
        supporter = s;
        // The index refers to the list in the same response, so it is resolved there and compared
        // with the boss that was met.
        EXPECT_EQ(response.raidBossEncounterInfoList->at(static_cast<size_t>(idx)).playerRaidBossID, number);
    });
    // The state can be entered before its screen exists, so both are waited for.
    ASSERT_TRUE(RunUntil([&] { return menu->IsIn("SelectRaidBoss") && menu->GetScreen(); }));
    engine::GameObject* row = nullptr;
    // The rows are added after the screen appears, so the first one is polled for.
    ASSERT_TRUE(RunUntil([&] {
        auto* item = menu->GetScreen()->GetComponentInChildren<RaidBossSelectListItemController>();
        row = item ? item->gameObject() : nullptr;
        return row != nullptr;
    }));
    // Searches inside the text, because the row may show more than the name.
    EXPECT_NE(HomeWindowUtil::GetText(row, "list/Text_monstername").find("大地の狼王ガイアヴォルグ"),
              std::string::npos);
    EXPECT_TRUE(HomeWindowUtil::Child(row, "list/time")->activeSelf());
    Frames(5);
    ASSERT_TRUE(TapOn(row, "list"));
    ASSERT_TRUE(RunUntil([&] { return menu->IsIn("Sortie") && menu->GetScreen(); }));
    engine::GameObject* window = nullptr;
    // The sortie window is also created after its screen, so it is waited for separately.
    ASSERT_TRUE(RunUntil([&] {
        auto* screen = menu->GetScreen()->GetComponent<RaidBossSortieController>();
        window = screen ? screen->GetWindow() : nullptr;
        return window != nullptr;
    }));
    // The finder met it in the quest: one sortie made, so later ones cost the 10 BP.
    EXPECT_EQ(menu->GetBaseBPCost(), 10);
    EXPECT_EQ(menu->GetBPCost(), 10);
    EXPECT_EQ(HomeWindowUtil::GetText(window, "Text_bp"),
              engine::Format(TextManager::GetText("RaidBossMenu_SortieButtonFormat"), 10));
    // Nobody has dealt damage yet, so the gauge shows the full 3000.
    EXPECT_EQ(HomeWindowUtil::GetText(window, "link_battle_raidboss_gauge_hp/RaidBossHPGauge(Clone)/Text_02"),
              std::to_string(kBossHP));
    engine::GameObject* names = HomeWindowUtil::Child(window, "win/baseB/mask_root/mask/list");
    // The finder is the only participant so far, which gives a single row with the finder's name.
    ASSERT_EQ(names->transform()->childCount(), 1);
    EXPECT_EQ(HomeWindowUtil::GetText(names->transform()->GetChild(0)->gameObject(), "list/Text_pc_name"),
              "ハヤテ");
    Frames(5);
    ASSERT_TRUE(TapOn(window, "win/baseB/btn_01/btn"));
    // With the supporter list empty, the tap on the sortie button leads straight to the callback,
    // with no further choice in between.
    ASSERT_TRUE(RunUntil([&] { return sortie.has_value(); }));
    EXPECT_EQ(*sortie, 0);
    EXPECT_FALSE(supporter);
    menu->Close(nullptr);
    // NewDevice is called here for its login alone; the cast marks the returned device as used.
    static_cast<void>(finder);
}

}  // namespace
