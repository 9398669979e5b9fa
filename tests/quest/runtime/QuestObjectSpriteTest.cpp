/*
 * Checks how quest objects get their sprites, animations and radar markers from templates held by
 * one sprite manager. The fixture builds that manager and a single object, and each helper call
 * adds a further component to the object, so several sprites can sit on it at once. The tests then
 * go through creation and clamping of ids, the saving and restoring of an animation around hiding,
 * and markers whose visibility depends on a quest flag. A component has to be given the manager
 * through Init before anything is asked of it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "quest/runtime/QuestObjectRadarMarker.h"
#include "quest/runtime/QuestObjectSpriteManager.h"
#include "quest/runtime/QuestObjectSymbolSprite.h"
#include "quest/runtime/QuestObjectSymbolSpriteAnimSave.h"
#include "support/EngineTest.h"

namespace {

// Stands in for the game's flag store: a flag counts as raised while its key is in the public set,
// so a test raises one by inserting it.
class Flags : public IQuestFlagSource {
public:
    std::set<std::string> set;
    bool GetFlag(std::string_view key) const override { return set.count(std::string(key)) > 0; }
};

class QuestObjectSpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The system is a fixture member passed by address, so each test has its own.
        app->AddSystem(&animation);
        auto* go = engine::GameObject::Create("SpriteManager");
        mgr = go->AddComponent<QuestObjectSpriteManager>();
        mgr->prefSprite = QuestObjectSpriteManager::DefaultTemplatePaths();
        obj = engine::GameObject::Create("Npc01");
    }
    QuestObjectSymbolSprite* Sprite(int id) {
        auto* s = obj->AddComponent<QuestObjectSymbolSprite>();
        s->Init(*mgr, id);
        return s;
    }
    engine::Animator* Anim(QuestObjectSymbolSprite* s) {
        return s->SymbolObj()->GetComponentInChildren<engine::Animator>(true);
    }
    engine::AnimationSystem animation;
    QuestObjectSpriteManager* mgr = nullptr;
    engine::GameObject* obj = nullptr;
};

}  // namespace

// Every sprite type has its template with numbered states; ids outside the table are clamped.
TEST_F(QuestObjectSpriteTest, TemplatesAndTheirPlacement) {
    ASSERT_EQ(mgr->prefSprite.size(), 23u);
    // -1 is clamped to 0 and 30 to 22, the last of the 23 templates; the other ids are used
    // unchanged.
    for (int id : {-1, 0, 6, 21, 22, 30}) {
        SCOPED_TRACE(id);
        QuestObjectSymbolSprite* s = Sprite(id);
        EXPECT_EQ(s->SpriteType(), std::clamp(id, 0, 22));
        engine::GameObject* go = s->SymbolObj();
        EXPECT_EQ(go->GetName(), "Sprite");
        EXPECT_EQ(go->GetParent(), obj);
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 8.0f);
        ASSERT_NE(Anim(s), nullptr);
        EXPECT_TRUE(Anim(s)->HasState("1"));
        auto* renderer = go->GetComponentInChildren<engine::SpriteRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sortingOrder, s->SpriteType() == 6 ? 20 : 10);  // the party token on top
    }
    EXPECT_TRUE(Anim(Sprite(6))->HasState("8"));  // one state per leader category
}

// The played state lives in the AnimSave as an id and a normalized time, and showing the sprite
// again starts the Animator from those two values.
TEST_F(QuestObjectSpriteTest, AnimationSurvivesHiding) {
    QuestObjectSymbolSprite* s = Sprite(21);
    QuestObjectSymbolSprite* never = Sprite(5);
    s->Play(3);
    EXPECT_EQ(Anim(s)->GetCurrentStateName(), "3");
    Frames(40);  // past the state's end: the stored time stays at 1
    EXPECT_FLOAT_EQ(s->AnimSave()->Time(), 1.0f);
    s->SetVisible(false);
    never->SetVisible(false);
    // A Play on a hidden sprite is dropped and not queued: the save keeps 3, and state "3" returns
    // at its end, not at its start.
    s->Play(2);  // lost while hidden
    EXPECT_EQ(s->AnimSave()->AnimID(), 3);
    s->SetVisible(true);
    never->SetVisible(true);
    EXPECT_EQ(Anim(s)->GetCurrentStateName(), "3");
    EXPECT_GE(Anim(s)->GetNormalizedTime(), 1.0f);
    // -1 means nothing was ever played, so there is nothing to restore.
    EXPECT_EQ(never->AnimSave()->AnimID(), -1);
    EXPECT_EQ(Anim(never)->GetCurrentStateName(), "1");  // its default state
}

TEST_F(QuestObjectSpriteTest, MarkersByTypeFlagAndBalloon) {
    using MT = QuestObjectRadarMarker::MarkerType;
    struct Case {
        int type;
        int sprite;
    };
    // Types beyond the known ones take the sprite at the nearer end: 7 gets 13 like Enemy, and -2
    // gets 12 like Player.
    for (const Case& c : {Case{static_cast<int>(MT::Player), 12}, Case{static_cast<int>(MT::Target), 14},
                          Case{static_cast<int>(MT::Item), 15}, Case{static_cast<int>(MT::Enemy), 13},
                          Case{7, 13}, Case{-2, 12}}) {
        auto* m = obj->AddComponent<QuestObjectRadarMarker>();
        m->Init(*mgr, "Templates/Quest/Object/MarkerBalloon", "", c.type);
        EXPECT_EQ(m->SpriteType(), c.sprite);
        // Init leaves both parts inactive; they appear only through ShowMarker and ShowBalloon.
        EXPECT_FALSE(m->Marker()->activeSelf());
        EXPECT_FALSE(m->Balloon()->activeSelf());
    }
    Flags flags;
    auto* always = obj->AddComponent<QuestObjectRadarMarker>();
    always->Init(*mgr, "", "", 1);
    auto* flagged = obj->AddComponent<QuestObjectRadarMarker>();
    flagged->Init(*mgr, "", "FLAG_GOAL_MARK", 1);
    EXPECT_TRUE(always->ShowMarker(flags));
    // The flag is read at the call, so the same marker is refused here and shown once the key has
    // been inserted. The result tells whether it is now visible.
    EXPECT_FALSE(flagged->ShowMarker(flags));
    EXPECT_FALSE(flagged->Marker()->activeSelf());
    flags.set.insert("FLAG_GOAL_MARK");
    EXPECT_TRUE(flagged->ShowMarker(flags));
    EXPECT_TRUE(flagged->Marker()->activeSelf());
    // The balloon turns to the angle of the given direction: (0, 1) points up, which is 90 degrees
    // around z. While it is out the marker shrinks to 0.8, and closing it restores full size.
    flagged->ShowBalloon(true, {0.0f, 1.0f});
    EXPECT_TRUE(flagged->Balloon()->activeSelf());
    EXPECT_FLOAT_EQ(flagged->Marker()->transform()->localScale().x, 0.8f);
    EXPECT_NEAR(flagged->Balloon()->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    flagged->ShowBalloon(false, {1.0f, 0.0f});
    EXPECT_FALSE(flagged->Balloon()->activeSelf());
    EXPECT_FLOAT_EQ(flagged->Marker()->transform()->localScale().x, 1.0f);
    flagged->HideMarker();
    EXPECT_FALSE(flagged->Marker()->activeSelf());
}
