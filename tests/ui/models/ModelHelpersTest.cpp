/*
 * Checks the small pieces around the models without loading any model files: the factory's
 * lifetime, shadow sizes, the eat motion lookup, billboards, the camera and timer components, and
 * the image crop. Lookups and crop arithmetic are called directly with fixed inputs. The
 * components are put on bare objects and driven either by calling them or by stepping frames of
 * 1/30 s, so expected angles and lifetimes follow from the frame count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "ui/AdjustImageUV.h"
#include "ui/Billboard.h"
#include "ui/MayaCameraConverter.h"
#include "ui/ModelFactory.h"
#include "ui/MonsterCharaModel.h"
#include "ui/ShadowScaling.h"
#include "ui/SkyRotate.h"
#include "ui/TimerDestroy.h"

namespace {

using Cat = eMonsterModelCategory;
using Gen = eMonsterModelGeneration;
using Race = AssetBundleMgr::eRace;

class ModelHelpersTest : public EngineTest {};

// Compares each component within 1e-4, since rotating a vector leaves small rounding errors that
// an exact comparison would trip over.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

// One factory for the whole run: it outlives a scene load, and a second one takes itself away.
TEST_F(ModelHelpersTest, TheFactoryOutlivesSceneLoadsAndStaysSingle) {
    ModelFactory* factory = ModelFactory::Instance();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->gameObject()->GetName(), "ModelFactory");
    EXPECT_EQ(ModelFactory::Instance(), factory);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show. The
    // check after the frame therefore proves that the whole second object went, not just its
    // component.
    engine::Ref<engine::GameObject> second(engine::GameObject::Create("Another"));
    second->AddComponent<ModelFactory>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ModelFactory::GetInstance(), factory);

    MonsterCharaModel* model = factory->MakeMonsterCharaModel();
    ASSERT_NE(model, nullptr);
    engine::Ref<engine::GameObject> copy(model->gameObject());
    // Without a parent the copy does not hang below the factory's object, which would otherwise
    // carry it through the scene load.
    EXPECT_EQ(copy->GetParent(), nullptr);
    app->Scenes().LoadScene("Empty");
    Frames(1);
    EXPECT_EQ(ModelFactory::GetInstance(), factory);
    EXPECT_FALSE(copy);  // copies belong to their scene
}

// The expected sizes are all exactly representable as floats, so plain equality is enough here.
TEST_F(ModelHelpersTest, ShadowSizesByKindAndByRace) {
    struct Kind {
        Cat cat;
        Gen gen;
        float size;
    };
    // Grown monsters are sized by category, and Cat::Max gets 2.5. For the young, Dragon and Max
    // both give 1.5, although their grown sizes are 10 and 2.5.
    for (const Kind& k : std::vector<Kind>{{Cat::Wolf, Gen::Adult, 5},
                                           {Cat::Bird, Gen::Adult, 7.5f},
                                           {Cat::Horse, Gen::Adult, 5},
                                           {Cat::Buffalo, Gen::Adult, 7.5f},
                                           {Cat::Serpent, Gen::Adult, 7.5f},
                                           {Cat::Dragon, Gen::Adult, 10},
                                           {Cat::DemiHuman_Male, Gen::Adult, 5},
                                           {Cat::DemiHuman_Female, Gen::Adult, 5},
                                           {Cat::DemiHuman_Giant, Gen::Adult, 7.5f},
                                           {Cat::Max, Gen::Adult, 2.5f},
                                           {Cat::Dragon, Gen::Child, 1.5f},
                                           {Cat::Max, Gen::Child, 1.5f}})
        EXPECT_EQ(ShadowScaling::GetSize(k.cat, k.gen), k.size) << static_cast<int>(k.cat);
    struct ByRace {
        Race race;
        float size;
    };
    // The overload by race has its own values: the ch races differ among themselves, 1.5 for chWV
    // and chHR but 1 for chHM and chHB.
    for (const ByRace& r : std::vector<ByRace>{{Race::BD, 7.5f},
                                               {Race::DR, 7.5f},
                                               {Race::HB, 5},
                                               {Race::WO, 5},
                                               {Race::WV, 10},
                                               {Race::chWV, 1.5f},
                                               {Race::chHR, 1.5f},
                                               {Race::chHM, 1},
                                               {Race::chHB, 1},
                                               {Race::Player, 1}})
        EXPECT_EQ(ShadowScaling::GetSize(r.race), r.size) << static_cast<int>(r.race);

    auto* go = engine::GameObject::Create("Shadow");
    go->AddComponent<ShadowScaling>()->Scale(Race::WV);
    // The size goes to x and z only; y stays 1, so the shadow grows across the ground and not in
    // height.
    ExpectNear(go->transform()->localScale(), {10, 1, 10});
}

TEST_F(ModelHelpersTest, EatSubStateOfAFeedPreference) {
    using E = MonsterCharaModel::MotionSubState_Eat;
    using P = eMonsterFeedPreference;
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(P::Hate), E::Hate);
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(P::Dislike), E::Dislike);
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(P::Neutral), E::Neutral);
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(P::Like), E::Like);
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(P::Favorite), E::Favorite);
    // Values outside the enum, above or below, fall back to Neutral instead of failing.
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(static_cast<P>(7)), E::Neutral);
    EXPECT_EQ(MonsterCharaModel::GetEatMotionSubStateOfFeedPreference(static_cast<P>(-1)), E::Neutral);
}

// A Y billboard looks at the camera across the ground and is then turned about the world's up.
TEST_F(ModelHelpersTest, BillboardFacesTheCameraAboutOneAxisAndAddsItsOffset) {
    auto* camGo = engine::GameObject::Create("Camera");
    camGo->transform()->SetLocalPosition({0, 5, -10});
    auto* camera = camGo->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create("Tuft");
    auto* billboard = go->AddComponent<Billboard>();
    billboard->m_Camera = camera;

    billboard->Face();
    // With the default axis the height counts too: from the origin to (0, 5, -10) the direction is
    // about (0, 0.447, -0.894).
    ExpectNear(go->transform()->rotation() * engine::Vector3::forward,
               engine::Vector3(0, 5, -10).Normalized());

    billboard->m_RotateAxis = Billboard::ROT_AXIS::ROTATE_Y;
    billboard->m_RotateOffset = 90;
    billboard->Face();
    // Level toward the camera (-z), then a quarter turn about +y: toward -x.
    ExpectNear(go->transform()->rotation() * engine::Vector3::forward, {-1, 0, 0});

    billboard->m_RotateOffset = 0;
    // Now the camera's orientation decides and not its position. Turned 90 degrees about y it
    // looks along +x, so the billboard faces back along -x; going by position would still give -z.
    billboard->m_CameraLookAt = false;
    camGo->transform()->SetLocalEulerAngles({0, 90, 0});
    billboard->Face();
    ExpectNear(go->transform()->rotation() * engine::Vector3::forward, {-1, 0, 0});

    // Without any camera nothing turns.
    engine::Object::Destroy(camGo);
    Frames(1);
    // The last check left the billboard facing -x. Starting again from identity makes an untouched
    // rotation show up as +z.
    go->transform()->SetLocalRotation(engine::Quaternion::identity);
    billboard->Face();
    ExpectNear(go->transform()->rotation() * engine::Vector3::forward, {0, 0, 1});
}

// Frames advance the clock by 1/30 s, which both the field of view update and the timed components
// below depend on.
TEST_F(ModelHelpersTest, CameraFieldOfViewFollowsTheScaleAndTimedObjectsGo) {
    auto* rig = engine::GameObject::Create("Rig");
    auto* holder = engine::GameObject::Create("Holder", rig->transform());
    auto* camGo = engine::GameObject::Create("Camera", holder->transform());
    auto* camera = camGo->AddComponent<engine::Camera>();
    auto* converter = holder->AddComponent<MayaCameraConverter>();
    // The converter sits on the parent and finds the camera in its child, before a frame has run
    // since it was added.
    EXPECT_EQ(converter->GetCamera(), camera);
    // Only the z scale carries the field of view, so x and y stay 1 and 42 can have come from
    // nowhere else.
    holder->transform()->SetLocalScale({1, 1, 42});
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 42);

    auto* sky = engine::GameObject::Create("Sky");
    sky->AddComponent<SkyRotate>()->speed = 30;
    auto* timed = engine::GameObject::Create("Effect");
    timed->AddComponent<TimerDestroy>()->destroySec = 0.5f;
    engine::Ref<engine::GameObject> ref(timed);
    Frames(14);  // 14/30 s
    EXPECT_TRUE(ref);
    // 30 degrees a second over 14/30 s makes 14 degrees; the tolerance allows for rounding summed
    // over the frames.
    EXPECT_NEAR(sky->transform()->localEulerAngles().y, 14.0f, 0.01f);
    // Half a second is 15 frames. The checks stand at 14 and 16, one frame to either side, so
    // rounding at the limit cannot decide the result.
    Frames(2);
    EXPECT_FALSE(ref);
}

// The last two arguments are one over the texture's width and height, here 64 by 64. The result is
// in texture fractions from 0 to 1, and the rectangle's own position does not shift it.
TEST_F(ModelHelpersTest, ImageUVCentresTheCropThatFitsTheRectangle) {
    // A wide rectangle over a square texture keeps the full width and the middle rows.
    engine::Rect wide = AdjustImageUV::CalcUV(engine::Rect(-100, -25, 200, 50), 1.0f / 64, 1.0f / 64);
    EXPECT_FLOAT_EQ(wide.x, 0);
    EXPECT_FLOAT_EQ(wide.width, 1);
    EXPECT_FLOAT_EQ(wide.height, 0.25f);
    // The rectangle is 200 by 50, so at full width it shows 50/200 = 0.25 of the rows; half of the
    // remaining 0.75 lies on each side, hence 0.375.
    EXPECT_FLOAT_EQ(wide.y, 0.375f);
    // A tall one keeps the full height and the middle columns.
    engine::Rect tall = AdjustImageUV::CalcUV(engine::Rect(-25, -100, 50, 200), 1.0f / 64, 1.0f / 64);
    // The same sum with the axes swapped: 50/200 = 0.25 of the columns, starting at (1 - 0.25) / 2
    // = 0.375.
    EXPECT_FLOAT_EQ(tall.width, 0.25f);
    EXPECT_FLOAT_EQ(tall.x, 0.375f);
    EXPECT_FLOAT_EQ(tall.height, 1);
}
