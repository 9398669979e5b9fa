/*
 * Tests the registry that makes services on first use and ends them together: creation, nesting,
 * threads, release, replacement, and switching between registries. The calls go to whichever
 * registry is current, and that one is shared by the tests in this process, so most of them reset
 * it before and after. Small probe types, listed through RegisterProbes, count their construction
 * or report their destruction. The later tests run the engine fixture by hand to show that a reset
 * carries no state over, while entries in the device's store do stay.
 */
#include "frame/ServiceRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/GameObject.h"
#include "frame/DataStoreManager.h"
#include "frame/GlobalMgr.h"
#include "home/HomeMainController.h"
#include "home/HomeTransactionManager.h"
#include "net/NetworkMgr.h"
#include "net/NetworkSettings.h"
#include "rules/RulesServices.h"
#include "support/EngineTest.h"
#include "support/MakeList.h"
#include "ui/SoundDataManager.h"

namespace {

// Making one service may make others first, so the order of making can differ from the listed
// order. Sorting both sides compares them as sets that still count duplicates.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Two services of the test's own, the outer one made with the inner one; they report their end.
std::vector<std::string> s_Ended;
struct InnerProbe {
    ~InnerProbe() { s_Ended.push_back("inner"); }
};
struct OuterProbe {
    // The inner probe is finished while the outer one is still under construction, so the registry
    // has to accept a Get from inside another Get. It also makes the inner one the older of the
    // two.
    OuterProbe() { ServiceRegistry::Get<InnerProbe>(); }
    ~OuterProbe() { s_Ended.push_back("outer"); }
};

// The devserver runs the game's rules on several threads: a first use from each at once makes one
// object.
std::atomic<int> s_SlowMade{0};
struct SlowProbe {
    SlowProbe() {
        ++s_SlowMade;
        // Holds the constructor open after the count, so that the other threads ask while the
        // object is half made. Without the pause the first thread could finish before the rest
        // arrive, and the race would go untested.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};

// A service a test replaces by a stand-in of its own.
struct ClockProbe {
    virtual ~ClockProbe() = default;
    virtual int Now() const { return 1; }
};
// Writes through m_Ended when destroyed, so the flag must outlive the object. The test keeps it in
// a local and resets the registry before that local goes out of scope.
struct FixedClock : ClockProbe {
    explicit FixedClock(bool* ended) : m_Ended(ended) {}
    ~FixedClock() override { *m_Ended = true; }
    int Now() const override { return 42; }
    bool* m_Ended;
};
// Left out of RegisterProbes on purpose: it serves as the type that no table lists.
struct UnlistedProbe {};

void RegisterProbes(ServiceRegistry& r) {
    r.Own<InnerProbe>("InnerProbe");
    r.Own<OuterProbe>("OuterProbe");
    r.Own<SlowProbe>("SlowProbe");
    r.Own<ClockProbe>("ClockProbe");
}

TEST(ServiceRegistryTest, EveryServiceIsMadeOnFirstUseAndOneCallEndsThemAll) {
    // The current registry may still hold services from an earlier test, and the check for an
    // empty list needs a fresh start.
    ServiceRegistry::ResetAllForTesting();
    EXPECT_TRUE(ServiceRegistry::MadeNames().empty());

    const std::vector<std::string> listed = ServiceRegistry::ListedNames();
    ASSERT_FALSE(listed.empty());
    for (const std::string& name : listed) ASSERT_TRUE(ServiceRegistry::MakeByNameForTesting(name)) << name;
    EXPECT_FALSE(ServiceRegistry::MakeByNameForTesting("NoSuchManager"));
    // Each is made once, however often it is asked for.
    EXPECT_EQ(ServiceRegistry::Get<ItemDataManager>().GetItemMasterInfoList(), nullptr);
    EXPECT_EQ(ItemDataManager::Instance(), &ServiceRegistry::Get<ItemDataManager>());
    EXPECT_EQ(DataStoreManager::Instance(), DataStoreManager::Instance());
    EXPECT_EQ(Sorted(ServiceRegistry::MadeNames()), Sorted(listed));

    ServiceRegistry::Current()->AddTable(&RegisterProbes);
    // The list is global and keeps what earlier resets appended, so it is emptied before the order
    // of destruction is recorded.
    s_Ended.clear();
    ServiceRegistry::Get<OuterProbe>();
    // Find does not make anything, so a result here proves that the constructor of OuterProbe made
    // the inner probe.
    ASSERT_NE(ServiceRegistry::Find<InnerProbe>(), nullptr);
    ServiceRegistry::ResetAllForTesting();
    EXPECT_TRUE(ServiceRegistry::MadeNames().empty());
    EXPECT_EQ(ServiceRegistry::Find<ItemDataManager>(), nullptr);
    EXPECT_EQ(ServiceRegistry::Find<InnerProbe>(), nullptr);
    // Newest first: a service outlives the ones made with it.
    EXPECT_EQ(s_Ended, (std::vector<std::string>{"outer", "inner"}));
}

TEST(ServiceRegistryTest, AFirstUseFromSeveralThreadsAtOnceMakesOneObject) {
    ServiceRegistry::Current()->AddTable(&RegisterProbes);
    ServiceRegistry::ResetAllForTesting();
    s_SlowMade = 0;
    // Sized before the threads start and never grown, so each thread writes its own slot without a
    // lock. The slots are read after the joins, which make those writes visible here.
    std::vector<SlowProbe*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &ServiceRegistry::Get<SlowProbe>(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(s_SlowMade, 1);
    for (SlowProbe* p : seen) EXPECT_EQ(p, ServiceRegistry::Find<SlowProbe>());
    ServiceRegistry::ResetAllForTesting();
}

TEST(ServiceRegistryTest, ReleasingOneServiceLeavesTheOthers) {
    ServiceRegistry::ResetAllForTesting();
    ItemDataManager::Instance();
    PlayerDataManager* players = PlayerDataManager::Instance();
    // The record marks the object: finding it again after the release shows that the player
    // service kept its state and was not made anew.
    players->SetPlayerInfo(std::make_shared<PlayerInfo>());
    ServiceRegistry::Release<ItemDataManager>();
    EXPECT_EQ(ServiceRegistry::Find<ItemDataManager>(), nullptr);
    EXPECT_EQ(PlayerDataManager::Instance(), players);
    EXPECT_NE(players->GetPlayerInfo(), nullptr);
    // A released service is not barred; the next use makes it again.
    EXPECT_NE(ItemDataManager::Instance(), nullptr);
    ServiceRegistry::ResetAllForTesting();
}

TEST(ServiceRegistryTest, ATypeNoTableListsIsRefusedNotMade) {
    ServiceRegistry::ResetAllForTesting();
    // A listed service that is not made yet gives null as well, so this alone does not show a
    // refusal. The Provide and Get checks below do.
    EXPECT_EQ(ServiceRegistry::Find<UnlistedProbe>(), nullptr);
    EXPECT_FALSE(ServiceRegistry::Provide<UnlistedProbe>(std::make_unique<UnlistedProbe>()));
    EXPECT_EQ(ServiceRegistry::Find<UnlistedProbe>(), nullptr);
    // The statement runs in a child process, so the abort does not end this one. The pattern also
    // requires the type's name in the message.
    EXPECT_DEATH(ServiceRegistry::Get<UnlistedProbe>(), "refused .*UnlistedProbe.*no table");
}

TEST(ServiceRegistryTest, ATestPutsAStandInInPlaceUntilTheReset) {
    ServiceRegistry::Current()->AddTable(&RegisterProbes);
    ServiceRegistry::ResetAllForTesting();
    // Makes the listed ClockProbe first, so that Provide has to replace an existing object and not
    // just fill an empty place.
    EXPECT_EQ(ServiceRegistry::Get<ClockProbe>().Now(), 1);
    bool ended = false;
    ASSERT_TRUE(ServiceRegistry::Provide<ClockProbe>(std::make_unique<FixedClock>(&ended)));
    EXPECT_EQ(ServiceRegistry::Get<ClockProbe>().Now(), 42);
    // A service that reads it finds the stand-in too.
    EXPECT_NE(dynamic_cast<FixedClock*>(ServiceRegistry::Find<ClockProbe>()), nullptr);
    ServiceRegistry::ResetAllForTesting();
    EXPECT_TRUE(ended);
    // The replacement went with the reset, so the next use makes the listed type again and the
    // answer goes back from 42 to 1.
    EXPECT_EQ(ServiceRegistry::Get<ClockProbe>().Now(), 1);
    ServiceRegistry::ResetAllForTesting();
}

// The devserver's run lists the rules' services alone; its objects are its own.
TEST(ServiceRegistryTest, ARunOfTheRulesAloneOwnsItsOwnObjectsAndNoScreenService) {
    // Kept because Current() is null once the inner registry has ended, and the game's registry
    // could not be found again from there.
    ServiceRegistry* game = ServiceRegistry::Current();
    ASSERT_NE(game, nullptr);
    PlayerDataManager* gamePlayers = PlayerDataManager::Instance();
    const std::vector<std::string> gameListed = ServiceRegistry::ListedNames();
    {
        ServiceRegistry rules;
        rules.AddTable(&RegisterRulesServices);
        // The same table is added a second time on purpose; the count of 1 at the end of the block
        // shows that its names are not listed twice.
        rules.AddTable(&RegisterRulesServices);
        rules.MakeCurrent();
        const std::vector<std::string> listed = ServiceRegistry::ListedNames();
        for (const char* rule : {"PlayerDataManager", "QuestTransactionManager", "SoundDataManager"})
            EXPECT_NE(std::find(listed.begin(), listed.end(), rule), listed.end()) << rule;
        for (const char* screen : {"TipsDataManager", "HomeMenuBadges"}) {
            EXPECT_EQ(std::find(listed.begin(), listed.end(), screen), listed.end()) << screen;
            // Guards the check above: a misspelt or renamed service would be absent from the
            // rules' list too, and that check would pass for the wrong reason.
            EXPECT_NE(std::find(gameListed.begin(), gameListed.end(), screen), gameListed.end()) << screen;
        }
        // Has to come before the call to Instance, which makes the object.
        EXPECT_EQ(ServiceRegistry::Find<PlayerDataManager>(), nullptr);
        EXPECT_NE(PlayerDataManager::Instance(), gamePlayers);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), "PlayerDataManager"), 1);
    }
    // Its end leaves no registry current; the game's own is made current again.
    EXPECT_EQ(ServiceRegistry::Current(), nullptr);
    game->MakeCurrent();
    EXPECT_EQ(PlayerDataManager::Instance(), gamePlayers);
    ServiceRegistry::ResetAllForTesting();
}

// The test fixture's lifecycle, run by hand: one test after another in the same process.
class FixtureRun : public EngineTest {
public:
    // The test base class leaves TestBody pure virtual. An empty body lets the fixture be created
    // as a plain local, and the methods below open its protected steps.
    void TestBody() override {}
    void Begin() { SetUp(); }
    void End() { TearDown(); }
    void Step(int n) { Frames(n); }
};

// Each case reads a value, changes it in one fixture run, and expects a second run to read the
// first value again. Values are turned into strings so that one table can hold pointer checks,
// enum numbers, counts and type names.
TEST(ServiceRegistryTest, StateOfOneTestNeverReachesTheNext) {
    struct Case {
        const char* what;
        std::function<void(FixtureRun&)> change;
        std::function<std::string()> read;
    };
    const Case cases[] = {
        {"master lists",
         [](FixtureRun&) {
             ItemDataManager::Instance()->SetItemMasterInfoList(MakeList<ItemMasterInfo>({{}}));
         },
         [] { return std::to_string(ItemDataManager::Instance()->GetItemMasterInfoList() != nullptr); }},
        {"the player record",
         [](FixtureRun&) { PlayerDataManager::Instance()->SetPlayerInfo(std::make_shared<PlayerInfo>()); },
         [] { return std::to_string(PlayerDataManager::Instance()->GetPlayerInfo() != nullptr); }},
        {"packed sound lists replaced by the sound set",
         [](FixtureRun&) { SoundDataManager::Instance()->SetSoundSEMasterInfoList(nullptr); },
         [] { return std::to_string(SoundDataManager::Instance()->GetSoundSEMasterInfoList() != nullptr); }},
        {"an overridden server type",
         [](FixtureRun&) { NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline); },
         [] { return std::to_string(static_cast<int>(NetworkSettings::ServerType())); }},
        {"a facade's choice of server or offline",
         [](FixtureRun&) {
             engine::GameObject::Create("NetworkMgr")->AddComponent<NetworkMgr>();
             NetworkMgr::SetServerType(NetworkMgr::eServerType::Localhost);
             // The first read has already called Instance, so the choice is dropped here for the
             // next read to make it under the new server type.
             HomeTransactionManager::ResetForTesting();
         },
         [] { return std::string(typeid(*HomeTransactionManager::Instance().GetTransaction()).name()); }},
        {"a scene owner destroyed for good",
         [](FixtureRun& run) {
             engine::Object::Destroy(GlobalMgr::GetInstance()->gameObject());
             // Destroy takes effect when a frame runs; without this step the second read could
             // still find the instance.
             run.Step(1);
         },
         [] { return std::to_string(GlobalMgr::GetInstance() != nullptr); }},
        {"home menu badges", [](FixtureRun&) { HomeMainController::SetMenuBadgeCount_Present(3); },
         [] { return std::to_string(HomeMainController::GetMenuBadgeCount_Total()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string before;
        {
            FixtureRun first;
            first.Begin();
            before = c.read();
            c.change(first);
            // Proves that the change shows in the value read. A change without effect would let
            // the comparison in the next run pass while testing nothing.
            ASSERT_NE(c.read(), before);
            first.End();
        }
        FixtureRun next;
        next.Begin();
        EXPECT_EQ(c.read(), before);
        next.End();
    }
}

// The device's store is not part of a run: its entries stay for the next one.
TEST(ServiceRegistryTest, TheDeviceKeepsItsStoredEntriesAcrossRuns) {
    ServiceRegistry::ResetAllForTesting();
    IDataStorable* store = DataStoreManager::Instance();
    store->SetString("ServiceRegistryTest", "kept");
    // Ends the manager that wrote the entry, so the value read next has come through the store and
    // not from that object's memory.
    ServiceRegistry::ResetAllForTesting();
    EXPECT_EQ(DataStoreManager::Instance()->GetString("ServiceRegistryTest"), "kept");
    // The entry outlives a reset, so the test removes it itself; otherwise it would stay behind
    // for later runs.
    DataStoreManager::Instance()->DeleteKey("ServiceRegistryTest");
    ServiceRegistry::ResetAllForTesting();
}

}  // namespace
