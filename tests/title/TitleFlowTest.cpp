/*
 * Drives the title's road from a tap on start to the next scene, and character making up to its
 * name step and on to Home, against a devserver that answers chosen request paths with faults. A
 * test sets the faults, then either taps start or puts a player record into PlayerDataManager and
 * calls ChangeSceneToGame, and reads from RoadEnd the scene reached or the absence of one when a
 * dialog came up. The server, the login, the player record and the quest backup outlive a single
 * road, so the loops bring the title back to its idle step before the next pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/LocalBackup.h"
#include "data/PlayerDataManager.h"
#include "engine/io/CacheFolder.h"
#include "engine/text/Format.h"
#include "frame/DataStoreManager.h"
#include "frame/TextManager.h"
#include "monster/MonsterMessageDialogCController.h"
#include "net/LoginMgr.h"
#include "quest/runtime/QuestDataManager.h"
#include "title/TitleTestSupport.h"
#include "ui/BackBtnMgr.h"
#include "ui/LoadingUIMgr.h"

namespace {

using Step = TitleMainController::eStep;
using MakeStep = CharaMakeSceneController::eStep;
using Scene = GlobalMgr::eSceneID;

// The title of a device whose user exists and has logged in.
class TitleRoadTest : public TitleFlowTest {
protected:
    // The login here comes before the idle title, so a start tapped in a test finds the user
    // logged in. Tests about the login or the server check call LoginMgr::Logout first to put
    // those requests back on the road.
    void SetUp() override {
        TitleFlowTest::SetUp();
        LocalBackup::QuestFile.DataClr();  // what an earlier test's device left to resume
        ASSERT_TRUE(Login());
        ASSERT_TRUE(WaitStep(Step::Default));
    }
    // QuestFile is static and outlives the test, so a resume left pending here would send a later
    // test's road into a quest.
    void TearDown() override {
        LocalBackup::QuestFile.DataClr();
        TitleFlowTest::TearDown();
    }
    // The title again, as after a return to it.
    void ReloadTitle() {
        // The old title cannot satisfy this wait by itself: callers arrive with it in ChangeScene
        // or UserAccountMenu, not Default. Title() is tested for null because there may be no
        // title object while the scene is being replaced.
        GlobalMgr::ChangeScene(Scene::Title);
        ASSERT_TRUE(RunUntil([] { return Title() && Title()->GetStep() == Step::Default; }));
    }
    // Waits for the road to end in a scene change (its id) or in a shown failure (none).
    std::optional<Scene> RoadEnd(double wall = 10.0) {
        // Stays empty unless the title is seen in ChangeScene. If a dialog and the scene change
        // fall in the same frame, the scene is returned. Running out of time also returns none,
        // but fails the expectation below, so it cannot pass for a shown failure.
        std::optional<Scene> out;
        bool ended = RunUntil(
            [&] {
                TitleMainController* t = Title();
                if (t && t->GetStep() == Step::ChangeScene) out = t->GetNextSceneID();
                return out.has_value() || Message() != nullptr;
            },
            wall);
        EXPECT_TRUE(ended) << "the road neither changed scene nor showed an error";
        return out;
    }
    // How often the devserver has logged a request to `path` so far.
    static size_t CountInLog(const std::string& path) {
        // Counts occurrences of the text, moving one character past each match. The log also holds
        // the requests of earlier roads, so callers compare two counts instead of expecting an
        // absolute one, and a path contained in a longer one would be counted with it.
        const std::string log = s_Server->Log();
        size_t n = 0;
        for (size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1)) ++n;
        return n;
    }
    static bool ProgressBarOpen() {
        return LoadingUIMgr::Instance()->GetOpenNum(LoadingUIMgr::eType::ProgressBar) > 0;
    }
    ::testing::AssertionResult TapStart() { return TapOn(Title()->GetTitleObject(), "btn_start/btn"); }
    // Closes the shown failure and expects the idle title back.
    void AcknowledgeFailure() {
        // For the title's own failure text, not for the dialog a request raises by itself, whose
        // text differs. An ASSERT in here leaves just this helper, and the calling test runs on.
        ASSERT_TRUE(Message());
        EXPECT_EQ(Message()->text, TextManager::GetText("CommonError_Network"));
        EXPECT_TRUE(TapOK());
        ASSERT_TRUE(WaitStep(Step::Default));
        EXPECT_FALSE(ProgressBarOpen());
        EXPECT_EQ(GlobalMgr::GetCurrentSceneID(), Scene::Title);
    }
};

// The fault has no "once", so it lasts until ClearFaults, and the second start succeeds because
// the server has recovered. It also shows that LoginMgr's Error state does not block a new login.
TEST_F(TitleRoadTest, AFailedLoginIsShownAndStartTriesAgain) {
    LoginMgr::Logout();
    s_Server->SetFaults({{"Game/Login.php", "error=10001"}});
    EXPECT_TRUE(TapStart());
    EXPECT_FALSE(RoadEnd().has_value());
    EXPECT_EQ(LoginMgr::GetState(), LoginMgr::eState::Error);
    AcknowledgeFailure();

    s_Server->ClearFaults();
    EXPECT_TRUE(TapStart());
    EXPECT_EQ(RoadEnd(), Scene::CharaMake);  // the user has no character yet
}

TEST_F(TitleRoadTest, PlayerRecordAndResumeErrorsAreShownNotRouted) {
    struct Case {
        const char* path;
        int raidBossBattleUserID;
        int questID;
    };
    // The record's quest counts as running only if the masters know its id. Without quest 5 here
    // the last case would route to Home without sending ResumeQuest, and its fault would never be
    // met.
    auto quest = std::make_shared<QuestMasterInfo>();
    quest->questID = 5;
    QuestDataManager::Instance()->SetQuestMasterInfoList(
        std::make_shared<std::vector<std::shared_ptr<QuestMasterInfo>>>(1, quest));
    // Each case leaves the other id at 0, so the road reaches the one request that is set to fail.
    // The raid is looked at before the quest, so a raid id in the last row would hide ResumeQuest.
    const Case cases[] = {
        {"Game/Player/GetPlayerInfo.php", 0, 0},
        {"Game/RaidBoss/ResumeRaidBossBattle.php", 7, 0},
        {"Game/Quest/ResumeQuest.php", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        s_Server->SetFaults({{c.path, "error=10001"}});
        auto player = std::make_shared<PlayerInfo>();
        // A record with an empty name is routed to character making before its raid or quest is
        // considered.
        player->name = "ゆうしゃ";
        player->raidBossBattleUserID = c.raidBossBattleUserID;
        player->questID = c.questID;
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        // The player record's request lies on the road from start, so that case needs the tap. The
        // resume cases enter behind it at ChangeSceneToGame, so that the record built above is the
        // one routed and not one fetched from the server.
        if (std::string(c.path).find("GetPlayerInfo") != std::string::npos)
            EXPECT_TRUE(TapStart());
        else
            Title()->ChangeSceneToGame();
        EXPECT_FALSE(RoadEnd().has_value());
        AcknowledgeFailure();
    }
}

TEST_F(TitleRoadTest, StoreAndStoneRequestsLeftInTheirDialogAreSentAgainOnTheNextStart) {
    for (const char* path : {"Game/Purchase/GetProductIDList.php", "Game/Purchase/GetCoinRest.php"}) {
        SCOPED_TRACE(path);
        s_Server->SetFaults({{path, "drop"}});
        EXPECT_TRUE(TapStart());
        EXPECT_FALSE(RoadEnd().has_value());
        ASSERT_TRUE(Message());
        EXPECT_TRUE(TapOK());  // back to the title; the request is never answered
        ASSERT_TRUE(WaitStep(Step::Default));
        s_Server->ClearFaults();
        // Taken after the dropped attempt, which the HTTP client may have sent more than once. An
        // increase of exactly one then shows that the new start asked again, and asked a single
        // time.
        const size_t before = CountInLog(path);
        EXPECT_TRUE(TapStart());
        EXPECT_EQ(RoadEnd(), Scene::CharaMake);
        EXPECT_EQ(CountInLog(path), before + 1) << "the next start did not ask again";
        ReloadTitle();
    }
}

// The counterpart of the dropped requests above: here the server does answer, with an error of the
// feature itself. The same code on the login or the player record stops the road with a dialog,
// while for these two paths the road must reach its scene without one.
TEST_F(TitleRoadTest, AFeatureErrorOfTheStoreOrTheStonesLetsTheRoadGoOn) {
    for (const char* path : {"Game/Purchase/GetProductIDList.php", "Game/Purchase/GetCoinRest.php"}) {
        SCOPED_TRACE(path);
        s_Server->SetFaults({{path, "error=10001"}});
        EXPECT_TRUE(TapStart());
        EXPECT_EQ(RoadEnd(), Scene::CharaMake);
        ReloadTitle();
    }
}

TEST_F(TitleRoadTest, ARequestsDialogOpenPastTheLimitGetsNoSecondDialog) {
    Title()->replyTimeLimitSec = 1.0f;
    s_Server->SetFaults({{"Game/Player/GetPlayerInfo.php", "drop"}});
    EXPECT_TRUE(TapStart());
    EXPECT_FALSE(RoadEnd().has_value());
    // 90 frames stand for 3 seconds of the virtual clock, at 30 frames a second, against a limit
    // of 1 second. If the limit still ran while the request's dialog is open, a second window or
    // the title's general network text would show up below.
    Frames(3 * 30);  // three times the limit
    ASSERT_TRUE(Message());
    EXPECT_EQ(MessageWindow()->Windows().size(), 1u);
    EXPECT_NE(Message()->text, TextManager::GetText("CommonError_Network"));  // the request's own
    s_Server->ClearFaults();
    EXPECT_TRUE(TapOK());
    ASSERT_TRUE(WaitStep(Step::Default));
    EXPECT_TRUE(TapStart());
    EXPECT_EQ(RoadEnd(), Scene::CharaMake);
}

// The user's account went to another device: the title says so and offers a new start or the
// take-over, each with a user of this device's own; the old record is kept aside, not lost.
TEST_F(TitleRoadTest, ALoginOfAUserTheServerNoLongerKnowsOffersANewStartOrATakeOver) {
    // The second pass starts with the user the first pass created, which is why the old id and
    // record are read anew in each pass.
    for (const bool startNew : {true, false}) {
        SCOPED_TRACE(startNew ? "start anew" : "take over");
        std::string oldRecord;
        // This call just proves that a readable record exists. The UUID it yields is overwritten
        // on the next line by the whole stored string, which is what must turn up unchanged under
        // SAVEDATA_UNKNOWN_KEY.
        ASSERT_TRUE(LoginMgr::GetUUIDFromSaveData(oldRecord));
        oldRecord = DataStoreManager::Instance()->GetString(LoginMgr::SAVEDATA_PREF_KEY);
        const int oldUser = LoginMgr::GetUserID();
        LoginMgr::Logout();
        // Spent on the old user's login, so that a login of the newly created user gets the
        // server's normal answer.
        s_Server->SetFaults({{"Game/Login.php", {{"fault", "error=101"}, {"once", true}}}});
        const size_t created = CountInLog("Game/CreateUser.php");
        EXPECT_TRUE(TapStart());
        ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
        EXPECT_EQ(Message()->text, TextManager::GetText("NetError_AccountMoved"));
        EXPECT_EQ(CountInLog("Game/CreateUser.php"), created) << "nothing made before the player chose";
        EXPECT_TRUE(startNew ? TapYes() : TapNo());
        ASSERT_TRUE(WaitStep(Step::TermsOfService));
        Frames(12);
        TapAt(title_points::kAgree);
        if (startNew) {
            EXPECT_EQ(RoadEnd(), Scene::CharaMake);
        } else {
            ASSERT_TRUE(WaitStep(Step::UserAccountMenu, 30.0));
            ASSERT_TRUE(Title()->GetUserAccountMenu());
        }
        // Either choice creates exactly one user, and does so after the terms are agreed to.
        // Taking over needs one as well, since the account menu works for a logged-in user.
        EXPECT_EQ(CountInLog("Game/CreateUser.php"), created + 1);
        EXPECT_NE(LoginMgr::GetUserID(), oldUser);
        EXPECT_EQ(DataStoreManager::Instance()->GetString(LoginMgr::SAVEDATA_UNKNOWN_KEY), oldRecord);
        s_Server->ClearFaults();
        ReloadTitle();
    }
}

// A cache folder that is a file: the start says the device cannot keep the game's files, asks
// nothing of the server, and leads back to the title; mended, the start goes on.
TEST_F(TitleRoadTest, ADeviceThatCannotKeepItsFilesIsToldSoBeforeAnyRequest) {
    namespace fs = std::filesystem;
    // Logged out, the start would normally send both requests counted below, so unchanged counts
    // mean that the storage check came first.
    LoginMgr::Logout();
    const fs::path cache = engine::CacheFolder::Temporary().Root();
    const fs::path aside = cache.string() + ".aside";
    std::error_code ec;
    // Clears what an interrupted run may have left, since a directory cannot be renamed onto one
    // that is not empty. The suffix keeps the new name in the same parent folder, so the rename
    // does not have to cross file systems.
    fs::remove_all(aside, ec);
    fs::rename(cache, aside, ec);
    std::ofstream(cache) << "x";
    const size_t logins = CountInLog("Game/Login.php"), checks = CountInLog("Game/Version/ServerCheck.php");
    EXPECT_TRUE(TapStart());
    ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
    EXPECT_EQ(Message()->text, TextManager::GetText("CommonError_StorageUnwritable"));
    EXPECT_EQ(CountInLog("Game/Login.php"), logins);
    EXPECT_EQ(CountInLog("Game/Version/ServerCheck.php"), checks);
    EXPECT_TRUE(TapOK());
    ASSERT_TRUE(WaitStep(Step::Default));

    // The file must go first: a directory cannot be renamed onto a regular file.
    fs::remove(cache, ec);
    fs::rename(aside, cache, ec);
    EXPECT_TRUE(TapStart());
    EXPECT_EQ(RoadEnd(), Scene::CharaMake);
}

// The road on the real clock, with the title's limit cut down to a few seconds.
class TitleRoadRealClockTest : public TitleRoadTest {
protected:
    // Set in the constructor so that it already holds while the chain of SetUp calls runs.
    TitleRoadRealClockTest() { realClock = true; }
    void SetUp() override {
        engine::CacheFolder::Temporary().DeleteAll();  // the pre-download has to fetch
        TitleRoadTest::SetUp();
        LoginMgr::Logout();  // so that start runs the server check
        // The limit is a field of the title object, so it can be set only once the base SetUp has
        // brought up the title, and it is lost when that object is replaced.
        Title()->replyTimeLimitSec = kLimitSec;
    }
    static constexpr float kLimitSec = 2.0f;
    // Every pre-download file of the server check.
    static nlohmann::json DownloadFaults(const std::string& fault) {
        nlohmann::json faults = nlohmann::json::object();
        std::ifstream in(std::filesystem::path(VANDREL_SOURCE_DIR) / "devdata/version.json");
        const nlohmann::json versions = nlohmann::json::parse(in);
        for (const auto& asb : versions["asbList"]) faults["res/android/" + asb.get<std::string>()] = fault;
        return faults;
    }
};

TEST_F(TitleRoadRealClockTest, DownloadsThatKeepMovingAreNotAbandoned) {
    // 24 files at one second each, four at a time: the download step lasts three times the limit.
    const nlohmann::json faults = DownloadFaults("delay=1000");
    // The timing below rests on this count: 24 files, four at a time, make 6 rounds of 1 second,
    // so 6 seconds against a limit of 2. Fewer files in version.json would make the road too short
    // to prove anything.
    ASSERT_EQ(faults.size(), 24u);
    s_Server->SetFaults(faults);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(TapStart());
    EXPECT_EQ(RoadEnd(30.0), Scene::CharaMake);
    // The lower bound shows that the files were really fetched at the delayed pace. From a filled
    // cache the road would also end in CharaMake, but without ever outlasting the limit.
    EXPECT_GT(std::chrono::steady_clock::now() - began, std::chrono::duration<double>(3 * kLimitSec));
}

// With hanging downloads nothing moves, so the limit must end the road. The general network text
// checked by AcknowledgeFailure tells the title's own limit from a dialog raised by a request.
TEST_F(TitleRoadRealClockTest, ARoadThatStandsStillIsGivenUpWithOneDialog) {
    s_Server->SetFaults(DownloadFaults("hang"));
    EXPECT_TRUE(TapStart());
    EXPECT_FALSE(RoadEnd(30.0).has_value());
    AcknowledgeFailure();
    s_Server->ClearFaults();
    // Applied again so that the second start runs under the short limit whichever title object is
    // there now.
    Title()->replyTimeLimitSec = kLimitSec;
    EXPECT_TRUE(TapStart());
    EXPECT_EQ(RoadEnd(30.0), Scene::CharaMake);
}

// The routing of a loaded record.
TEST_F(TitleRoadTest, RoutesByNameRaidQuestAndTheQuestBackup) {
    auto quest = std::make_shared<QuestMasterInfo>();
    quest->questID = 5;
    // The first quest, whose id is also the record's "no quest".
    auto first = std::make_shared<QuestMasterInfo>();
    // A record with questID 0 is therefore ambiguous: it may mean the first quest is running or
    // that there is none. The road settles it by asking the server when a backup is pending, as
    // the last four rows check.
    first->questID = 0;
    QuestDataManager::Instance()->SetQuestMasterInfoList(
        std::make_shared<std::vector<std::shared_ptr<QuestMasterInfo>>>(
            std::vector<std::shared_ptr<QuestMasterInfo>>{quest, first}));
    constexpr int kNone = -1;
    struct Case {
        const char* what;
        std::string name;
        int raid;
        // 99 stands for a quest the masters do not hold; such a record goes to Home and its backup
        // is dropped.
        int questID;
        int backupQuest;  // kNone: no resume pending
        bool backupVerifies;
        const char* resumeQuest;  // reply text of the quest resume, or none
        const char* resumeRaid;
        Scene expected;
        bool backupAfter;  // a resume still pending afterwards
    };
    // A result of 0 lets the quest go on and 1 refuses it. For the raid, 0 leads into the battle,
    // while 1 and 2 both lead to Home.
    const char* kQuestOK = R"(text={"Error":0,"result":0})";
    const char* kQuestNo = R"(text={"Error":0,"result":1})";
    // The rows follow the order of the decisions: name, raid, quest known to the masters, verified
    // backup, then the server's word. In "no name" the record has quest 5 and a backup of it, yet
    // goes to CharaMake. In "verified backup" ResumeQuest is set to fail, so reaching Quest proves
    // the server was not asked. With record quest 0 the server decides despite a verified backup:
    // if it resumes, a backup of quest 5 is dropped because the running quest is 0, while a backup
    // of quest 0 is kept.
    const Case cases[] = {
        {"no name", "", 0, 5, 5, true, nullptr, nullptr, Scene::CharaMake, false},
        {"raid resumes", "a", 7, 0, 5, true, nullptr, R"(text={"Error":0,"result":0})", Scene::RaidBossBattle,
         false},
        {"raid finished", "a", 7, 0, kNone, true, nullptr, R"(text={"Error":0,"result":1})", Scene::Home,
         false},
        {"raid lost", "a", 7, 0, kNone, true, nullptr, R"(text={"Error":0,"result":2})", Scene::Home, false},
        {"in no quest", "a", 0, 99, 5, true, nullptr, nullptr, Scene::Home, false},
        {"verified backup", "a", 0, 5, 5, true, "error=10001", nullptr, Scene::Quest, true},
        {"backup fails its check", "a", 0, 5, 5, false, kQuestNo, nullptr, Scene::Home, true},
        {"server resumes", "a", 0, 5, kNone, true, kQuestOK, nullptr, Scene::Quest, false},
        {"server refuses", "a", 0, 5, kNone, true, kQuestNo, nullptr, Scene::Home, false},
        // The record's quest 0 after a finish the server applied and whose answer was lost.
        {"finished run's backup", "a", 0, 0, 5, true, kQuestNo, nullptr, Scene::Home, false},
        {"backup of another quest than the running first one", "a", 0, 0, 5, true, kQuestOK, nullptr,
         Scene::Quest, false},
        {"first quest's backup, still running", "a", 0, 0, 0, true, kQuestOK, nullptr, Scene::Quest, true},
        {"first quest's backup, finished", "a", 0, 0, 0, true, kQuestNo, nullptr, Scene::Home, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json faults = nlohmann::json::object();
        if (c.resumeQuest) faults["Game/Quest/ResumeQuest.php"] = c.resumeQuest;
        if (c.resumeRaid) faults["Game/RaidBoss/ResumeRaidBossBattle.php"] = c.resumeRaid;
        s_Server->SetFaults(faults);
        // Some rows end with a resume still pending, which would otherwise leak into a following
        // row that has no backup.
        LocalBackup::QuestFile.DataClr();
        if (c.backupQuest != kNone) LocalBackup::QuestFile.SetResume(c.backupQuest, c.backupVerifies);
        auto player = std::make_shared<PlayerInfo>();
        player->name = c.name;
        player->raidBossBattleUserID = c.raid;
        player->questID = c.questID;
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        // Enters behind the loading of the player record, so the one just built is routed.
        Title()->ChangeSceneToGame();
        EXPECT_EQ(RoadEnd(), c.expected);
        EXPECT_EQ(LocalBackup::QuestFile.GetResumeFlg(), c.backupAfter);
        ReloadTitle();
    }
}

// The masters hold quest 5 alone and the backup is of quest 6, so the verified backup outranks the
// record even for an id the masters do not list.
TEST_F(TitleRoadTest, TheBackupsQuestReplacesTheRecordsWhenItResumes) {
    auto a = std::make_shared<QuestMasterInfo>();
    a->questID = 5;
    QuestDataManager::Instance()->SetQuestMasterInfoList(
        std::make_shared<std::vector<std::shared_ptr<QuestMasterInfo>>>(1, a));
    LocalBackup::QuestFile.SetResume(6, true);
    auto player = std::make_shared<PlayerInfo>();
    player->name = "a";
    player->questID = 5;
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    Title()->ChangeSceneToGame();
    EXPECT_EQ(RoadEnd(), Scene::Quest);
    // Read through the test's own pointer: the manager must share this object and the road must
    // write the backup's id into it, so that the Quest scene and the record agree on 6.
    EXPECT_EQ(player->questID, 6);
}

TEST_F(TitleRoadTest, ButtonsActOnlyOnTheIdleTitle) {
    EXPECT_TRUE(TapStart());
    ASSERT_TRUE(RunUntil([] { return Title()->GetStep() != Step::Default; }));
    // The handlers themselves: once the road has begun, overlays may cover the buttons, and each
    // handler must keep to the idle title all the same.
    Title()->OnStartButtonClick();
    Title()->OnHelpMenuButtonClick();
    Title()->OnCloseApplicationBackRequest();
    // One frame, so that a step change requested by a handler would have taken effect before the
    // checks.
    Frames(1);
    EXPECT_NE(Title()->GetStep(), Step::HelpMenu);
    EXPECT_NE(Title()->GetStep(), Step::ApplicationCloseWindow);
}

// Character making from its name step.
class CharaMakeNameTest : public TitleRoadTest {
protected:
    // Walks the real steps, since the later ones build on the choices made before them. The male
    // button leads from Gender to HairStyle, which is why the list starts at HairColor: the first
    // tap on decide leaves HairStyle.
    void SetUp() override {
        TitleRoadTest::SetUp();
        ASSERT_TRUE(ReadFileVersionList());  // as the start-up check does: the backdrop stage loads by it
        PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>());
        GlobalMgr::ChangeScene(Scene::CharaMake);
        ASSERT_TRUE(WaitStep(MakeStep::Gender));
        ASSERT_TRUE(TapOn(View()->maleButton.Get()->gameObject()));
        for (MakeStep next :
             {MakeStep::HairColor, MakeStep::Face, MakeStep::SkinColor, MakeStep::EyeColor, MakeStep::Name}) {
            Frames(1);
            ASSERT_TRUE(TapOn(View()->partsDecideButton.Get()->gameObject()));
            ASSERT_TRUE(WaitStep(next));
        }
    }
    // Looked up anew on each call and not checked for null, so it may be used only while the
    // character making scene is up.
    static CharaMakeWindowView* View() { return CharaMake()->windowController.Get()->view.Get(); }
    // The name as typed into the field, then the decide button tapped. Names the keyboard cannot
    // type (an emoji, blanks around) go into the field's text.
    void DecideName(const std::string& name) {
        View()->nameInputField.Get()->text = name;
        EXPECT_TRUE(TapOn(View()->nameDecideButton.Get()->gameObject()));
    }
    // Leaves the scene at the name step with the dialog closed, so calls can follow one another
    // directly. The refusal has to show within one frame of the tap.
    void ExpectRefused(const std::string& name, const char* key) {
        SCOPED_TRACE(name);
        DecideName(name);
        Frames(1);
        ASSERT_TRUE(Message());
        EXPECT_EQ(Message()->text, TextManager::GetText(key));
        EXPECT_TRUE(TapOK());
        Frames(2);
        EXPECT_EQ(CharaMake()->GetStep(), MakeStep::Name);
    }
    void Confirm() {
        ASSERT_TRUE(WaitStep(MakeStep::Confirm));
        // Gives the confirmation dialog some frames to open before its button is tapped.
        Frames(8);
        EXPECT_TRUE(TapOn(CharaMake()->dialogController.Get()->view.Get()->yesButton.Get()->gameObject()));
    }
};

TEST_F(CharaMakeNameTest, BlankAndUnsupportedNamesAreRefusedAndBlanksAroundAreKept) {
    ExpectRefused("", "CharaNoNameMessage");
    ExpectRefused("    ", "CharaNoNameMessage");
    ExpectRefused("\xE3\x80\x80\xE3\x80\x80", "CharaNoNameMessage");  // ideographic spaces
    ExpectRefused("ゆう\xF0\x9F\x98\x80", "CommonErrorMessage_UnsupportedCharacter");
    DecideName(" ゆう ");
    ASSERT_TRUE(WaitStep(MakeStep::Confirm));
    // The blanks are part of the name: a name is refused for consisting of blanks alone, and is
    // not trimmed.
    EXPECT_EQ(CharaMake()->GetWorkingCopy().name, " ゆう ");
}

TEST_F(CharaMakeNameTest, TheFieldTakesEightCharacters) {
    engine::InputField* field = CharaMake()->windowController.Get()->view.Get()->nameInputField.Get();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->characterLimit, CharaMakeSceneController::kNameLength);
    field->ActivateInputField();
    // Ten characters are typed and the first eight stay. The limit counts characters, not bytes:
    // those eight take 24 bytes in UTF-8.
    Type("あいうえおかきくけこ");
    EXPECT_EQ(field->text, "あいうえおかきく");
}

TEST_F(CharaMakeNameTest, RefusedAndFailedRequestsReturnToTheNameAndAGoodOneGoesOn) {
    struct Case {
        const char* fault;
        const char* key;
    };
    const Case cases[] = {
        {R"(text={"Error":0,"result":1})", "CharaMakeNGNameMessage"},
        {"error=10001", "CommonError_Network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Stays in force until ClearFaults, so each pass meets its own answer, first a refused
        // name and then a failed request. Both must lead back to the name step, where the next
        // pass decides the name again.
        s_Server->SetFaults({{"Game/Player/MakePlayer.php", c.fault}});
        DecideName("ゆうしゃ");
        Confirm();
        ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
        EXPECT_EQ(Message()->text, TextManager::GetText(c.key));
        EXPECT_TRUE(TapOK());
        ASSERT_TRUE(WaitStep(MakeStep::Name));
        // The back key is off while the scene is being left, as checked after the good request, so
        // a failed request must hand it back or the player could no longer step back.
        EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    }
    s_Server->ClearFaults();
    DecideName("ゆうしゃ");
    Confirm();
    ASSERT_TRUE(WaitStep(MakeStep::ChangeScene));
    EXPECT_FALSE(BackBtnMgr::Instance()->IsKeyEnable());
    // No first quest in the masters: on to Home, not left on the faded screen.
    ASSERT_TRUE(WaitScene(Scene::Home));
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->name, "ゆうしゃ");
}

TEST_F(CharaMakeNameTest, TheBackKeyWalksTheStepsBackToGenderAndStops) {
    DecideName("ゆう");
    ASSERT_TRUE(WaitStep(MakeStep::Confirm));
    Back();  // the confirmation
    ASSERT_TRUE(WaitStep(MakeStep::Name));
    // HairStyle appears here although SetUp does not wait for it, because the walk back passes
    // through each step between Name and Gender.
    for (MakeStep step : {MakeStep::EyeColor, MakeStep::SkinColor, MakeStep::Face, MakeStep::HairColor,
                          MakeStep::HairStyle, MakeStep::Gender}) {
        Back();
        ASSERT_TRUE(WaitStep(step));
    }
    // Gender is the first step, so one more press must change nothing. The two frames give a wrong
    // step change time to show.
    Back();
    Frames(2);
    EXPECT_EQ(CharaMake()->GetStep(), MakeStep::Gender);
    EXPECT_FALSE(BackBtnMgr::Instance()->StackCountCheck());
}

}  // namespace
