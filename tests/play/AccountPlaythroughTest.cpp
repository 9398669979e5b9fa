#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "data/CommonTransactionManager.h"
#include "data/PlayerDataManager.h"
#include "engine/core/ObjectQueries.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeMenuController.h"
#include "home/HomeMenuOptionController.h"
#include "home/HomeTopController.h"
#include "net/LoginMgr.h"
#include "quest/runtime/QuestMain.h"
#include "quest/screens/QuestUIMainMenu.h"
#include "quest/screens/QuestUIMainMenu_StateMenu.h"
#include "quest/select/QuestRoadTestSupport.h"
#include "support/LogCapture.h"
#include "support/QuestTalks.h"
#include "title/AccountPageSteps.h"
#include "title/TitleTestSupport.h"

namespace {

using Step = TitleMainController::eStep;
using Scene = GlobalMgr::eSceneID;

// One player on two devices against the devserver: an account registered on the first, taken
// over from the second one's title. Each device is a folder of its own (key-value store, backups,
// download caches), and a device is switched by ending the run and starting the application anew.
class AccountPlaythroughTest : public AccountPageSteps<QuestRoadSteps<TitleFlowTest>> {
protected:
    using Base = AccountPageSteps<QuestRoadSteps<TitleFlowTest>>;

    void SetUp() override {
        m_Devices =
            std::filesystem::temp_directory_path() / ("vandrel-devices-" + std::to_string(::getpid()));
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        UseFolders({});
        std::error_code ec;
        std::filesystem::remove_all(m_Devices, ec);
    }

    // The application started anew on `device`'s folders.
    void RunOn(const std::string& device) {
        presentation.reset();
        NetTest::TearDown();
        UseFolders(m_Devices / device);
        StartRun();
        OpenPresentation();
    }
    // Data and cache folders under `root`, or the run's own with none.
    static void UseFolders(const std::filesystem::path& root) {
        using engine::Paths;
        engine::KeyValueStore::Default().Close();
        Paths::SetOverride(Paths::eFolder::Data, root.empty() ? root : root / "data");
        Paths::SetOverride(Paths::eFolder::Cache, root.empty() ? root : root / "cache");
        ASSERT_TRUE(engine::KeyValueStore::OpenDefault(engine::KeyValueStore::DefaultPath()));
    }

    // The first quest, begun after character making, given up from its menu: Home.
    void GiveUpTheFirstQuest() {
        ASSERT_TRUE(WaitScene(Scene::Quest, 120.0));
        QuestMain* quest = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                quest = engine::FindObjectOfType<QuestMain>();
                AnswerQuestTalks(quest);
                return quest && quest->StateName() == "CalcPlayer";
            },
            120.0));
        ASSERT_TRUE(TapOn(quest->MainInfo().questMenu->MenuButton(), "btn"));
        QuestUIMainMenu_StateMenu* menu = quest->MainInfo().questMenu->QuestMenu();
        ASSERT_TRUE(TapBound(menu->QuestMenuWindow(), "1"));
        ASSERT_TRUE(TapBound(menu->GiveUpWindow(), "ok"));
        ASSERT_TRUE(TapBound(menu->QuestEndWindow(), "ok"));
        ASSERT_TRUE(WaitScene(Scene::Home, 120.0));
    }

    // The options of the home menu, from the idle hub.
    HomeMenuOptionController* OpenOptions() {
        if (!Taps().Tap(Hub()->topController->view().menuButton.Get()) ||
            !HubReaches<&HomeMainController::HomeMenuState>())
            return nullptr;
        HomeMenuController* menu = Hub()->GetHomeMenu();
        if (!menu || !menu->MainMenuUI() || !TapOn(menu->MainMenuUI(), "window/btn_04/btn")) return nullptr;
        HomeMenuOptionController* options = menu->OptionMenu();
        if (options && options->Layout()) Frames(10);
        return options && options->Layout() ? options : nullptr;
    }

    // What the hub's top bar and the record show of the player: name, rank, gold and monsters.
    struct Shown {
        std::string name, rank, gold;
        std::set<std::tuple<int, int, int, int>> monsters;  // id, master, level, experience
        bool operator==(const Shown&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& s) {
            out << s.name << ", rank " << s.rank << ", " << s.gold << ", monsters";
            for (const auto& [id, master, level, exp] : s.monsters)
                out << " " << id << ":" << master << "/" << level << "/" << exp;
            return out;
        }
    };
    static std::set<std::tuple<int, int, int, int>> Monsters(const PlayerInfo& p) {
        std::set<std::tuple<int, int, int, int>> out;
        for (const auto& m : p.monsterList)
            if (m) out.emplace(m->playerMonsterID, m->monsterID, m->level, m->exp);
        return out;
    }
    static Shown OnTheHub() {
        const HomeTopView& v = Hub()->topController->view();
        return {v.playerNameText->text, v.playerLevelText->text, v.gmText->text,
                Monsters(*PlayerDataManager::Instance()->GetPlayerInfo())};
    }
    static Shown Expected(const PlayerInfo& p) {
        return {p.name, std::to_string(p.rank),
                engine::Format(TextManager::GetText(AllText::CommonGMFormat), p.gm), Monsters(p)};
    }

    std::filesystem::path m_Devices;
};

TEST_F(AccountPlaythroughTest, AnAccountRegisteredOnOneDeviceIsTakenOverOnAnotherAndLeavesTheFirst) {
    LogCapture log;
    const size_t serverLogFrom = s_Server->Log().size();
    const std::string mail = "kaede.move@example.com", password = "mv7pass42", answer = "みけねこ";

    // The first device: a new player makes a character, gives the first quest up and is in Home.
    RunOn("first");
    MakeCharacter();
    GiveUpTheFirstQuest();
    PassToIdleHub();
    const int userID = LoginMgr::GetUserID();

    // The account registered from the home menu's options, then the certification code read
    // where the options show it.
    HomeMenuOptionController* options = OpenOptions();
    ASSERT_TRUE(options);
    ASSERT_TRUE(TapOn(options->Layout(), "window/btn_02/btn"));
    m_Menu = options->AccountWindow();
    ASSERT_TRUE(m_Menu);
    RegisterThroughScreen(mail, password, answer, [](const char*) {});
    ASSERT_TRUE(UserLogic::IsRegisteredUserAccountInfo(m_Menu->AccountInfo().get()));
    ASSERT_TRUE(Taps().Tap(m_Menu->MainMenu()->View()->closeButton.Get()));
    ASSERT_TRUE(RunUntil([&] { return options->AccountWindow() == nullptr; }));
    Frames(10);
    ASSERT_TRUE(TapBound(options->Layout(), "3"));
    ASSERT_TRUE(Message());
    std::smatch shown;
    const std::string codeText = Message()->text;
    ASSERT_TRUE(std::regex_search(codeText, shown, std::regex("\n(.+)\n"))) << codeText;
    const std::string code = shown[1];
    EXPECT_EQ(code, LoginMgr::GetCertificationCode());
    ASSERT_TRUE(TapOK());
    const std::shared_ptr<PlayerInfo> first = PlayerDataManager::Instance()->DuplicatePlayerInfo();
    ASSERT_EQ(first->name, "ゆうしゃ");

    // The second device: from its title's account button (terms first, a user of its own), the
    // take-over, then the title again, logged out.
    RunOn("second");
    ASSERT_TRUE(WaitStep(Step::Default));
    ASSERT_TRUE(TapOn(Title()->GetTitleObject(), "btn_00/btn"));
    ASSERT_TRUE(WaitStep(Step::TermsOfService));
    Frames(12);
    TapAt(title_points::kAgree);
    ASSERT_TRUE(WaitStep(Step::UserAccountMenu, 30.0));
    EXPECT_NE(LoginMgr::GetUserID(), userID);
    m_Menu = Title()->GetUserAccountMenu();
    ASSERT_TRUE(m_Menu);
    ASSERT_TRUE(TakeOverThroughScreen(code, mail, password));
    engine::Ref<TitleMainController> before(Title());
    ASSERT_TRUE(OK(ScreenOf<TransferUserAccountController>()));
    ASSERT_TRUE(RunUntil([&] { return !before && Title() && Title()->GetStep() == Step::Default; }));
    EXPECT_NE(LoginMgr::GetState(), LoginMgr::eState::Completed);

    // Start: the moved player in Home, as the first device left it and as the server has it.
    TapAt(title_points::kStart);
    ASSERT_TRUE(WaitScene(Scene::Home, 60.0));
    EXPECT_EQ(LoginMgr::GetUserID(), userID);
    PassToIdleHub();
    EXPECT_EQ(OnTheHub(), Expected(*first));
    bool got = false;
    CommonTransactionManager::Instance().GetPlayerInfo([&](const GetPlayerInfoResponse&) { got = true; });
    ASSERT_TRUE(RunUntil([&] { return got; }));
    EXPECT_EQ(Expected(*PlayerDataManager::Instance()->GetPlayerInfo()), Expected(*first));

    // The first device again: the server no longer knows its user, and the title says so
    // instead of entering any player, and offers the ways on; the player starts anew there.
    RunOn("first");
    ASSERT_TRUE(WaitStep(Step::Default));
    TapAt(title_points::kStart);
    ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }, 30.0));
    EXPECT_EQ(Message()->text, TextManager::GetText("NetError_AccountMoved"));
    EXPECT_NE(LoginMgr::GetState(), LoginMgr::eState::Completed);
    EXPECT_TRUE(TapYes());
    ASSERT_TRUE(WaitStep(Step::TermsOfService));
    Frames(12);
    TapAt(title_points::kAgree);
    ASSERT_TRUE(WaitScene(Scene::CharaMake, 30.0));
    EXPECT_NE(LoginMgr::GetUserID(), userID);

    // Nothing typed or shown as a secret reached a log line of the client or the devserver.
    const std::string server = s_Server->Log().substr(serverLogFrom);
    for (const std::string& secret : {mail, password, answer, code}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(server.find(secret), std::string::npos) << secret;
    }
    EXPECT_TRUE(log.ContainsGameLog(">> TransferUserAccount"));
}

}  // namespace
