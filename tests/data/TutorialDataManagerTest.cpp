/*
 * Checks how the tutorial masters are looked up and how long their manager lives. The first test
 * goes from a manager without a list to one with a list and asks it by id and by quest. The second
 * loads another scene and then adds a rival component, and expects the first manager and its data
 * to survive both.
 */
#include "data/TutorialDataManager.h"

#include <gtest/gtest.h>

#include "data/ItemTestTables.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class TutorialDataManagerTest : public EngineTest {};

// The last field is derived from the title: "a" gives "movie_a".
TutorialDataMasterInfo Tutorial(int id, int questID, const char* title) {
    return TutorialDataMasterInfo{id, questID, title, std::string("movie_") + title};
}

TEST_F(TutorialDataManagerTest, LookupsAnswerFromTheStoredListInListOrder) {
    TutorialDataManager* manager = TutorialDataManager::Instance();
    EXPECT_EQ(manager->gameObject()->GetName(), "TutorialDataManager");
    // Before a list is stored the answer is null, not an empty list, and the lookups still have to
    // cope with that.
    EXPECT_EQ(manager->GetMasterInfo(), nullptr);
    EXPECT_EQ(manager->GetMasterInfoFromID(1), nullptr);
    EXPECT_TRUE(manager->GetMasterInfoAllFromQuestID(1001).empty());

    // The fourth row repeats id 1, so the lookup below shows that the earlier row wins.
    auto list = MakeList({Tutorial(1, 1001, "a"), Tutorial(2, 1002, "b"), Tutorial(3, 1001, "c"),
                          Tutorial(1, 1003, "duplicate")});
    manager->SetMasterInfoList(list);
    EXPECT_EQ(manager->GetMasterInfo(), list);
    EXPECT_EQ(manager->GetMasterInfoFromID(1), (*list)[0]);
    EXPECT_EQ(manager->GetMasterInfoFromID(9), nullptr);
    auto quest = manager->GetMasterInfoAllFromQuestID(1001);
    ASSERT_EQ(quest.size(), 2u);
    EXPECT_EQ(quest[0]->Title, "a");
    EXPECT_EQ(quest[1]->Title, "c");
    EXPECT_TRUE(manager->GetMasterInfoAllFromQuestID(4242).empty());
}

TEST_F(TutorialDataManagerTest, TheFirstInstanceSurvivesSceneChangesAndALaterOneRemovesItself) {
    TutorialDataManager* first = TutorialDataManager::Instance();
    first->SetMasterInfoList(MakeList({Tutorial(5, 1001, "kept")}));
    EXPECT_EQ(TutorialDataManager::Instance(), first);

    app->Scenes().Register("Other", nullptr);
    app->Scenes().LoadScene("Other");
    Frames(2);
    // Asserted, because the rest of the test relies on this pointer still being the live manager.
    ASSERT_EQ(TutorialDataManager::Instance(), first);

    engine::GameObject* extra = engine::GameObject::Create("LaterScene");
    // The Ref turns false once its object is destroyed, where the raw pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> extraRef = extra;
    extra->AddComponent<TutorialDataManager>();
    // The rival removes itself within this frame.
    Frames(1);
    EXPECT_FALSE(extraRef) << "the second component's object is destroyed";
    EXPECT_EQ(TutorialDataManager::Instance(), first);
    EXPECT_EQ(TutorialDataManager::Instance()->GetMasterInfoFromID(5)->Title, "kept");
}

}  // namespace
