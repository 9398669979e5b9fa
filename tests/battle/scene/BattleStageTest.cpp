#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/engine/HeadlessBattle.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleEffectMgr.h"
#include "battle/scene/BattleMain.h"
#include "battle/scene/BattleModelBody.h"
#include "battle/scene/BattleMonsterMdl.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using eMtnID = BattleMonsterMdl::eMtnID;
using eType = BattleActionInfo::eType;
using HPType = BattleActionInfo::eChangeHPType;
using HPInfo = BattleActionInfo::eChangeHPAdditionalInfo;

// The battle's stage pieces in an empty scene, with the demo masters and a running animation
// system (effects live as long as their particles).
class BattleStageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        {
            // The inner block limits the log capture to the loading of the masters.
            LogCapture quiet;
            std::string error;
            ASSERT_TRUE(
                HeadlessBattle::LoadMasterData(std::string(VANDREL_SOURCE_DIR) + "/devdata/master", error))
                << error;
        }
        app->AddSystem(&animation);
        top = engine::GameObject::Create("3D");
        engine::GameObject::Create("BattleEffectMgr")->AddComponent<BattleEffectMgr>();
    }
    void TearDown() override {
        // The app was given the address of a fixture member, and derived members are destroyed
        // before those of the base fixture, so the system has to come off first.
        app->RemoveSystem(&animation);
        EngineTest::TearDown();
    }
    // A unit model of the given width in a director that has no scene of its own.
    BattleMonsterMdl* Model(BattleMain& m, int slot, float width) {
        // The director's buffer owns the model; tests work with the plain pointer, which is good
        // for as long as the director keeps that slot.
        m.m_MonsterMdlBuf[static_cast<size_t>(slot)] =
            BattleMonsterMdl::Create(eMonsterCategory::Wolf, 0, top->transform());
        BattleMonsterMdl* mdl = m.GetMonsterMdl(slot);
        // No download service here: the stand-in takes over.
        mdl->FallBackIfLoadFailed();
        mdl->m_Size = {width, 1.0f};
        return mdl;
    }
    // The points are in layout units, x across the side and y in depth; the height is the
    // threshold by which a layout is picked.
    static BattleMain::DoravazUzuroInfo Layout(std::vector<engine::Vector2> points, float height = 0.0f) {
        BattleMain::DoravazUzuroInfo info;
        info.m_monsterHeight = height;
        info.m_monsterPosList = std::move(points);
        return info;
    }

    engine::AnimationSystem animation;
    engine::GameObject* top = nullptr;
};

// The half sums are (6 + 4) / 2 = 5 and (4 + 4) / 2 = 4. Scaled, the points lie at 0, 4 and 8; the
// second is pushed to 5, and the third moves along by the same 1 to 9, which keeps its gap of 4.
TEST_F(BattleStageTest, NeighboursStandHalfTheirSummedWidthsApartAndTheRestMovesWithThem) {
    BattleMain m;
    BattleMonsterMdl* a = Model(m, 0, 6.0f);
    BattleMonsterMdl* b = Model(m, 1, 4.0f);
    BattleMonsterMdl* c = Model(m, 2, 4.0f);
    // Layout points 1 unit apart are 4 apart after scaling; the widths ask for 5.
    m.PlaceParty(false, Layout({{0, 0}, {1, 0}, {2, 0}}));
    // Differences are compared first because they do not depend on the centring, which is checked
    // on its own below.
    EXPECT_FLOAT_EQ(b->m_SelectPos.x - a->m_SelectPos.x, 5.0f);
    EXPECT_FLOAT_EQ(c->m_SelectPos.x - b->m_SelectPos.x, 4.0f);
    // Centred on the side's origin from the extent, player side mirrored in depth.
    EXPECT_FLOAT_EQ(a->m_SelectPos.x, -4.5f);
    // The extent 0 to 9 has its middle at 4.5, which puts the first unit at -4.5. A layout depth
    // of 0 leaves the unit on its side's own line, 32 from the middle of the stage.
    EXPECT_FLOAT_EQ(a->m_SelectPos.z, -32.0f);
}

// A single point is not centred on its extent, which would put it at x = 0: 0.5 scaled by 4 stays
// at 2. The depth is 32 + 0.25 * 4 = 33, negated for the player side.
TEST_F(BattleStageTest, APartyOfOneStandsAtItsPointFacingTheOtherSide) {
    BattleMain m;
    BattleMonsterMdl* enemy = Model(m, 5, 1.0f);
    BattleMonsterMdl* player = Model(m, 0, 1.0f);
    m.PlaceParty(true, Layout({{0.5f, 0.25f}}));
    m.PlaceParty(false, Layout({{0.5f, 0.25f}}));
    EXPECT_FLOAT_EQ(enemy->m_SelectPos.x, 2.0f);
    EXPECT_FLOAT_EQ(enemy->m_SelectPos.z, 33.0f);
    EXPECT_FLOAT_EQ(player->m_SelectPos.z, -33.0f);
    // The unit looks at the origin of the opposite side, not at the unit standing there: from (2,
    // 33) to (0, -32) is (-2, -65). The factor turns radians into degrees.
    EXPECT_NEAR(enemy->m_SelectAngY, std::atan2(-2.0f, -65.0f) * 57.29578f, 1e-3f);
    EXPECT_NEAR(player->m_SelectAngY, std::atan2(-2.0f, 65.0f) * 57.29578f, 1e-3f);
    EXPECT_FLOAT_EQ(enemy->m_HPBarPosOffsetY, -0.25f * 0.25f);
}

TEST_F(BattleStageTest, TheLayoutIsTheTallestThresholdNotAboveTheTallestUnitInWholeUnits) {
    BattleMain m;
    m.m_doravazUzuroInfoList = {Layout({{0, 0}, {1, 0}, {2, 0}}, 0.0f),
                                Layout({{0, 0}, {1, 0}, {2, 0}}, 1.5f),
                                Layout({{0, 0}, {1, 0}, {2, 0}}, 3.0f), Layout({{0, 0}, {1, 0}}, 1.9f)};
    // Of the three-point layouts, 3.0 is above the unit's 2.0 and 1.5 beats 0.0. The 1.9 layout
    // would be nearer but holds two points, and the party size must match exactly.
    const auto* pick = m.FindDoravazUzuroInfo(3, 2.0f);
    ASSERT_TRUE(pick);
    // With no layout of four points the search gives null instead of falling back to another size.
    EXPECT_FLOAT_EQ(pick->m_monsterHeight, 1.5f);
    EXPECT_FALSE(m.FindDoravazUzuroInfo(4, 2.0f));
    // Less than a unit apart: a tie, and the earlier layout stays.
    m.m_doravazUzuroInfoList = {Layout({{0, 0}}, 1.2f), Layout({{0, 0}}, 1.7f)};
    EXPECT_FLOAT_EQ(m.FindDoravazUzuroInfo(1, 2.0f)->m_monsterHeight, 1.2f);
    // The built-in layouts serve every party size for the smallest models.
    m.m_doravazUzuroInfoList = BattleMain::DefaultDoravazUzuroInfoList();
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(m.FindDoravazUzuroInfo(n, 0.1f)) << n;
}

TEST_F(BattleStageTest, MotionsPlayTheirStatesAndTheDislikeMotionIsItsOwn) {
    struct Case {
        eMtnID id;
        int state, sub;
    } cases[] = {{eMtnID::Idle, 0, 0},       {eMtnID::IdleBad, 0, 1}, {eMtnID::Walk, 1, 1},
                 {eMtnID::Attack02, 4, 1},   {eMtnID::Dead, 2, 2},    {eMtnID::EatFavorite, 5, 0},
                 {eMtnID::EatDislike, 5, 3}, {eMtnID::EatHate, 5, 4}, {eMtnID::None, 0, 0},
                 {eMtnID::Max, 0, 0}};
    // None and Max are no real motions and come out as state 0, sub-state 0, the same as Idle.
    for (const Case& c : cases) {
        const auto m = BattleMonsterMdl::GetMotion(c.id);
        EXPECT_EQ(m.state, c.state) << static_cast<int>(c.id);
        EXPECT_EQ(m.subState, c.sub) << static_cast<int>(c.id);
    }
    EXPECT_EQ(BattleMonsterMdl::GetEatMotionIDOfFeedPreference(eMonsterFeedPreference::Dislike),
              eMtnID::EatDislike);
    EXPECT_EQ(BattleMonsterMdl::GetEatMotionIDOfFeedPreference(eMonsterFeedPreference::Favorite),
              eMtnID::EatFavorite);
    // A value outside the named preferences falls back to the neutral motion.
    EXPECT_EQ(BattleMonsterMdl::GetEatMotionIDOfFeedPreference(static_cast<eMonsterFeedPreference>(7)),
              eMtnID::EatNeutral);

    // A played motion runs to its end; a looping one counts as ended at once.
    BattleMain m;
    BattleMonsterMdl* mdl = Model(m, 0, 1.0f);
    EXPECT_TRUE(mdl->IsAnimationEnd());
    mdl->ChangeMotion(eMtnID::EatDislike, false);
    ASSERT_TRUE(mdl->m_StandIn);
    EXPECT_EQ(mdl->m_StandIn->GetSubState(), 3);
    EXPECT_FALSE(mdl->IsAnimationEnd());
    Frames(40);
    EXPECT_TRUE(mdl->IsAnimationEnd());
    // Motion frames are not app frames: after 40 steps the motion has ended and its frame reads
    // 60.
    EXPECT_EQ(mdl->GetCurrentMotionFrame(), 60);
}

TEST_F(BattleStageTest, EffectsAreMadeByTheirMastersAndGoWhenTheirParticlesHaveDied) {
    // A master with nothing filled in and a null master both yield no effect, so callers must be
    // ready for null.
    BattleEffectMasterInfo none;
    EXPECT_FALSE(BattleEffectMgr::CreateEffect(&none, {}, engine::Quaternion::identity));
    EXPECT_FALSE(BattleEffectMgr::CreateEffect(nullptr, {}, engine::Quaternion::identity));
    // A ground hit is dropped to height 0 whatever height it was asked for, while its depth is
    // kept; the fire hit below stays at 3.5.
    engine::GameObject* ground = BattleEffectMgr::CreateHitEffect(eBattleEffect::GroundHit, {1, 3.5f, 2});
    ASSERT_TRUE(ground);
    EXPECT_FLOAT_EQ(ground->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(ground->transform()->position().z, 2.0f);
    // Held through a Ref, which turns false once the object is destroyed; a plain pointer could
    // not be tested after the frames below.
    engine::Ref<engine::GameObject> hit =
        BattleEffectMgr::CreateHitEffect(eBattleEffect::FireHit, {0, 3.5f, 0});
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->transform()->position().y, 3.5f);
    engine::Ref<engine::GameObject> aura =
        BattleEffectMgr::CreateBuffEffect(eBuffCategory::Good, {}, engine::Quaternion::identity);
    ASSERT_TRUE(aura);
    Frames(60);
    EXPECT_FALSE(hit) << "a spent effect is removed";
    EXPECT_TRUE(aura) << "an aura loops on";
    // Every effect id the masters use has a template.
    for (int id = 1; id <= BattleEffectMgr::kEffectNum; ++id)
        EXPECT_TRUE(BattleEffectMgr::CreateSkillEffect(static_cast<eBattleEffect>(id), {},
                                                       engine::Quaternion::identity))
            << id;
    EXPECT_EQ(BattleEffectMgr::CalcHitEffectWithSkillElement(eElement::Fire), eBattleEffect::FireHit);
    EXPECT_EQ(BattleEffectMgr::CalcHitEffectWithSkillElement(eElement::Light), eBattleEffect::LightHit);
    EXPECT_EQ(BattleEffectMgr::CalcHitEffectWithSkillElement(eElement::Void), eBattleEffect::VoidHit);
}

// Heights 2.3 and 2.9 both count as 2, so with equal unit counts neither record sorts before the
// other. Once the counts differ, 3 comes before 4.
TEST_F(BattleStageTest, CameraRecordsComparedInWholeHeightsAndTheRectFromTheTop) {
    BattleCamera::MultiTargetCameraMast a, b;
    a.minMonsterNum = b.minMonsterNum = 3;
    a.minMonsterHeight = 2.3f;
    b.minMonsterHeight = 2.9f;
    EXPECT_FALSE(BattleCamera::MultiTargetCameraMastLess(a, b));
    EXPECT_FALSE(BattleCamera::MultiTargetCameraMastLess(b, a));
    b.minMonsterNum = 4;
    EXPECT_TRUE(BattleCamera::MultiTargetCameraMastLess(a, b));

    BattleCamera* cam = BattleCamera::Create(engine::GameObject::Create("BattleCamera"));
    cam->SetCameraOffset({0, 0, 0}, {0, 0, 0}, false);
    // With the last argument false the yaw is mirrored, 180 - 30 = 150; with true it passes
    // through unchanged.
    EXPECT_EQ(cam->ConvertCameraAngleForCurrentSetting({10, 30, 0}).y, 150.0f);
    cam->SetCameraOffset({0, 0, 0}, {0, 0, 0}, true);
    EXPECT_EQ(cam->ConvertCameraAngleForCurrentSetting({10, 30, 0}).y, 30.0f);
}

// An off-centre frustum carries the centre's shift into its third column; the distance is the
// larger of the height's and the width's.
TEST(BattleCameraGeometry, FrustumMatrixAndTheDistanceThatFillsTheView) {
    // The arguments run left, right, top, bottom, near, far. The width is 4 and the height 2, so
    // the scales are 2 / 4 and 2 / 2, and the shifts are (3 - 1) / 4 and (2 + 0) / 2.
    const engine::Matrix4x4 m = BattleCamera::GetFrustumMatrix(-1, 3, 2, 0, 1, 11);
    EXPECT_FLOAT_EQ(m(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(m(0, 2), 0.5f);
    EXPECT_FLOAT_EQ(m(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(m(1, 2), 1.0f);
    // Depth terms for near 1 and far 11: -(11 + 1) / 10 and -2 * 11 * 1 / 10.
    EXPECT_FLOAT_EQ(m(2, 2), -1.2f);
    EXPECT_FLOAT_EQ(m(2, 3), -2.2f);
    EXPECT_FLOAT_EQ(m(3, 2), -1.0f);
    EXPECT_FLOAT_EQ(m(3, 3), 0.0f);
    // 90 degrees: half the side over tan 45.
    EXPECT_NEAR(BattleCamera::CalcScreenDist(2, 4, 1, 90), 2.0f, 1e-5f);     // the height decides
    EXPECT_NEAR(BattleCamera::CalcScreenDist(8, 4, 2, 90), 2.0f, 1e-5f);     // both alike
    // The width is divided by the aspect before it is compared: 8 / 0.5 = 16, whose half is 8,
    // against 1 for the height.
    EXPECT_NEAR(BattleCamera::CalcScreenDist(8, 2, 0.5f, 90), 8.0f, 1e-5f);  // the width decides
}

// Playback of single records on a director with two units and their models.
class BattlePlaybackTest : public BattleStageTest {
protected:
    // The base comes first because building the parties needs the loaded masters. The models come
    // after the monster data, and the living are counted last so that playback starts from right
    // totals.
    void SetUp() override {
        BattleStageTest::SetUp();
        BattlePartyInfo players;
        players.m_MonsterList.push_back({});
        players.m_MonsterList[0].m_MonsterID = 1;
        players.m_MonsterList[0].m_Level = 10;
        BattlePartyInfo enemies;
        enemies.m_MonsterList.push_back({});
        enemies.m_MonsterList[0].m_MonsterID = 1001;
        m = std::make_unique<BattleMain>();
        m->SetMonsterData(HeadlessBattle::MakePlayerParty(players), HeadlessBattle::MakeEnemyParty(enemies));
        ASSERT_TRUE(m->Rules().m_MonsterInfoBuf[0] && m->Rules().m_MonsterInfoBuf[5]);
        m->m_doravazUzuroInfoList = BattleMain::DefaultDoravazUzuroInfoList();
        m->InitMonsterModel();
        for (const auto& mdl : m->m_MonsterMdlBuf)
            if (mdl) mdl->FallBackIfLoadFailed();
        m->Rules().UpdateAliveMonsterNum();
    }
    void TearDown() override {
        // The director and the models it owns go while the scene they stand in is still there.
        m.reset();
        BattleStageTest::TearDown();
    }
    // Shorthand for a hit point record: a negative change hurts, a positive one heals.
    static BattleActionInfo HP(int slot, int change, HPType type = HPType::Attack, HPInfo i0 = HPInfo::None,
                               HPInfo i1 = HPInfo::None) {
        return BattleActionInfo::CreateChangeHP(slot, change, type, i0, i1);
    }
    BattleMonsterInfo& Unit(int slot) { return *m->Rules().m_MonsterInfoBuf[slot]; }
    eMtnID Motion(int slot) { return m->GetMonsterMdl(slot)->GetCurrentMotionID(); }
    std::unique_ptr<BattleMain> m;
};

// DemoMove_Init marks the start of an action here and allows the damage motion once more. The hit
// points run 20, 15, 10, 0, 10 and 9.
TEST_F(BattlePlaybackTest, DamageKillsAndHealsStandTheUnitUpAgainWithOneDamageMotionPerAction) {
    m->DemoMove_Init();
    Unit(5).m_CurrentStatus.m_HP = 20;
    m->PlayAction_All(HP(5, -5));
    EXPECT_EQ(Motion(5), eMtnID::Damage);
    // Put back to Idle by hand, so that a second damage motion would show.
    m->GetMonsterMdl(5)->ChangeMotion(eMtnID::Idle, false);
    m->PlayAction_All(HP(5, -5));
    EXPECT_EQ(Motion(5), eMtnID::Idle) << "the damage motion plays once per action";
    // Ten points are left, so a change of -30 overshoots and the result stops at 0.
    m->PlayAction_All(HP(5, -30, HPType::Reaction));
    EXPECT_EQ(Unit(5).m_CurrentStatus.m_HP, 0);
    EXPECT_EQ(Motion(5), eMtnID::Dead) << "a killing reaction still plays the death";
    m->PlayAction_All(HP(5, 10, HPType::Heal));
    EXPECT_EQ(Unit(5).m_CurrentStatus.m_HP, 10);
    EXPECT_EQ(Motion(5), eMtnID::Idle);
    // A reaction that does not kill plays no damage motion.
    m->DemoMove_Init();
    // The action was begun anew just before, so the motion is missing because of the record's type
    // and not because it was already used up.
    m->PlayAction_All(HP(5, -1, HPType::Reaction));
    EXPECT_EQ(Motion(5), eMtnID::Idle);
}

TEST_F(BattlePlaybackTest, BuffsReachOnlyLivingTargetsAndRecordsOfEmptySlotsShowNothing) {
    BattleActionInfo buff(eType::Buff, 0, 5);
    buff.m_ActionValue0 = static_cast<int>(eBuffType::Sleep);
    buff.m_ActionValue1 = 2;
    // Written straight into the unit, so no death is played and the buff is refused on hit points
    // alone.
    Unit(5).m_CurrentStatus.m_HP = 0;
    m->PlayAction_All(buff);
    EXPECT_FALSE(Unit(5).CheckBuff(eBuffType::Sleep));
    Unit(5).m_CurrentStatus.m_HP = 5;
    m->PlayAction_All(buff);
    EXPECT_TRUE(Unit(5).CheckBuff(eBuffType::Sleep));
    EXPECT_TRUE(m->GetMonsterMdl(5)->m_BuffEffectBuf[0]) << "the bad aura";
    // The unit still has 5 hit points here; it is the Dead record itself that clears the buff.
    BattleActionInfo dead(eType::Dead, 5);
    m->PlayAction_All(dead);
    EXPECT_FALSE(Unit(5).CheckBuff(eBuffType::Sleep));
    // Nothing is compared afterwards: the test passes if both records go by without touching a
    // unit or model that is not there.
    m->PlayAction_All(HP(7, -10));  // no unit in slot 7
    m->PlayAction_All(BattleActionInfo(eType::Miss, 0, 8));
}

TEST_F(BattlePlaybackTest, PausingRecordsAreShownTenCountedFramesApart) {
    // An attack, a non-pausing change, then another attack: the second waits.
    m->Rules().m_ActionResultList = {BattleActionInfo::CreateAttack(6, 5, 0, 1, false), HP(5, -1),
                                     BattleActionInfo::CreateAttack(6, 5, 0, 1, false), HP(5, -1)};
    m->m_SubMode = 0;
    m->m_Cnt00 = 0;
    m->PlayAction_Exec();
    // m_Cnt00 is the index of the next record: the first attack and the change after it were taken
    // in one call. Step 3 is the wait before the next pausing record.
    EXPECT_EQ(m->m_Cnt00, 2);
    EXPECT_EQ(m->m_SubMode, 3);
    // Starts at 1 for the call above, so ten waiting frames make 11.
    int frames = 1;
    while (m->m_SubMode == 3) {
        app->Step();
        m->PlayAction_Exec();
        ++frames;
    }
    // 10 counted frames at time scale 1; the next frame takes the second attack and the rest.
    EXPECT_EQ(frames, 11);
    m->PlayAction_Exec();
    // Step 8 means that the records have all been shown.
    EXPECT_EQ(m->m_SubMode, 8);
    EXPECT_EQ(m->m_Cnt00, 4);
}

// A turn in which no unit acts shows all its refusals at once and goes on after one short pause;
// in a turn where a unit acts, each refusal still gets its close-up.
TEST_F(BattlePlaybackTest, ATurnInWhichNobodyActsShowsItsRefusalsTogetherAndBriefly) {
    struct Case {
        const char* what;
        std::vector<BattleActionInfo> records;
        // What one call must leave behind: the number of records taken and the step. Step 9 is the
        // shared short pause, step 7 the close-up of a single refusal.
        int takenAtOnce, step;
    };
    const Case cases[] = {
        {"nobody acts", {BattleActionInfo::CreateAPShortage(0), BattleActionInfo::CreateSleep(5)}, 2, 9},
        {"one acts after a refusal",
         {BattleActionInfo::CreateAPShortage(0),
          BattleActionInfo::CreateStartSingleAction(5, 0, eActiveSkillTarget::Enemy, 101, 1, false)},
         1,
         7},
    };
    for (const Case& c : cases) {
        m->DemoMove_Init();
        m->Rules().m_ActionResultList = c.records;
        m->m_SubMode = 0;
        m->m_Cnt00 = 0;
        m->m_CntFlt00 = 0.0f;
        m->PlayAction_Exec();
        EXPECT_EQ(m->m_Cnt00, c.takenAtOnce) << c.what;
        EXPECT_EQ(m->m_SubMode, c.step) << c.what;
    }
    // The idle turn's pause: IdleTurnFrame counted frames, then the turn is over.
    m->Rules().m_ActionResultList = cases[0].records;
    m->m_SubMode = 0;
    m->m_Cnt00 = 0;
    m->PlayAction_Exec();
    int frames = 1;
    // The bound of 200 ends the loop if the pause does not, and the step check after it then
    // reports the failure.
    while (m->m_SubMode == 9 && frames < 200) {
        app->Step();
        m->PlayAction_Exec();
        ++frames;
    }
    EXPECT_EQ(m->m_SubMode, 8);
    EXPECT_EQ(frames, static_cast<int>(m->IdleTurnFrame) + 1);
    // A turn without records, or without refusals, has no such pause.
    for (const auto& records : {std::vector<BattleActionInfo>{}, std::vector<BattleActionInfo>{HP(5, -1)}}) {
        m->Rules().m_ActionResultList = records;
        m->m_SubMode = 0;
        m->m_Cnt00 = 0;
        m->PlayAction_Exec();
        // One call is enough to reach the end, with no frame stepped in between.
        EXPECT_EQ(m->m_SubMode, 8) << records.size();
    }
}

}  // namespace
