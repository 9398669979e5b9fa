#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class TransformTest : public EngineTest {};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    GameObject* root = GameObject::Create("root");
    root->transform()->SetLocalPosition({10, 0, 0});
    root->transform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child", root->transform());
    child->transform()->SetLocalPosition({0, 0, 1});

    // Yaw of 90 degrees turns +Z into +X; the parent's scale doubles the offset.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(child->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 1, 1});

    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 1});
    ExpectNear(b->transform()->localPosition(), {-4, 1, 1});

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 1, 1});
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->position(), {6, 1, 1});

    // Back to the scene's roots.
    c->transform()->SetParent(nullptr);
    EXPECT_EQ(c->GetParent(), nullptr);
    ExpectNear(c->transform()->position(), {6, 1, 1});
}

TEST_F(TransformTest, CannotBecomeItsOwnAncestor) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(b->GetParent(), a);
}

TEST_F(TransformTest, FindFollowsChildNamesAndSiblingOrderCanChange) {
    GameObject* win = GameObject::Create("win");
    GameObject* dummy = GameObject::Create("dummy", win->transform());
    GameObject* ok = GameObject::Create("btn_ok", dummy->transform());
    GameObject* cancel = GameObject::Create("btn_cancel", dummy->transform());
    cancel->SetActive(false);

    EXPECT_EQ(win->transform()->Find("dummy/btn_ok"), ok->transform());
    EXPECT_EQ(win->transform()->Find("dummy/btn_cancel"), cancel->transform());  // inactive too
    EXPECT_EQ(win->transform()->Find("dummy/missing"), nullptr);
    EXPECT_EQ(win->transform()->Find("btn_ok"), nullptr);  // a path, not a deep search

    cancel->transform()->SetAsFirstSibling();
    EXPECT_EQ(dummy->transform()->GetChild(0), cancel->transform());
    EXPECT_EQ(ok->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(dummy->transform()->GetChild(2), nullptr);
}

}  // namespace
