#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "frame/Util.h"
#include "net/AssetBundleMgr.h"
#include "net/FileLoadMgr.h"
#include "ui/MonsterCharaModel.h"
#include "ui/ShadowScaling.h"
#include "ui/models/ModelNetTest.h"

namespace {

using Cat = eMonsterModelCategory;
using Gen = eMonsterModelGeneration;
using MS = MonsterCharaModel::MotionState;

class MonsterCharaModelTest : public ModelNetTest {
protected:
    MonsterCharaModel* Make(Cat cat, Gen gen, int number) {
        MonsterCharaModel* model = ModelFactory::Instance()->MakeMonsterCharaModel();
        model->Load(MonsterModelIDMasterInfo(cat, gen, number));
        return model;
    }
    // Frames until the model plays a state of that motion, at most `seconds` of game time.
    bool PlaysWithin(MonsterCharaModel* model, MS state, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0f) + 1; ++i) {
            if (model->GetCurrentMotionState() == state) return true;
            Frames(1);
        }
        return model->GetCurrentMotionState() == state;
    }
};

const char* const c_motionNames[] = {
    "Battle_Normal", "Battle_Bad", "Quest_Normal", "Quest_Buddy01", "Quest_Buddy02", "Home_Normal",
    "Run",           "Walk",       "Damage",       "Avoid",         "Dead",          "Appear",
    "Attack01",      "Attack02",   "Attack03",     "Eat_Favorite",  "Eat_Like",      "Eat_Neutral",
    "Eat_Dislike",   "Eat_Hate",   "Touch_Normal", "Touch_Good",    "Touch_Bad"};

}  // namespace

// Every build of the demo data comes with the nodes the screens look up, its motions as tagged
// states, a shadow sized for its kind that follows the hip.
TEST_F(MonsterCharaModelTest, ModelsFromTheTreeHaveTheirNodesMotionsAndShadow) {
    struct Case {
        Cat cat;
        Gen gen;
        int number;
        const char* breath;
    };
    const std::vector<Case> cases = {{Cat::Wolf, Gen::Adult, 1, "kuchi"},
                                     {Cat::Bird, Gen::Child, 1, "kuchibashi"},
                                     {Cat::Serpent, Gen::Adult, 3, "kuchi"},
                                     {Cat::Dragon, Gen::Adult, 2, "kuchi"},
                                     {Cat::DemiHuman_Female, Gen::Adult, 1, "te_R"},
                                     {Cat::DemiHuman_Giant, Gen::Adult, 1, "kuchi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cat) * 10 + static_cast<int>(c.gen));
        MonsterCharaModel* model = Make(c.cat, c.gen, c.number);
        EXPECT_FALSE(model->IsLoaded());
        ASSERT_TRUE(Loaded(model));
        engine::GameObject* body = model->GetModel();
        ASSERT_NE(body, nullptr);
        for (const char* node : {"koshi", "mune", "esa_anim", "AT_null", c.breath})
            EXPECT_NE(Util::FindChild(body, node), nullptr) << node;
        EXPECT_EQ(model->GetChestTransform(), Util::FindChild(body, "mune")->transform());
        EXPECT_EQ(model->GetFeedTransform(), Util::FindChild(body, "esa_anim")->transform());
        engine::Animator* animator = model->GetAnimator();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->gameObject(), body);
        for (const char* state : c_motionNames) EXPECT_TRUE(animator->HasState(state)) << state;
        EXPECT_EQ(model->GetCurrentMotionState(), MS::Idle);

        ASSERT_NE(model->GetShadowTransform(), nullptr);
        const float size = ShadowScaling::GetSize(c.cat, c.gen);
        EXPECT_FLOAT_EQ(model->GetShadowTransform()->localScale().x, size);
        EXPECT_FLOAT_EQ(model->GetShadowTransform()->localScale().y, 1.0f);
        const engine::Vector3 hip = Util::FindChild(body, "koshi")->transform()->localPosition();
        Frames(1);
        EXPECT_FLOAT_EQ(model->GetShadowTransform()->localPosition().x, hip.x);
        EXPECT_FLOAT_EQ(model->GetShadowTransform()->localPosition().y, 0.0f);
    }
}

// Motions under the fixed clock: a motion that ends falls back to the idle last asked for, a
// looping one runs on, the dead stay down; Appear sets no sub-state and a hidden model ignores
// the call.
TEST_F(MonsterCharaModelTest, MotionChangesAndTheirEnds) {
    MonsterCharaModel* model = Make(Cat::Wolf, Gen::Adult, 1);
    ASSERT_TRUE(Loaded(model));
    engine::Animator* animator = model->GetAnimator();

    model->ChangeMotion(4, 0);
    EXPECT_EQ(animator->GetInteger("State"), 4);
    EXPECT_EQ(animator->GetInteger("Attack"), 0);
    Frames(1);
    EXPECT_TRUE(model->IsAnimationInTransition());
    ASSERT_TRUE(PlaysWithin(model, MS::Attack, 0.2f));
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Attack01");
    EXPECT_FALSE(model->GetCurrentAnimatorStateInfo().loop);
    // Attack01 lasts a second, then the battle idle comes back.
    ASSERT_TRUE(PlaysWithin(model, MS::Idle, 1.3f));
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Battle_Normal");

    // The idle sub-state chosen last is the one an ended motion returns to.
    model->ChangeMotion(0, 5);
    Frames(6);
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Home_Normal");
    model->ChangeMotion(5, static_cast<int>(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(
                               eMonsterFeedPreference::Favorite)));
    ASSERT_TRUE(PlaysWithin(model, MS::Eat, 0.3f));
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Eat_Favorite");
    ASSERT_TRUE(PlaysWithin(model, MS::Idle, 2.5f));
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Home_Normal");

    model->ChangeMotion(1, 0);
    ASSERT_TRUE(PlaysWithin(model, MS::Move, 0.3f));
    Frames(60);
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Run");
    EXPECT_TRUE(model->GetCurrentAnimatorStateInfo().loop);

    model->ChangeMotion(2, 2);
    ASSERT_TRUE(PlaysWithin(model, MS::Damage, 0.3f));
    Frames(90);
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Dead");
    EXPECT_GE(model->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);

    // Appear: "Change" and "State" only; the sub-state integers keep their values.
    animator->SetInteger("Idle", 3);
    model->ChangeMotion(3, 2);
    EXPECT_EQ(animator->GetInteger("State"), 3);
    EXPECT_EQ(animator->GetInteger("Idle"), 3);
    EXPECT_EQ(animator->GetInteger("Damage"), 2);
    ASSERT_TRUE(PlaysWithin(model, MS::Appear, 0.3f));
    model->ChangeMotion(-1, 4);
    EXPECT_EQ(animator->GetInteger("State"), -1);
    EXPECT_EQ(animator->GetInteger("Idle"), 3);

    // On a hidden object nothing is asked of the animator.
    model->gameObject()->SetActive(false);
    model->ChangeMotion(4, 1);
    model->ForcePlayMotion("Walk");
    model->gameObject()->SetActive(true);
    EXPECT_EQ(animator->GetInteger("State"), -1);
    EXPECT_EQ(animator->GetInteger("Attack"), 0);
    EXPECT_NE(model->GetCurrentAnimatorStateInfo().name, "Walk");
    model->ForcePlayMotion("Walk");
    EXPECT_EQ(model->GetCurrentAnimatorStateInfo().name, "Walk");
}

// Visibility and shadow wishes made before the model is built hold once it is; Unload lets go of
// both downloads and the model at once, keeping the shadow.
TEST_F(MonsterCharaModelTest, VisibilityBeforeTheBuildAndUnload) {
    MonsterCharaModel* model = ModelFactory::Instance()->MakeMonsterCharaModel();
    model->SetVisible(false);
    model->Load(MonsterModelIDMasterInfo(Cat::Horse, Gen::Adult, 1));
    ASSERT_NE(model->GetShadowTransform(), nullptr);
    EXPECT_FALSE(model->GetShadowTransform()->gameObject()->activeSelf());
    ASSERT_TRUE(Loaded(model));
    std::vector<engine::Renderer*> renderers;
    model->GetModel()->GetComponentsInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (auto* r : renderers) EXPECT_FALSE(r->IsEnabled());

    model->SetVisible(true);
    EXPECT_TRUE(model->GetShadowTransform()->gameObject()->activeSelf());
    for (auto* r : renderers) EXPECT_TRUE(r->IsEnabled());
    model->SetShadowVisible(false);
    EXPECT_FALSE(model->GetShadowTransform()->gameObject()->activeSelf());

    const int modelLoad = model->GetLoadIDModel();
    const int motionLoad = model->GetLoadIDMotion();
    ASSERT_NE(FileLoadMgr::GetLoadObj(modelLoad), nullptr);
    model->Unload();
    EXPECT_FALSE(model->IsLoaded());
    EXPECT_EQ(model->GetLoadIDModel(), -1);
    EXPECT_EQ(model->GetAnimator(), nullptr);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(modelLoad), nullptr);
    EXPECT_EQ(FileLoadMgr::GetLoadObj(motionLoad), nullptr);
    EXPECT_NE(model->GetShadowTransform(), nullptr);
    model->ChangeMotion(4, 0);  // no animator: nothing happens
    EXPECT_EQ(model->GetCurrentMotionState(), MS::Max);
}
