/*
 * Exercises a pool component that hands out objects for a given original, keeps them under its own
 * object and takes them back by switching them off. The fixture builds a new pool and original for
 * each test. The tests pass objects through get and release and judge reuse by pointer identity
 * and by the pool's count.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "net/ObjectPool.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class ObjectPoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = GameObject::Create("pool")->AddComponent<ObjectPool>();
        pool->Init(4);
        original = GameObject::Create("Damage");
    }
    ObjectPool* pool = nullptr;
    GameObject* original = nullptr;
};

TEST_F(ObjectPoolTest, ReleasedObjectIsHandedOutAgainAtTheNewPlace) {
    GameObject* first = pool->GetObject(*original, {1, 2, 3}, Quaternion::identity);
    EXPECT_EQ(first->GetParent(), pool->gameObject());
    EXPECT_EQ(first->transform()->position(), (Vector3{1, 2, 3}));
    pool->ReleaseObject(first);
    EXPECT_FALSE(first->activeSelf());

    GameObject* again = pool->GetObject(*original, {4, 5, 6}, Quaternion::identity);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform()->position(), (Vector3{4, 5, 6}));
    // Reuse keeps the count at 1; a second object would have raised it to 2.
    EXPECT_EQ(pool->Count(), 1u);
}

TEST_F(ObjectPoolTest, ObjectsInUseAreNotSharedAndReleaseAllFreesThem) {
    GameObject* a = pool->GetObject(*original, {}, Quaternion::identity);
    GameObject* b = pool->GetObject(*original, {}, Quaternion::identity);
    EXPECT_NE(a, b);
    pool->ReleaseObject(original);  // not the pool's: nothing happens
    EXPECT_TRUE(original->activeSelf());
    pool->ReleaseObjectAll();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // An object destroyed from outside leaves the pool.
    engine::Object::Destroy(a);
    // The frame runs before the next request so that a has left the pool by then; b is handed out
    // and the count is 1.
    Frames(1);
    EXPECT_EQ(pool->GetObject(*original, {}, Quaternion::identity), b);
    EXPECT_EQ(pool->Count(), 1u);
}

}  // namespace
