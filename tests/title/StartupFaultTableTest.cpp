// The start-up road against a devserver that fails one request path at a time: every path of the
// road with every fault, once and always. Each row ends with the road going on and no dialog, or
// in a dialog whose button leads on (back to the title, or out for maintenance), and the next
// start succeeds once the fault is gone.
//
// Rows whose faults are about time (delays, hangs) run on the real clock, the rest on the virtual
// one. The rows of each path run in a child process of their own, several at once: a hang waits
// out the request's full time-out, and the fixture holds one application per process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/QZ3PushNotification.h"
#include "engine/core/ObjectQueries.h"
#include "engine/input/Input.h"
#include "engine/io/CacheFolder.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "title/TermsOfServiceController.h"
#include "title/TitleMainController.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Step = TitleMainController::eStep;
using Scene = GlobalMgr::eSceneID;

constexpr const char* kJobVariable = "VANDREL_STARTUP_FAULT_JOB";
constexpr const char* kMaintenanceText = "本日メンテナンス中です";
constexpr int kQuestID = 901;

enum class eFault { Delay, Drop, Hang, Status500, Malformed, ServerError, FeatureError, Maintenance };
// How a road ends: it goes on to the next scene, or shows a dialog whose button leads back to the
// title or out of the application.
enum class eEnd { GoesOn, ToTitle, Quits };

const char* FaultName(eFault f) {
    switch (f) {
        case eFault::Delay:
            return "delay";
        case eFault::Drop:
            return "drop";
        case eFault::Hang:
            return "hang";
        case eFault::Status500:
            return "HTTP 500";
        case eFault::Malformed:
            return "malformed";
        case eFault::ServerError:
            return "game_server_error";
        case eFault::FeatureError:
            return "Error 10001";
        case eFault::Maintenance:
            return "maintenance";
    }
    return "?";
}

std::string FaultSpec(eFault f) {
    switch (f) {
        case eFault::Delay:
            return "delay=300";
        case eFault::Drop:
            return "drop";
        case eFault::Hang:
            return "hang";
        case eFault::Status500:
            return "status=500";
        case eFault::Malformed:
            return "malformed";
        case eFault::ServerError:
            return "text=game_server_error";
        case eFault::FeatureError:
            return "error=10001";
        case eFault::Maintenance:
            return std::string("text=game_server_error^maintenance^") + kMaintenanceText;
    }
    return "";
}

bool OnRealClock(eFault f) {
    return f == eFault::Delay || f == eFault::Hang;
}

// Where the player stands on the server, so that the road reaches the path.
enum class eRecord { New, InQuest, InRaid };

struct PathCase {
    const char* path;
    eRecord record = eRecord::New;
    // The path is a request the road waits for; a request it does not wait for (the push token)
    // lets the road go on whatever its fault, and one that the server check downloads is retried.
    enum class eKind { Request, NotAwaited, Download } kind = eKind::Request;
    // A feature error on it lets the road go on (the store's ids and the stone balance).
    bool featureErrorPasses = false;
};

const PathCase kPaths[] = {
    {"Game/Version/ServerCheck.php"},
    {"Game/Version/GetMastAreaInfo.php"},
    {"Game/Version/GetAsbVer.php"},
    {"res/android/Motion/adbd_ac.asb", eRecord::New, PathCase::eKind::Download},
    {"Game/CreateUser.php"},
    {"Game/Login.php"},
    {"Game/User/RegisterToken.php", eRecord::New, PathCase::eKind::NotAwaited},
    {"Game/Player/GetPlayerInfo.php"},
    {"Game/Purchase/GetProductIDList.php", eRecord::New, PathCase::eKind::Request, true},
    {"Game/Purchase/GetCoinRest.php", eRecord::New, PathCase::eKind::Request, true},
    {"Game/Quest/ResumeQuest.php", eRecord::InQuest},
    {"Game/RaidBoss/ResumeRaidBossBattle.php", eRecord::InRaid},
};
constexpr int kPathCount = static_cast<int>(sizeof(kPaths) / sizeof(kPaths[0]));

// What the road does with the fault on the path.
eEnd Expected(const PathCase& p, eFault f, bool once) {
    if (f == eFault::Delay) return eEnd::GoesOn;
    switch (p.kind) {
        case PathCase::eKind::NotAwaited:
            // Its dialog comes while the road goes on; a hang's only after the road has ended.
            return f == eFault::Hang || f == eFault::FeatureError ? eEnd::GoesOn
                   : f == eFault::Maintenance                     ? eEnd::Quits
                                                                  : eEnd::ToTitle;
        case PathCase::eKind::Download:
            // A failed transfer, or a body that is no file of its kind, is tried again, up to six
            // times; only a file that reads back as its kind is kept.
            return once ? eEnd::GoesOn : eEnd::ToTitle;
        case PathCase::eKind::Request:
            break;
    }
    if (f == eFault::Maintenance) return eEnd::Quits;
    if (f == eFault::FeatureError && p.featureErrorPasses) return eEnd::GoesOn;
    return eEnd::ToTitle;
}

// The first scene of the record once nothing fails.
Scene NextScene(eRecord r) {
    switch (r) {
        case eRecord::New:
            return Scene::CharaMake;
        case eRecord::InQuest:
            return Scene::Home;  // the server's resume answers Unselectable
        case eRecord::InRaid:
            return Scene::Home;  // the server holds no such battle: its resume answers BattleFinished
    }
    return Scene::Home;
}

// A job: the rows of one path, either those on the virtual clock and the delays, or the hangs.
struct Job {
    int path;
    bool hangs;
};

std::vector<Job> AllJobs() {
    std::vector<Job> jobs;
    // The hangs first: they mostly wait, the others keep the processor busy meanwhile.
    for (int i = 0; i < kPathCount; ++i) jobs.push_back({i, true});
    for (int i = 0; i < kPathCount; ++i) jobs.push_back({i, false});
    return jobs;
}

std::string JobName(const Job& j) {
    return std::string(kPaths[j.path].path) + (j.hangs ? " (hangs)" : " (other faults)");
}

// A devdata folder whose new player stands where the path needs it: the repository's with the new
// player record (and for a quest, one quest master) replaced.
fs::path MakeDevData(eRecord record, const fs::path& root) {
    const fs::path source = fs::path(VANDREL_SOURCE_DIR) / "devdata";
    const fs::path dir = root / "devdata";
    fs::create_directories(dir / "player");
    fs::create_directories(dir / "master");
    for (const char* entry : {"replies", "version.json"}) fs::create_symlink(source / entry, dir / entry);
    for (const auto& file : fs::directory_iterator(source / "master"))
        if (file.path().filename() != "Quest.json")
            fs::create_symlink(file.path(), dir / "master" / file.path().filename());
    nlohmann::json quest = nlohmann::json::parse(std::ifstream(source / "master/Quest.json"));
    nlohmann::json player = nlohmann::json::parse(std::ifstream(source / "player/NewPlayer.json"));
    player["name"] = "ゆうしゃ";
    if (record == eRecord::InQuest) {
        player["questID"] = kQuestID;
        quest["questMasterInfoList"].push_back({{"questID", kQuestID}});
    }
    if (record == eRecord::InRaid) player["raidBossBattleUserID"] = 7;
    std::ofstream(dir / "master/Quest.json") << quest.dump();
    std::ofstream(dir / "player/NewPlayer.json") << player.dump();
    return dir;
}

// The rows of one job, run by a child process; ctest does not run it by itself.
class StartupFaultRows : public NetTest {
protected:
    static void SetUpTestSuite() {
        const char* job = std::getenv(kJobVariable);
        if (!job) return;
        s_Path = std::atoi(job);
        s_Hangs = std::string(job).find('h') != std::string::npos;
        s_Server = std::make_unique<DevServer>();
        std::vector<std::string> args;
        const eRecord record = kPaths[s_Path].record;
        if (record != eRecord::New) {
            s_Root = fs::temp_directory_path() / ("vandrel-faults-" + std::to_string(::getpid()));
            args = {"--devdata", MakeDevData(record, s_Root).string()};
        }
        ASSERT_TRUE(s_Server->Start(args));
    }
    static void TearDownTestSuite() {
        s_Server.reset();
        std::error_code ec;
        if (!s_Root.empty()) fs::remove_all(s_Root, ec);
    }
    void SetUp() override {
        if (!s_Server) GTEST_SKIP() << "run by StartupFaultTable through " << kJobVariable;
    }
    void TearDown() override {
        if (m_Running) EndRun();
    }

    // A run of the application; a fresh device unless `keepDevice`.
    void BeginRun(bool onRealClock, bool keepDevice) {
        if (m_Running) EndRun();
        if (!keepDevice) {
            DataStoreManager::Instance()->DeleteAll();
            // Only the paths of the server check need its caches gone; the others start faster.
            if (IsServerCheckPath()) engine::CacheFolder::Temporary().DeleteAll();
        }
        realClock = onRealClock;
        StartRun();
        GlobalMgr::ChangeScene(Scene::Title);  // from the quiet Boot, without its wait
        engine::Input::Reset();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        m_Running = true;
        // A device that reports a push token, so that the road registers it.
        QZ3PushNotification::SetToken("fault-table-token");
    }
    void EndRun() {
        presentation.reset();
        NetTest::TearDown();
        m_Running = false;
    }
    static bool IsServerCheckPath() {
        const std::string path = kPaths[s_Path].path;
        return path.find("Game/Version/") == 0 || path.find("res/") == 0;
    }

    // Frames until `done`: on the real clock at about the game's rate, else as RunUntil.
    bool Run(const std::function<bool()>& done, double wallSeconds) {
        if (!realClock) return RunUntil(done, wallSeconds);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        return true;
    }

    static TitleMainController* Title() { return engine::FindObjectOfType<TitleMainController>(); }
    static const UICommonMessageWindow::Window* Message() {
        UICommonMessageWindow* win = MessageWindow();
        return win && win->IsOpen() ? &win->Windows().back() : nullptr;
    }

    struct RoadEnd {
        bool dialog = false;
        std::string text;
        Scene scene = Scene::Title;
    };
    // Taps start on the idle title (agreeing to the terms when they come) and runs until the road
    // changes scene or a dialog shows.
    std::optional<RoadEnd> Road() {
        const double wall = realClock ? 150.0 : 40.0;
        if (!Run([] { return Title() && Title()->GetStep() == Step::Default; }, wall)) {
            ADD_FAILURE() << "the title never became idle";
            return std::nullopt;
        }
        EXPECT_TRUE(TapOn(Title()->GetTitleObject(), "btn_start/btn"));
        RoadEnd end;
        bool agreed = false;
        const bool ended = Run(
            [&] {
                if (const UICommonMessageWindow::Window* m = Message()) {
                    end.dialog = true;
                    end.text = m->text;
                    return true;
                }
                TitleMainController* t = Title();
                if (!t) return false;
                if (t->GetStep() == Step::ChangeScene) {
                    end.scene = t->GetNextSceneID();
                    return true;
                }
                TermsOfServiceController* terms = t->GetTermsController();
                if (!agreed && terms && terms->GetState() == TermsOfServiceController::eState::Open) {
                    agreed = true;
                    EXPECT_TRUE(TapBound(terms->GetDialog(), "yes"));
                }
                return false;
            },
            wall);
        if (!ended) {
            ADD_FAILURE() << "the road neither went on nor showed a dialog";
            return std::nullopt;
        }
        return end;
    }

    void RunRow(eFault fault, bool once) {
        const PathCase& p = kPaths[s_Path];
        SCOPED_TRACE(std::string(FaultName(fault)) + (once ? " once" : " always"));
        BeginRun(OnRealClock(fault), false);
        nlohmann::json entry = {{"fault", FaultSpec(fault)}};
        if (once) entry["once"] = true;
        s_Server->SetFaults({{p.path, entry}});

        const eEnd expected = Expected(p, fault, once);
        std::optional<RoadEnd> first = Road();
        ASSERT_TRUE(first);
        eEnd seen = !first->dialog                    ? eEnd::GoesOn
                    : first->text == kMaintenanceText ? eEnd::Quits
                                                      : eEnd::ToTitle;
        // A dropped request on a connection kept from an earlier one is sent again by the HTTP
        // client, and a fault spent on the first try lets the second through: until requests are
        // no longer sent twice, that row may also go on.
        const bool resent =
            fault == eFault::Drop && once && p.kind != PathCase::eKind::Download && seen == eEnd::GoesOn;
        if (!resent) {
            ASSERT_EQ(static_cast<int>(seen), static_cast<int>(expected))
                << (first->dialog ? "dialog: " + first->text
                                  : "went on to scene " + std::to_string(static_cast<int>(first->scene)));
        }
        if (seen == eEnd::GoesOn) {
            EXPECT_EQ(first->scene, NextScene(p.record));
        }
        if (first->dialog) {
            EXPECT_FALSE(first->text.empty());
            // A real tap: the dialog must be above everything the title shows.
            EXPECT_TRUE(TapOK());
        }
        if (!once) s_Server->ClearFaults();

        // The next start: on the title the dialog led back to, else in a new run.
        if (seen == eEnd::ToTitle) {
            ASSERT_TRUE(Run(
                [] {
                    return GlobalMgr::GetCurrentSceneID() == Scene::Title && Title() &&
                           Title()->GetStep() == Step::Default;
                },
                realClock ? 30.0 : 20.0))
                << "the dialog did not lead back to the idle title";
        } else {
            if (seen == eEnd::Quits) {
                EXPECT_TRUE(app->IsQuitting());
            }
            BeginRun(OnRealClock(fault), true);
        }
        std::optional<RoadEnd> second = Road();
        ASSERT_TRUE(second);
        EXPECT_FALSE(second->dialog) << second->text;
        EXPECT_EQ(second->scene, NextScene(p.record));
    }

    std::unique_ptr<engine::Presentation> presentation;
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    static inline int s_Path = 0;
    static inline bool s_Hangs = false;
    static inline fs::path s_Root;

private:
    bool m_Running = false;
};

TEST_F(StartupFaultRows, DISABLED_Job) {
    if (s_Hangs) {
        for (bool once : {true, false}) RunRow(eFault::Hang, once);
        return;
    }
    for (eFault f : {eFault::Drop, eFault::Status500, eFault::Malformed, eFault::ServerError,
                     eFault::FeatureError, eFault::Maintenance, eFault::Delay})
        for (bool once : {true, false}) RunRow(f, once);
}

// Runs every job in a child process of this program, several at once, and reports the failed
// ones with their output.
TEST(StartupFaultTable, EveryPathAndFaultEndsWellAndTheNextStartSucceeds) {
    if (std::getenv(kJobVariable)) GTEST_SKIP();
    const fs::path root = fs::temp_directory_path() / ("vandrel-fault-jobs-" + std::to_string(::getpid()));
    fs::create_directories(root);
    struct Child {
        Job job;
        pid_t pid = -1;
        fs::path output;
    };
    const std::vector<Job> jobs = AllJobs();
    // The hang jobs mostly wait; a dozen of them and a few busy ones at a time.
    constexpr size_t kAtOnce = 16;
    std::vector<Child> running;
    size_t next = 0;
    int failed = 0;
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    auto start = [&](const Job& job) {
        Child c{job, -1, root / ("job" + std::to_string(job.path) + (job.hangs ? "h" : "o") + ".log")};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        env.push_back(std::string(kJobVariable) + "=" + std::to_string(job.path) + (job.hangs ? "h" : "o"));
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=StartupFaultRows.DISABLED_Job";
        std::string disabled = "--gtest_also_run_disabled_tests";
        std::vector<char*> argv = {exe.data(), filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, c.output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        const int rc = posix_spawn(&c.pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            ADD_FAILURE() << "cannot start the job " << JobName(job);
            return;
        }
        running.push_back(std::move(c));
    };
    const auto began = std::chrono::steady_clock::now();
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && running.size() < kAtOnce) start(jobs[next++]);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (auto it = running.begin(); it != running.end();) {
            int status = 0;
            if (::waitpid(it->pid, &status, WNOHANG) != it->pid) {
                ++it;
                continue;
            }
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                ++failed;
                std::ifstream in(it->output);
                std::stringstream text;
                text << in.rdbuf();
                ADD_FAILURE() << JobName(it->job) << " failed:\n" << text.str();
            }
            it = running.erase(it);
        }
    }
    std::cout
        << "fault table: " << jobs.size() << " jobs, " << failed << " failed, "
        << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count()
        << " s\n";
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
