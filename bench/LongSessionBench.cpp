// A long session at the layout size 1080 x 1920, through the game's own screens against a devserver
// of its own: a fresh device makes its character and plays the first quest, then plays the first area's
// second quest again and again from the idle Home (world map, area marker, quest list, supporter,
// the quest to its goal's battle, the result screens, back to Home). Counters, each at the idle
// Home: resident memory (VmRSS) and heap in use (mallinfo2) at the start (the title's first frame),
// after the first quest and at the end, and what the font's caches and the renderer's uploads hold.
// BM_LongSession/60 is the long figure; /3 is a quick look at the same road. VANDREL_FONT_CACHE_MIB
// weighs another budget for the font's lines; VANDREL_LONG_SESSION_DUMP=1 lists the objects under
// each scene root after every quest, to find what piles up.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Font.h"
#include "net/WebAct.h"
#include "play/RoadPlay.h"
#include "support/OffscreenPresentation.h"

namespace {

size_t CountTree(engine::GameObject* go) {
    size_t n = 1 + go->GetComponents<engine::Component>().size();
    for (int i = 0; i < go->transform()->childCount(); ++i)
        n += CountTree(go->transform()->GetChild(i)->gameObject());
    return n;
}

// Diagnostic: objects under each root of the loaded scenes.
void DumpRoots(engine::Application& app, int quest) {
    if (!std::getenv("VANDREL_LONG_SESSION_DUMP")) return;
    for (engine::Scene* scene : {&app.Scenes().GetActiveScene(), &app.Scenes().GetDontDestroyScene()})
        for (const auto& root : scene->GetRootGameObjects())
            std::fprintf(stderr, "ROOTS %d %s %zu\n", quest, root->GetName().c_str(), CountTree(root.get()));
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

double MiB(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

struct Figures {
    double residentMiB = 0;
    double heapMiB = 0;      // in use
    double heapFreeMiB = 0;  // freed but kept by the allocator
    double objects = 0;      // live engine objects
};

Figures Measure() {
    const struct mallinfo2 m = mallinfo2();
    return {static_cast<double>(ResidentKiB()) / 1024.0, MiB(static_cast<double>(m.uordblks + m.hblkhd)),
            MiB(static_cast<double>(m.fordblks)), static_cast<double>(engine::ObjectRegistry::LiveCount())};
}

// The first area's second quest, played again and again: its plate stays in view in the area's
// list (the quest it opens above it, the first quest below).
constexpr int kReplayedQuest = quest_road_test::kNextQuest;

// The road's fixture as a plain object: the steps report their failures through the test
// framework's assertions, and the session asks after each step whether one failed.
class LongSession : public RoadPlay {
public:
    void TestBody() override {}

    void SetUp() override {
        NetTest::SetUp();
        engine::Input::Reset();
        presentation = OpenOffscreenPresentation(*app, 1080, 1920);
    }
    void TearDown() override { RoadPlay::TearDown(); }

    static void StartServer() { SetUpTestSuite(); }
    static void StopServer() { TearDownTestSuite(); }

    static bool Failed() { return ::testing::Test::HasFatalFailure(); }

    void Steps(int n) { Frames(n); }
    engine::Application& App() { return *app; }

    bool Opened() const { return presentation != nullptr; }

    bool TitleShown() { return WaitStep(TitleMainController::eStep::Default); }

    // Character making, the first quest and its result, to the idle Home.
    bool FirstQuest() {
        MakeCharacter();
        if (Failed()) return false;
        return PlayQuest();
    }

    // The next quest of the first area chosen on the road from Home, played to Home again.
    bool NextQuest(int questID) {
        RefillBP();
        DepartFromHome(questID);
        if (Failed()) return false;
        return PlayQuest();
    }

private:
    bool PlayQuest() {
        PlayToGoal();
        if (Failed()) return false;
        // A party of a few quests meets guards above its level: worn down and disarmed, so the
        // road is what is measured, not the battles.
        WearDownTheEnemies();
        BattleMain* battle = BattleMgr::GetBattleMain();
        for (int i = BattleRules::kSideNum; i < BattleRules::kUnitNum; ++i)
            for (BattleMonsterInfoList* table :
                 {&battle->Rules().m_MonsterInfoBuf, &battle->Rules().m_CalcMonsterInfoBuf})
                if (BattleMonsterInfo* u = (*table)[i]) u->m_CurrentStatus.m_Atk = u->m_BaseStatus.m_Atk = 0;
        WinGoalBattle();
        if (Failed()) return false;
        FinishResult();
        if (Failed()) return false;
        PassToIdleHub();
        return !Failed();
    }

    // Sixty quests cost more than a new player's stamina: it is filled on the server through its
    // test path and in the device's record alike.
    void RefillBP() {
        const std::shared_ptr<PlayerInfo> player = Player();
        if (!player || player->bp >= 20) return;
        bool done = false;
        WebAct* web = WebAct::Create();
        web->SetURL("Test/SetPlayerBP.php");
        web->AddField("BP", std::to_string(player->maxBP));
        web->StartAccess([&] { done = true; });
        if (RunUntil([&] { return done; })) player->bp = player->maxBP;
    }
};

// Its own data, cache and config folders, so the session never touches the user's files.
std::filesystem::path PrivateFolders() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vandrel-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return root;
}

void BM_LongSession(benchmark::State& state) {
    const std::filesystem::path folders = PrivateFolders();
    if (const char* mib = std::getenv("VANDREL_FONT_CACHE_MIB"))
        engine::Font::SetCacheCapacity(static_cast<size_t>(std::atof(mib) * 1048576.0));
    const int quests = static_cast<int>(state.range(0));
    state.SetLabel("1080x1920, " + std::to_string(quests) + " quests");
    for (auto _ : state) {
        LongSession::StartServer();
        {
            LongSession session;
            session.SetUp();
            if (!session.Opened() || !session.TitleShown()) {
                state.SkipWithError("the title never showed");
                break;
            }
            const Figures start = Measure();
            if (!session.FirstQuest()) {
                state.SkipWithError("the first quest did not end at Home");
                break;
            }
            const Figures first = Measure();
            int played = 1;
            for (; played < quests; ++played) {
                if (!session.NextQuest(kReplayedQuest)) break;
                DumpRoots(session.App(), played + 1);
                if ((played + 1) % 10 == 0) {
                    const Figures now = Measure();
                    std::fprintf(stderr,
                                 "after %d quests: resident %.1f MiB, heap %.1f MiB (%.1f free), %.0f "
                                 "objects, lines %.1f MiB\n",
                                 played + 1, now.residentMiB, now.heapMiB, now.heapFreeMiB, now.objects,
                                 MiB(static_cast<double>(engine::Font::CachedLineBytes())));
                }
            }
            const Figures end = Measure();
            state.counters["fontLines"] = static_cast<double>(engine::Font::CachedLines());
            state.counters["fontLineMiB"] = MiB(static_cast<double>(engine::Font::CachedLineBytes()));
            // The idle Home's own lines stay drawn from the cache.
            const uint64_t missesBefore = engine::Font::CacheMisses();
            session.Steps(30);
            state.counters["idleLineMisses"] =
                static_cast<double>(engine::Font::CacheMisses() - missesBefore);
            state.counters["lineMisses"] = static_cast<double>(engine::Font::CacheMisses());
            // What one frame of the idle Home draws of lines.
            engine::Font::ClearCache();
            session.Steps(1);
            state.counters["homeFrameLineMiB"] = MiB(static_cast<double>(engine::Font::CachedLineBytes()));
            if (played < quests) state.SkipWithError("a quest did not end at Home");
            state.counters["quests"] = played;
            state.counters["rssStartMiB"] = start.residentMiB;
            state.counters["rssFirstMiB"] = first.residentMiB;
            state.counters["rssEndMiB"] = end.residentMiB;
            state.counters["rssGrowth"] = end.residentMiB / first.residentMiB;
            state.counters["heapStartMiB"] = start.heapMiB;
            state.counters["heapFirstMiB"] = first.heapMiB;
            state.counters["heapEndMiB"] = end.heapMiB;
            state.counters["heapFreeEndMiB"] = end.heapFreeMiB;
            state.counters["objectsFirst"] = first.objects;
            state.counters["objectsEnd"] = end.objects;
            state.counters["fontAdvances"] = static_cast<double>(engine::Font::CachedAdvances());
            state.counters["uploads"] = static_cast<double>(
                engine::Graphics::Current() ? engine::Graphics::Current()->UploadCount() : 0);
            state.counters["soundsLogged"] = static_cast<double>(
                engine::AudioSystem::Current() ? engine::AudioSystem::Current()->Log().size() : 0);
            session.TearDown();
        }
        LongSession::StopServer();
    }
    std::error_code ec;
    std::filesystem::remove_all(folders, ec);
}
BENCHMARK(BM_LongSession)->Arg(3)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
