#include <gtest/gtest.h>

#include "data/MonsterDataManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/MonsterDescriptionModelViewController.h"
#include "ui/models/ModelNetTest.h"

namespace {

using Cat = eMonsterModelCategory;
using Gen = eMonsterModelGeneration;
using View = MonsterDescriptionModelViewController;

class MonsterDescriptionModelViewTest : public ModelNetTest {
protected:
    void SetUp() override {
        ModelNetTest::SetUp();
        RegisterModelComponents();
        engine::GameObject* go = engine::Template::Instantiate("Templates/Model/MonsterDescriptionModelView");
        ASSERT_NE(go, nullptr);
        view = go->GetComponent<View>();
        ASSERT_NE(view, nullptr);
    }
    void Show(Cat cat, Gen gen, int number, eHomeMapModelType stage = eHomeMapModelType::MonsterDescription) {
        auto mast = MonsterDataManager::Instance()->GetMonsterDescriptionViewMasterInfo(cat, gen);
        ASSERT_NE(mast, nullptr);
        view->SetModelInfo(MonsterModelIDMasterInfo(cat, gen, number), mast, stage, [this] { ++ready; });
        view->LoadModel();
    }
    View* view = nullptr;
    int ready = 0;
};

}  // namespace

// The preview becomes ready in the first frame both stage and monster are built, once; the camera
// stands where the view master puts it and films only then.
TEST_F(MonsterDescriptionModelViewTest, ThePendingStepRunsOnceWhenStageAndMonsterAreBuilt) {
    Show(Cat::Horse, Gen::Adult, 3);
    engine::Camera* camera = view->modelCamera.Get();
    EXPECT_FALSE(camera->IsEnabled());
    // Where the demo's view master of the grown horse puts it.
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().z,
                    MonsterDataManager::Instance()
                        ->GetMonsterDescriptionViewMasterInfo(Cat::Horse, Gen::Adult)
                        ->GetCameraPosition()
                        .z);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
    EXPECT_TRUE(view->IsModelExist());
    EXPECT_FALSE(view->GetMonsterModel()->IsVisible());

    // Step by step: the ready count moves in the very frame both are built.
    ASSERT_TRUE(RunUntil([this] {
        EXPECT_EQ(ready, view->IsModelLoaded() ? 1 : 0);
        return view->IsModelLoaded();
    }));
    Frames(1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_TRUE(view->GetMonsterModel()->IsVisible());
    EXPECT_EQ(view->GetMonsterModel()->GetCurrentAnimatorStateInfo().name, "Home_Normal");
    EXPECT_FLOAT_EQ(view->GetMonsterModel()->transform()->localEulerAngles().y, 200.0f);
    Frames(5);
    EXPECT_EQ(ready, 1);
}

// Showing the same model on the same stage keeps both; another model replaces only the monster.
TEST_F(MonsterDescriptionModelViewTest, ChangingTheModelRebuildsOnlyTheMonster) {
    Show(Cat::Wolf, Gen::Adult, 1);
    ASSERT_TRUE(RunUntil([this] { return ready == 1; }));
    MapModel* stage = view->GetMapModel();
    MonsterCharaModel* monster = view->GetMonsterModel();

    Show(Cat::Wolf, Gen::Adult, 1);
    EXPECT_EQ(view->GetMapModel(), stage);
    EXPECT_EQ(view->GetMonsterModel(), monster);
    ASSERT_TRUE(RunUntil([this] { return ready == 2; }));

    Show(Cat::Bird, Gen::Child, 2);
    EXPECT_EQ(view->GetMapModel(), stage);
    EXPECT_NE(view->GetMonsterModel(), monster);
    ASSERT_TRUE(RunUntil([this] { return ready == 3; }));

    view->UnloadModel();
    EXPECT_EQ(view->GetMonsterModel(), nullptr);
    EXPECT_EQ(view->GetMapModel(), nullptr);
    EXPECT_FALSE(view->modelCamera->IsEnabled());
    Frames(1);
    EXPECT_FALSE(view->IsModelExist());
}

// An eat or touch motion ends when the monster is back in its idle: IsMotionEnd answers true once.
TEST_F(MonsterDescriptionModelViewTest, MotionEndIsSeenOnceWhenTheMonsterIsIdleAgain) {
    EXPECT_FALSE(view->IsMotionEnd());
    view->ChangeMotion_Eat(MonsterCharaModel::MotionSubState_Eat::Like);  // no monster: nothing
    Show(Cat::Buffalo, Gen::Adult, 1);
    ASSERT_TRUE(RunUntil([this] { return ready == 1; }));
    Frames(6);
    EXPECT_FALSE(view->IsMotionEnd());

    for (int sub : {0, 2}) {
        view->ChangeMotion_Touch(static_cast<MonsterCharaModel::MotionSubState_Touch>(sub));
        int ends = 0, frames = 0;
        for (; frames < 90; ++frames) {
            Frames(1);
            if (view->IsMotionEnd()) ++ends;
        }
        EXPECT_EQ(ends, 1) << sub;
        EXPECT_EQ(view->GetMonsterModel()->GetCurrentAnimatorStateInfo().name, "Home_Normal");
    }
}
