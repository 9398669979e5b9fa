#include <gtest/gtest.h>

#include "backup/LocalBackup.h"
#include "data/PlayerDataStoreAccessor.h"
#include "home/HomeMapViewController.h"
#include "home/HomeTestSupport.h"
#include "quest/runtime/AreaDataManager.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/runtime/QuestMasterInfo.h"

namespace {

class HomeMapTest : public HomeSceneTest {
protected:
    void TearDown() override {
        QuestDataManager::Instance()->SetQuestMasterInfoList(nullptr);
        AreaDataManager::Instance()->SetAreaQuestMasterInfoList(nullptr);
        HomeSceneTest::TearDown();
    }
    // Quests in world 1: area 2 holds one never played, area 3 one played but not cleared.
    static void AddQuests() {
        auto quests = std::make_shared<std::vector<std::shared_ptr<QuestMasterInfo>>>();
        auto links = std::make_shared<std::vector<std::shared_ptr<AreaQuestMasterInfo>>>();
        for (auto [questID, areaID] : {std::pair{5001, 2}, std::pair{5002, 3}}) {
            auto q = std::make_shared<QuestMasterInfo>();
            q->questID = questID;
            q->questType = eQuestType::Normal;
            quests->push_back(q);
            auto link = std::make_shared<AreaQuestMasterInfo>();
            link->worldID = 1;
            link->areaID = areaID;
            link->questID = questID;
            links->push_back(link);
        }
        QuestDataManager::Instance()->SetQuestMasterInfoList(quests);
        AreaDataManager::Instance()->SetAreaQuestMasterInfoList(links);
    }
    HomeMapViewController* Map() { return Home()->mapViewController.Get(); }
    static bool Active(HomeMapView::AreaView* v) { return v && v->root && v->root->activeSelf(); }
    engine::GameObject* Sign(int n) {
        engine::Transform* t =
            Map()->MapView()->transform()->Find("scroll/image/0" + std::to_string(n) + "/new_arrivals");
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace

TEST_F(HomeMapTest, TheMapOfThePlayersWorldShowsOnlyAreasWithVisibleQuests) {
    AddQuests();
    PlayerDataManager::Instance()->GetPlayerInfo()->GetQuestInfo(5002)->playCount = 1;
    EnterHome();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
    HomeMapView* view = Map()->MapView();
    ASSERT_EQ(view->areaViewList.size(), 4u);
    EXPECT_EQ(view->areaViewList[0].nameText->text, "はじまりの草原");
    EXPECT_FALSE(Active(Map()->GetAreaView(1)));
    EXPECT_TRUE(Active(Map()->GetAreaView(2)));
    EXPECT_TRUE(Active(Map()->GetAreaView(3)));
    EXPECT_FALSE(Map()->GetAreaView(99));
    // Area 2 is new (nothing played there) and its effect is played once; area 3 is not new.
    EXPECT_TRUE(Map()->GetAreaView(2)->newIconRoot->activeSelf());
    EXPECT_TRUE(Map()->GetAreaView(2)->newIconEffect->activeSelf());
    EXPECT_FALSE(Map()->GetAreaView(3)->newIconRoot->activeSelf());
    EXPECT_TRUE(PlayerDataStoreAccessor::IsAreaOpenEffectPlayed(1, 2, eQuestDifficulty::Normal));
    // Quests still to clear, per area.
    ASSERT_TRUE(Sign(2) && Sign(3) && Sign(1));
    EXPECT_TRUE(Sign(2)->activeSelf());
    EXPECT_EQ(Sign(2)->transform()->Find("Text_no")->gameObject()->GetComponent<engine::Text>()->text, "1");
    EXPECT_FALSE(Sign(1)->activeSelf());
    Map()->SetIsNewArea(2, false);
    EXPECT_FALSE(Map()->GetAreaView(2)->newIconRoot->activeSelf());
    EXPECT_FALSE(Map()->GetAreaView(2)->newIconEffect->activeSelf());
    EXPECT_EQ(LocalBackup::HomeFile.WorldID, 1);
}

TEST_F(HomeMapTest, ASelectedAreaAnswersAtOnceAnotherAfterTheAvatarsRun) {
    EnterHome();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->IsInitialized(); }));
    std::vector<int> chosen;
    Map()->areaSelectDelegate = [&](const AreaMasterInfo& a) { chosen.push_back(a.areaID); };
    const int current = Map()->AreaID();
    auto areas = AreaDataManager::Instance()->GetAreaMasterInfoList(1);
    Map()->OnAreaSelect(*areas[static_cast<size_t>(current - 1)]);
    EXPECT_EQ(chosen, std::vector<int>{current});

    const AreaMasterInfo& other = *areas[current == 4 ? 0 : 3];
    Map()->OnAreaSelect(other);
    EXPECT_EQ(LocalBackup::HomeFile.AreaID, other.areaID);  // kept at once
    EXPECT_EQ(chosen.size(), 1u);
    EXPECT_FALSE(Map()->GetAreaView(other.areaID)->selectButton->interactable);
    Frames(17);  // 0.57 s
    EXPECT_EQ(chosen.size(), 1u);
    Frames(2);
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], other.areaID);
    EXPECT_TRUE(Map()->GetAreaView(other.areaID)->selectButton->interactable);
}

// Picking an area in the idle hub opens the quest menu (not in the game yet: its message).
TEST_F(HomeMapTest, AnAreaPickedInTheIdleHubLeadsToTheQuestMenu) {
    EnterHome();
    ASSERT_TRUE(RunUntilState<&HomeMainController::LoginBonusState>());
    auto areas = AreaDataManager::Instance()->GetAreaMasterInfoList(1);
    Home()->OnMapViewAreaSelect(*areas[2]);  // not idle: nothing
    EXPECT_NE(PlayerDataManager::Instance()->GetPlayerInfo()->areaID, 3);
    while (Home()->InformationQueueCount()) Home()->GetNextInformationState();
    Home()->SetStateFunc(Home()->State<&HomeMainController::DefaultState>());
    ASSERT_TRUE(RunUntilState<&HomeMainController::DefaultState>());
    Home()->OnMapViewAreaSelect(*areas[2]);
    EXPECT_EQ(PlayerDataManager::Instance()->GetPlayerInfo()->areaID, 3);
    ASSERT_TRUE(RunUntilState<&HomeMainController::FeatureNotYetAvailableState>());
    EXPECT_EQ(Home()->PendingUnavailableFeature(), eHomeFeature::Quest);
}
