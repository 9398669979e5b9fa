/*
 * Drives one QuestObjectMover by hand and checks footstep sounds, queued steps, transform
 * placement and cost lookups. Steps are queued with AddRoute, Move takes them one at a time, and
 * UpdateTransform then places the object between the previous and current cell. Sounds are caught
 * through a callback that the fixture installs and are grouped by step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "quest/runtime/QuestMoveCostData.h"
#include "quest/runtime/QuestObjectFixture.h"
#include "quest/runtime/QuestObjectMover.h"

namespace {

class QuestObjectMoverTest : public QuestObjectTest {
protected:
    QuestObjectMover* NewMover(int x = 4, int y = 4) {
        auto* go = engine::GameObject::Create("Mover");
        auto* mover = go->AddComponent<QuestObjectMover>();
        mover->Init(30, *QuestMoveCostData::Create(1), x, y);
        // The callback writes to the last list in played, so one must exist whenever the mover can
        // make a sound; hence the member starts with one empty list.
        mover->SetSEPlayer([this](const std::string& key) { played.back().push_back(key); });
        return mover;
    }
    // Walks a route of n steps right; the sounds of each step.
    std::vector<std::vector<std::string>> Walk(QuestObjectMover& mover, int n, eMonsterCategory who,
                                               bool skip = false) {
        played.clear();
        // The steps are queued together before the first Move, so they count as one route. A new
        // list is opened before each Move, which leaves an empty list for a silent step.
        for (int i = 0; i < n; ++i) mover.AddRoute({1, 0});
        for (int i = 0; i < n; ++i) {
            played.emplace_back();
            EXPECT_TRUE(mover.Move(who, skip));
        }
        return played;
    }
    std::vector<std::vector<std::string>> played{{}};
};

using Steps = std::vector<std::vector<std::string>>;
const std::string W1 = "QUEST_MOVE_WALK_1", W2 = "QUEST_MOVE_WALK_2", F1 = "QUEST_MOVE_FLY_1",
                  F2 = "QUEST_MOVE_FLY_2", S1 = "QUEST_MOVE_SNAKE_1";

}  // namespace

// Two routes in a row per kind: the step counter starts over with every route, the wing beat
// carries on.
TEST_F(QuestObjectMoverTest, FootstepsPerKind) {
    struct Case {
        eMonsterCategory who;
        int first, second;
        Steps a, b;
    };
    // A bird sounds on every second step and swaps F1 and F2, also across routes: after a single
    // F1 the next route starts with F2. A dragon sounds twice on a route's first step, and just
    // the second of these swaps, F1 then F2. Walkers begin again at W1.
    const std::vector<Case> cases = {
        {eMonsterCategory::Wolf, 3, 1, {{W1}, {W2}, {W1}}, {{W1}}},
        {eMonsterCategory::DemiHuman, 2, 2, {{W1}, {W2}}, {{W1}, {W2}}},
        {eMonsterCategory::Bird, 4, 1, {{F1}, {}, {F2}, {}}, {{F1}}},
        {eMonsterCategory::Bird, 1, 1, {{F1}}, {{F2}}},
        {eMonsterCategory::Dragon, 2, 1, {{F1, F1}, {F1}}, {{F1, F2}}},
        {eMonsterCategory::Serpent, 3, 1, {{S1}, {}, {S1}}, {{S1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.who));
        QuestObjectMover* mover = NewMover();
        EXPECT_EQ(Walk(*mover, c.first, c.who), c.a);
        EXPECT_EQ(Walk(*mover, c.second, c.who), c.b);
    }
}

// Skipping plays nothing and leaves the counters, so the next route sounds as if none came before.
TEST_F(QuestObjectMoverTest, SkipModeIsSilentAndKeepsTheCounters) {
    QuestObjectMover* mover = NewMover();
    EXPECT_EQ(Walk(*mover, 1, eMonsterCategory::Bird), (Steps{{F1}}));
    EXPECT_EQ(Walk(*mover, 3, eMonsterCategory::Bird, true), (Steps{{}, {}, {}}));
    EXPECT_EQ(Walk(*mover, 1, eMonsterCategory::Bird), (Steps{{F2}}));
}

TEST_F(QuestObjectMoverTest, RoutesPositionsAndDirections) {
    QuestObjectMover* mover = NewMover(4, 4);
    EXPECT_FALSE(mover->Move());  // nothing queued: stands still
    EXPECT_EQ(mover->PrevPosition(), mover->Position());
    EXPECT_EQ(mover->Direction(), (QuestVector2Int{0, -1}));
    for (QuestVector2Int s : {QuestVector2Int{1, 0}, QuestVector2Int{1, 0}, QuestVector2Int{0, 1}})
        mover->AddRoute(s);
    // The target is the position plus the queued steps, 4 + 1 + 1 and 4 + 1; asking for it moves
    // nothing.
    EXPECT_EQ(mover->CalcTargetPos(), (QuestVector2Int{6, 5}));
    EXPECT_TRUE(mover->Move());
    EXPECT_EQ(mover->PrevPosition(), (QuestVector2Int{4, 4}));
    EXPECT_EQ(mover->Position(), (QuestVector2Int{5, 4}));
    // Halfway between previous x 4 and current x 5; the 3.0 below is held at the end of the step.
    mover->UpdateTransform(0.5f);
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, 4.5f);
    mover->UpdateTransform(3.0f);
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, 5.0f);
    // Two steps are still queued here; SetPosition drops them and levels the previous position
    // with the new one.
    mover->SetPosition(1, 2);
    EXPECT_TRUE(mover->IsMoveEnd());
    EXPECT_EQ(mover->PrevPosition(), (QuestVector2Int{1, 2}));
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().x, 5.0f);  // the caller places the object
    // The values are power, cell x and y, and direction. Cell y lands on world z, and unlike
    // SetPosition this also moves the transform.
    mover->BackupReverse({45, 7, 8, 1, 0});
    EXPECT_EQ(mover->MovePower(), 45);
    EXPECT_EQ(mover->Direction(), (QuestVector2Int{1, 0}));
    EXPECT_FLOAT_EQ(mover->transform()->localPosition().z, 8.0f);
    for (auto [dir, deg] : std::vector<std::pair<QuestVector2Int, float>>{
             {{0, 1}, 0.0f}, {{1, 0}, 90.0f}, {{0, -1}, 180.0f}, {{-1, 0}, -90.0f}})
        EXPECT_NEAR(QuestObjectMover::CalcRotationY(dir), deg, 1e-3f);
}

TEST_F(QuestObjectMoverTest, MoveCostTable) {
    auto table = *QuestMoveCostData::Create(1);
    EXPECT_EQ(table->moveCostID(), 1);
    EXPECT_EQ(table->GetMoveCost(0), 15);
    EXPECT_EQ(table->GetMoveCost(17), 99);
    // Index 18 lies one past the last entry and reads as impassable instead of failing.
    EXPECT_EQ(table->GetMoveCost(18), QuestMoveCostData::COST_MAX);
    EXPECT_EQ(table->GetMoveCost(0u - 100u), QuestMoveCostData::COST_MAX);  // an empty cell, gid 0
    QuestMoveCostData costs(3, {});
    costs.moveCostList[3] = 10;
    // UpdateMinMoveCost only lowers: 20 leaves 10, 5 replaces it, and index 18 is ignored.
    costs.UpdateMinMoveCost(3, 20);
    EXPECT_EQ(costs.GetMoveCost(3), 10);
    costs.UpdateMinMoveCost(3, 5);
    EXPECT_EQ(costs.GetMoveCost(3), 5);
    costs.UpdateMinMoveCost(18, 1);
    EXPECT_EQ(costs.GetMoveCost(18), QuestMoveCostData::COST_MAX);
    auto missing = QuestMoveCostData::Create(404);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("404"), std::string::npos);
}
