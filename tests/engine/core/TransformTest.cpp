/*
 * Tests how placements combine down a chain of parents, how reparenting and sibling order behave,
 * and how child paths are resolved. The first tests compare hand-worked positions through
 * ExpectNear. The last one checks stored world matrices: it builds a fresh chain per case, reads
 * the leaf's matrix, changes one thing, and compares the next read bit by bit with a matrix
 * recomputed from the local values.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class TransformTest : public EngineTest {};

// Compares each axis with a tolerance of 1e-4, which absorbs the rounding that rotations bring in.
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
    // Worked through: (0, 0, 1) scaled by 2 is (0, 0, 2), turned by the yaw it is (2, 0, 0), and
    // the root's position brings it to (12, 0, 0).
    child->transform()->SetLocalPosition({0, 0, 1});

    // Yaw of 90 degrees turns +Z into +X; the parent's scale doubles the offset.
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    // The point is the child's own world position, so in the child's space it is the origin.
    ExpectNear(child->transform()->InverseTransformPoint({12, 0, 0}), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 1, 1});

    // Passing true keeps the world placement, so the local position is recomputed: 1 - 5 = -4 on
    // x.
    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 1, 1});
    ExpectNear(b->transform()->localPosition(), {-4, 1, 1});

    GameObject* c = GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 1, 1});
    // Passing false keeps the local numbers, so the object moves in the world: 5 + 1 = 6 on x.
    c->transform()->SetParent(a->transform(), false);
    ExpectNear(c->transform()->position(), {6, 1, 1});

    // Back to the scene's roots.
    c->transform()->SetParent(nullptr);
    // With the second argument left out the world placement is kept: c stays at (6, 1, 1) and does
    // not jump to its old local (1, 1, 1).
    EXPECT_EQ(c->GetParent(), nullptr);
    ExpectNear(c->transform()->position(), {6, 1, 1});
}

TEST_F(TransformTest, CannotBecomeItsOwnAncestor) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // As b is already a's child, this would close a loop, and a walk up the parents would never
    // end. The call is ignored and both links stay as they were.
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

    // Each part of the path names a direct child of the one before it.
    EXPECT_EQ(win->transform()->Find("dummy/btn_ok"), ok->transform());
    EXPECT_EQ(win->transform()->Find("dummy/btn_cancel"), cancel->transform());  // inactive too
    EXPECT_EQ(win->transform()->Find("dummy/missing"), nullptr);
    EXPECT_EQ(win->transform()->Find("btn_ok"), nullptr);  // a path, not a deep search

    // Moves the second child to index 0, which pushes btn_ok from 0 to 1.
    cancel->transform()->SetAsFirstSibling();
    EXPECT_EQ(dummy->transform()->GetChild(0), cancel->transform());
    EXPECT_EQ(ok->transform()->GetSiblingIndex(), 1);
    // Only two children exist, so index 2 is past the end and gives null.
    EXPECT_EQ(dummy->transform()->GetChild(2), nullptr);
}

// World matrices are kept between reads; each case changes one thing above or at the leaf after a
// read, and the leaf's matrix must be the one made afresh down the chain, and a new one.
TEST_F(TransformTest, WorldMatricesFollowEveryChangeAboveThem) {
    // The objects of one case. Each case starts with a new set, so a change made by one does not
    // affect the next.
    struct Chain {
        GameObject* root;
        GameObject* mid;   // a rect, like the layout's
        GameObject* leaf;  // anchored at its parent's corner, so the parent's size places it
        GameObject* other;
        // The transform whose matrix is compared. It is the leaf's unless a case points it
        // elsewhere.
        engine::Transform* watched;
    };
    // Some cases call setters and others write rect members with +=, so a stored matrix has to
    // notice changes made either way.
    const std::vector<std::pair<const char*, std::function<void(Chain&)>>> cases = {
        {"the root moves",
         [](Chain& c) {
             c.root->transform()->SetLocalPosition({1, 2, 3});
         }},
        {"the root turns",
         [](Chain& c) {
             c.root->transform()->SetLocalEulerAngles({0, 30, 0});
         }},
        {"the middle is scaled",
         [](Chain& c) {
             c.mid->transform()->SetLocalScale({2, 1, 1});
         }},
        {"the middle's anchored position",
         [](Chain& c) { engine::RectTransform::Of(c.mid->transform())->anchoredPosition.y += 5; }},
        {"the middle's size",
         [](Chain& c) { engine::RectTransform::Of(c.mid->transform())->sizeDelta.x += 8; }},
        {"the leaf turns",
         [](Chain& c) { c.leaf->transform()->SetLocalRotation(Quaternion::Euler(10, 0, 0)); }},
        {"the leaf moves under another parent",
         [](Chain& c) { c.leaf->transform()->SetParent(c.other->transform(), false); }},
        {"the middle becomes a root", [](Chain& c) { c.mid->transform()->SetParent(nullptr, false); }},
        {"a copy's parent moves",
         [](Chain& c) {
             // The copy is placed under "other", so it goes away with that object at the end of
             // the case. Its leaf is read once before the move, so that a matrix is already stored
             // when the parent changes.
             GameObject* copy = GameObject::Instantiate(*c.mid, c.other->transform());
             c.watched = copy->transform()->GetChild(0);
             (void)c.watched->localToWorldMatrix();
             c.other->transform()->SetLocalPosition({0, -4, 0});
         }},
    };
    // Made afresh: local matrices multiplied down from the root.
    auto afresh = [](const engine::Transform* t) {
        std::vector<const engine::Transform*> chain;
        // Each parent is inserted at the front, so the list runs from the root down to the
        // transform itself.
        for (; t; t = t->parent()) chain.insert(chain.begin(), t);
        engine::Matrix4x4 m;
        for (size_t i = 0; i < chain.size(); ++i) {
            const auto* at = chain[i];
            const auto local =
                engine::Matrix4x4::TRS(at->localPosition(), at->localRotation(), at->localScale());
            // The root's matrix is taken as it is. An extra multiplication by identity could turn
            // -0 into 0, which the bitwise comparison would report.
            m = i == 0 ? local : m * local;
        }
        return m;
    };
    auto same = [](const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
        // Stricter than comparing with a tolerance: the stored matrix has to come from the same
        // arithmetic in the same order.
        return std::memcmp(a.m, b.m, sizeof a.m) == 0;
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        Chain c{};
        c.root = GameObject::Create("root");
        c.root->transform()->SetLocalPosition({0.5f, 0, 0});
        c.mid = GameObject::Create("mid", c.root->transform());
        c.mid->AddComponent<engine::RectTransform>()->sizeDelta = {20, 10};
        c.leaf = GameObject::Create("leaf", c.mid->transform());
        auto* leaf = c.leaf->AddComponent<engine::RectTransform>();
        // Both anchors sit at the parent's (1, 1) corner. Widening the middle from 20 to 28 thus
        // moves the leaf although none of its own members change.
        leaf->anchorMin = leaf->anchorMax = {1, 1};
        leaf->anchoredPosition = {1, 1};
        c.other = GameObject::Create("other");
        c.other->transform()->SetLocalPosition({0, 0, 7});
        c.watched = c.leaf->transform();

        const engine::Matrix4x4 before = c.watched->localToWorldMatrix();
        EXPECT_TRUE(same(before, afresh(c.watched)));
        change(c);
        const engine::Matrix4x4 after = c.watched->localToWorldMatrix();
        EXPECT_TRUE(same(after, afresh(c.watched)));
        // Proves that the case had an effect; without this check a change that did nothing would
        // pass.
        EXPECT_FALSE(same(after, before));
        EXPECT_TRUE(same(c.watched->localToWorldMatrix(), after));  // read again, unchanged
        engine::Object::Destroy(c.root);
        engine::Object::Destroy(c.other);
        // Runs a frame so that the pending destruction is carried out before the next case builds
        // its chain.
        app->Step();
    }
}

}  // namespace
