/*
 * Checks the scene-bound singleton through a bare component defined here and through DataManager:
 * a lookup creates the object on demand, the first component stays the instance, and a later
 * duplicate goes together with its object. Destruction takes effect when a frame runs, so the
 * tests that destroy something call Frames before they look at the result.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "frame/DataManager.h"
#include "frame/SceneService.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class Jukebox : public SceneService<Jukebox> {
    ENGINE_COMPONENT_NOCOPY(Jukebox)
};

class SceneServiceTest : public EngineTest {};

TEST_F(SceneServiceTest, InstanceCreatesOneObjectNamedAfterTheType) {
    Jukebox* a = Jukebox::Instance();
    Jukebox* b = Jukebox::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->GetName(), "Jukebox");
    EXPECT_EQ(engine::FindObjectsOfType<Jukebox>().size(), 1u);
}

TEST_F(SceneServiceTest, SecondComponentDestroysItsWholeObject) {
    GameObject* first = GameObject::Create("first");
    Jukebox* kept = first->AddComponent<Jukebox>();
    GameObject* second = GameObject::Create("second");
    GameObject::Create("child", second->transform());
    second->AddComponent<Jukebox>();
    // Taken while the object still exists. It tests false once the object is gone, where the raw
    // pointer would dangle.
    engine::Ref<GameObject> secondRef(second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Jukebox::Instance(), kept);
}

TEST_F(SceneServiceTest, DestroyedInstanceIsReplacedOnTheNextCall) {
    Jukebox* a = Jukebox::Instance();
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    Jukebox* b = Jukebox::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<Jukebox>().size(), 1u);
}

TEST_F(SceneServiceTest, DuplicateDataManagerDiesEvenThoughItAskedToSurvive) {
    app->Scenes().Register("Other", nullptr);
    GameObject::Create("dm")->AddComponent<DataManager>();
    engine::Ref<DataManager> first(DataManager::Instance());
    GameObject::Create("dm2")->AddComponent<DataManager>();
    Frames(1);
    // The scene change tells the two apart: the first must live through it, and the count of one
    // below shows that the duplicate did not come along.
    app->Scenes().LoadScene("Other");
    Frames(1);
    EXPECT_TRUE(first);
    EXPECT_EQ(engine::FindObjectsOfType<DataManager>().size(), 1u);
}

}  // namespace
