/*
 * Sends battle events to the HUD and checks what it would show: pop-up numbers and marks, HP bars,
 * player panels, skill banners, the target window and the command button. Some tests build one
 * pop-up or bar on its own; the others build the whole HUD, bind one monster to slots 0 and 6 and
 * go through the static Hud calls. Many calls only queue work or start an animation, so a test
 * makes the call, lets frames run and then reads the widget. The HUD mode counts: pop-ups hang on
 * follow panels, which show only in battle mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleMonsterInfo.h"
#include "battle/scene/BattleHUDTestSupport.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUICommandButton.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUIDamage.h"
#include "battle/scene/BattleUIMonsterFollow.h"
#include "battle/scene/BattleUIPassiveSkillGuide.h"
#include "battle/scene/BattleUIPlayerInfo.h"
#include "battle/scene/BattleUISkillGuide.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/TextManager.h"
#include "support/EngineTest.h"
#include "ui/BackBtnMgr.h"

namespace {

using Hud = BattleUICommandSelect;
using HPType = BattleActionInfo::eChangeHPType;
using HPInfo = BattleActionInfo::eChangeHPAdditionalInfo;

// Builds one pop-up from its template without a HUD. The component types are registered before the
// template is built, and a path that yields no object gives nullptr instead of a call through a
// null pointer.
template <class T>
T* MakePopup(const char* path) {
    Hud::RegisterComponents();
    engine::GameObject* obj = engine::Template::Instantiate(path);
    return obj ? obj->AddComponent<T>() : nullptr;
}

class BattleHUDDisplayTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
    }
    // The app was given the address of a fixture member, so the system is taken out again before
    // the base teardown runs.
    void TearDown() override {
        app->RemoveSystem(&animation);
        EngineTest::TearDown();
    }
    engine::AnimationSystem animation;
};

TEST_F(BattleHUDDisplayTest, DamageNumbersTakeTheirDigitLayoutAndColour) {
    // The layout is the index of a digit layout, one less than the number of digits: 250 has three
    // digits and takes layout 2. The sign is not among the digits; it only chooses between damage
    // and heal. Changes beyond seven digits are capped, so -10000000 reads 9999999 on layout 6,
    // the same as -9999999.
    struct Case {
        int change;
        std::string digits;
        int layout;
        bool damage;
    };
    for (const Case& c :
         {Case{-7, "7", 0, true}, Case{1234, "1234", 3, false}, Case{-10000000, "9999999", 6, true},
          Case{-9999999, "9999999", 6, true}, Case{250, "250", 2, false},
          // A change of 0 reads as a 0 of damage, not as a heal.
          Case{0, "0", 0, true}}) {
        auto* n = MakePopup<BattleUIDamageNumber>("Templates/Battle/DamageNumber");
        ASSERT_NE(n, nullptr);
        n->SetDamage(c.change);
        EXPECT_EQ(n->GetShownDigits(), c.digits) << c.change;
        EXPECT_EQ(n->GetActiveLayout(), c.layout) << c.change;
        EXPECT_EQ(n->IsDamage(), c.damage) << c.change;
        EXPECT_EQ(n->inAnimationStateName(), c.damage ? "battle_damage_in" : "battle_kaifuku_in");
        // Each layout has its own node under body/scale, with its ones digit named 1. Looking
        // below the node of the expected layout shows that the colour reached the digits in use,
        // not those of another layout.
        engine::Transform* ones = n->transform()->Find(
            "body/scale/" +
            std::string(BattleUIDamageNumber::DamageUINameList[static_cast<size_t>(c.layout)]) + "/1");
        ASSERT_NE(ones, nullptr);
        auto* img = ones->gameObject()->GetComponent<engine::Image>();
        const engine::Color want =
            c.damage ? BattleUIDamageNumber::DamageNumberColor : BattleUIDamageNumber::HealNumberColor;
        EXPECT_FLOAT_EQ(img->color.g, want.g) << c.change;
    }
    // The flash follows the same sign rule as the number, with 0 on the damage side. One object
    // takes both calls, so the second has to replace the colour set by the first.
    auto* flash = MakePopup<BattleUIDamageEffect>("Templates/Battle/DamageEffect");
    flash->SetDamage(0);
    EXPECT_FLOAT_EQ(flash->GetBGImage()->color.g, BattleUIDamageEffect::DamageBGColor.g);
    flash->SetDamage(5);
    EXPECT_FLOAT_EQ(flash->GetBGImage()->color.g, BattleUIDamageEffect::HealBGColor.g);
}

TEST_F(BattleHUDDisplayTest, AilmentMarksTakeColourNameAndHeight) {
    battletest::Masters().Install();  // buff categories
    // One mark is reused for the whole test, so each call must replace the category, name and
    // height left by the call before. The height is more than looks: pop-ups are stacked by it, as
    // ABatchWithAnEraseMarkStacksByHeight shows.
    auto* m = MakePopup<BattleUIDamageAilment>("Templates/Battle/DamageAilment");
    m->SetAilment(BattleUIDamageAilment::eAilment::Barrier);
    EXPECT_EQ(m->GetShownCategory(), 0);
    EXPECT_EQ(m->GetShownName(), TextManager::GetText("BattleUIAilmentName_01"));
    EXPECT_FLOAT_EQ(m->height(), 50);
    m->SetInflictBuff(eBuffType::Poison, 0, 0, 0);
    EXPECT_EQ(m->GetShownCategory(), 1);
    EXPECT_FLOAT_EQ(m->height(), 50);
    // Losing a good buff is shown in red with its erase line, twice as high.
    m->SetEraseBuff(eBuffType::AtkUp);
    EXPECT_EQ(m->GetShownCategory(), 1);
    EXPECT_EQ(m->GetShownName(), TextManager::GetText("BattleUIBuffName_02"));
    EXPECT_FLOAT_EQ(m->height(), 100);
    // With no ailment the category goes back to -1, although the call before had left a buff mark
    // in category 1.
    m->SetAilment(BattleUIDamageAilment::eAilment::None);
    EXPECT_EQ(m->GetShownCategory(), -1);
}

// Runs the whole HUD with one monster at 80 of 100 HP. It stands in slot 0 on the player side and
// in slot 6 on the enemy side, whose slots start at 5. Both follow panels are switched on, since
// the pop-ups become their children.
class BattleHUDPlaybackTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The back-key manager is set up before the HUD, whose handler ends up on its stack.
        BackBtnMgr::Initialize();
        app->AddSystem(&animation);
        hud = hudtest::MakeHUD();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use hud
        // without checking it again.
        ASSERT_NE(hud, nullptr);
        // The HUD builds itself on its first frame, so this one has to pass before slots are
        // bound.
        Frames(1);
        monster.m_CurrentStatus.m_HP = 80;
        monster.m_CurrentStatus.m_HPMax = 100;
        monster.m_BaseStatus = monster.m_CurrentStatus;
        for (int slot : {0, 6}) {
            Hud::InitMonsterInfo(slot, &monster);
            Hud::SetMonsterFollowUIVisible(slot, true);
        }
    }
    // Collects the pop-ups of a slot in child order, skipping children without a BattleUIDamage.
    // The tests rely on that order being the order of arrival, oldest first.
    std::vector<BattleUIDamage*> Shown(int slot) {
        std::vector<BattleUIDamage*> out;
        engine::RectTransform* root = hud->GetMonsterFollow(slot)->GetDamageUIRoot();
        for (int i = 0; i < root->childCount(); ++i)
            if (auto* d = root->GetChild(i)->gameObject()->GetComponent<BattleUIDamage>()) out.push_back(d);
        return out;
    }
    engine::AnimationSystem animation;
    Hud* hud = nullptr;
    BattleMonsterInfo monster;
};

TEST_F(BattleHUDPlaybackTest, AHitQueuesItsNumberThenItsMarksInOrderAndOneFlash) {
    // One hit makes four queue entries: the number, the counter mark, the critical mark and the
    // broken barrier mark. No frame may run before battle mode is set below, because a hidden
    // follow panel empties its queue on the next frame and nothing would be left to show.
    Hud::DispChangeHP(6, -120, HPType::CounterAttack, HPInfo::Critical, HPInfo::BarrierBroke, 3);
    ASSERT_EQ(hud->GetQueuedDamageCount(6), 4u);
    Hud::SetMode_Battle();  // the follow panel shows during playback only
    Frames(1);
    auto shown = Shown(6);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_NE(dynamic_cast<BattleUIDamageNumber*>(shown[0]), nullptr);
    auto* counter = dynamic_cast<BattleUIDamageAilment*>(shown[1]);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetShownName(), TextManager::GetText("BattleUIAilmentName_06"));
    EXPECT_NE(dynamic_cast<BattleUIDamageCritical*>(shown[2]), nullptr);
    auto* broke = dynamic_cast<BattleUIDamageAilment*>(shown[3]);
    ASSERT_NE(broke, nullptr);
    EXPECT_EQ(broke->GetShownName(), TextManager::GetText("BattleUIAilmentName_02"));
    // Three hits: each pop-up stays a quarter of a second.
    for (auto* d : shown) EXPECT_FLOAT_EQ(d->displayTime, 0.25f);
    // Stacked upwards, the newest at the bottom, 50 apart.
    EXPECT_FLOAT_EQ(shown[0]->transform()->localPosition().y - shown[3]->transform()->localPosition().y,
                    150.0f);
    EXPECT_FALSE(Hud::IsDamageEffectFinished());
    // Sixty frames are two seconds, ample for pop-ups that each stay 0.25 s, so the effect must
    // have finished by then.
    Frames(60);
    EXPECT_TRUE(Hud::IsDamageEffectFinished());
}

TEST_F(BattleHUDPlaybackTest, ABatchWithAnEraseMarkStacksByHeight) {
    Hud::SetMode_Battle();
    Frames(1);
    // Battle mode is already on here, so one frame is enough to bring up both pop-ups as one
    // batch. The number is 50 high and the erase mark 100.
    Hud::DispChangeHP(0, -30, HPType::Attack, HPInfo::None, HPInfo::None, 1);
    Hud::DispEraseBuffUI(0, eBuffType::AtkUp, 1);
    Frames(1);
    auto shown = Shown(0);
    ASSERT_EQ(shown.size(), 2u);
    // Neighbours are spaced by half of each height: the newest, the 100-high mark, is centred on 0
    // and reaches up to 50, and the 50-high number sits on top of it at 50 + 25 = 75. Two marks of
    // 50 would be 25 + 25 = 50 apart.
    EXPECT_FLOAT_EQ(shown[0]->transform()->localPosition().y, 75.0f);
    EXPECT_FLOAT_EQ(shown[1]->transform()->localPosition().y, 0.0f);
    // A single hit keeps its pop-ups for half a second, twice as long as the three hits in the
    // test above.
    EXPECT_FLOAT_EQ(shown[0]->displayTime, 0.5f);

    // A second batch in the next frame: the older pop-ups move above it.
    Hud::DispMiss(0, 1);
    Frames(1);
    shown = Shown(0);
    ASSERT_EQ(shown.size(), 3u);
    // total of the new batch 25, plus half of the older batch's lowest (the 100-high mark).
    EXPECT_FLOAT_EQ(shown[1]->transform()->localPosition().y, 75.0f);
    // The older batch moves as a block: the number keeps its distance of 75 from the mark, so it
    // goes from 75 to 150 as the mark goes from 0 to 75.
    EXPECT_FLOAT_EQ(shown[0]->transform()->localPosition().y, 150.0f);
    EXPECT_FLOAT_EQ(shown[2]->transform()->localPosition().y, 0.0f);
}

TEST_F(BattleHUDPlaybackTest, PopupsOfAHiddenFollowPanelAreRemoved) {
    // In this mode the follow panel is down although SetUp made the slot visible. The first frame
    // must empty the queue and the second must leave no pop-up behind, or IsDamageEffectFinished
    // would stay false for a caller that waits on it.
    Hud::SetMode_CommandConfirm();
    Hud::DispChangeHP(6, -5, HPType::Attack, HPInfo::None, HPInfo::None, 1);
    Frames(1);
    EXPECT_EQ(hud->GetQueuedDamageCount(6), 0u);
    Frames(1);
    EXPECT_TRUE(Hud::IsDamageEffectFinished());
}

TEST(BattleUIBarTest, WidthsNeverLookEmptyOrFullInBetween) {
    BattleUIBar bar;  // width 79 until rects are bound
    bar.Init(0, 1000);
    // The plain proportion would be 79 * 1 / 1000 = 0.079, which nobody could see, so a value
    // above 0 gets at least 1. At the other end 999 would give 78.9 and is held at 78, one short
    // of full. Values below 0 give 0.
    EXPECT_FLOAT_EQ(bar.CalcWidth(1), 1.0f);
    EXPECT_FLOAT_EQ(bar.CalcWidth(999), 78.0f);
    EXPECT_FLOAT_EQ(bar.CalcWidth(1000), 79.0f);
    EXPECT_FLOAT_EQ(bar.CalcWidth(-5), 0.0f);
    bar.Init(5, 0);  // a maximum of 0 counts as 1
    EXPECT_EQ(bar.GetMax(), 1);
    // The value 5 is clamped to the corrected maximum of 1. CalcWidth below clamps its argument as
    // well, so 5 gives the full 79 and no more.
    EXPECT_EQ(bar.GetValue(), 1);
    EXPECT_FLOAT_EQ(bar.CalcWidth(5), 79.0f);
}

TEST_F(BattleHUDDisplayTest, ABarAnimatesForOneSecondAlongTheFourthPower) {
    auto* root = engine::GameObject::Create("bar");
    auto* val = engine::GameObject::Create("val", root->transform())->AddComponent<engine::RectTransform>();
    auto* dmg = engine::GameObject::Create("dmg", root->transform())->AddComponent<engine::RectTransform>();
    // Equal anchors make the rect's width depend on sizeDelta alone, not on the parent, and the
    // pivot at the left edge keeps that edge still while the width shrinks. So 200 is the full
    // width here.
    val->anchorMin = val->anchorMax = dmg->anchorMin = dmg->anchorMax = {0, 0.5f};
    val->pivot = dmg->pivot = {0, 0.5f};
    val->sizeDelta = dmg->sizeDelta = {200, 10};
    BattleUIBar bar;
    bar.InitRect(nullptr, dmg, nullptr, val);
    bar.Init(100, 100);
    bar.Set(70);  // a loss: the value bar jumps, the trail follows
    // 70 of 100 on a 200 wide bar is 140, reached at once, while the trail still stands at the old
    // 200.
    EXPECT_FLOAT_EQ(val->rect().width, 140.0f);
    EXPECT_TRUE(dmg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(dmg->rect().width, 200.0f);
    // Step the bar with the frames' delta, as its owner does, and follow the same rule.
    float expected = 100;
    float sec = 0;
    for (int f = 0; f < 29; ++f) {
        Frames(1);
        bar.Update();
        sec += 1.0f / 30.0f;
        // Each step covers sec to the fourth power of the remaining distance, not of the whole. At
        // half a second that is 1/16 of the rest, and the trail has only come down from 100 to
        // about 94.
        if (sec < 1.0f) expected += (70.0f - expected) * std::pow(sec, 4.0f);
        // Slow at first: after half a second it has covered well under half the way.
        if (f == 14) {
            EXPECT_GT(bar.GetAnimValue(), 85.0f);
            EXPECT_FLOAT_EQ(dmg->rect().width, bar.CalcWidth(bar.GetAnimValue()));
        }
    }
    EXPECT_TRUE(bar.IsAnimating());
    EXPECT_NEAR(bar.GetAnimValue(), expected, 0.05f);
    // Twenty-nine steps leave the bar just under one second. Two more updates take it to 31/30 s,
    // past the end even if thirty float additions of 1/30 fall a little short of 1.
    Frames(2);
    bar.Update();
    bar.Update();
    EXPECT_FALSE(bar.IsAnimating());
    EXPECT_FALSE(dmg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(val->rect().width, 140.0f);
}

TEST_F(BattleHUDPlaybackTest, PlayerPanelFlagsFollowHP) {
    BattleUIPlayerInfo* p = hud->GetPlayerInfo(0);
    ASSERT_NE(p, nullptr);
    engine::Animator* a = p->GetAnimator();
    ASSERT_NE(a, nullptr);
    // The limit lies at a fifth of the maximum and is exclusive: 19 of 100 sets the dying flag, 20
    // clears it.
    p->UpdateHPAP(19, 100, 10, 10);
    EXPECT_TRUE(a->GetBool("DyingFlag"));
    p->UpdateHPAP(20, 100, 10, 10);
    EXPECT_FALSE(a->GetBool("DyingFlag"));
    p->UpdateHPAP(40, 2);
    // At 0 HP only the dead flag is set, so the animator never has both states asked for at once.
    // The two-argument form takes HP and AP, and HP above 0 clears the dead flag again below.
    p->UpdateHPAP(0, 2);
    EXPECT_TRUE(a->GetBool("DeadFlag"));
    EXPECT_FALSE(a->GetBool("DyingFlag"));
    EXPECT_EQ(p->GetHPText()->text, "0");
    p->UpdateHPAP(30, 5);
    EXPECT_FALSE(a->GetBool("DeadFlag"));
    EXPECT_EQ(p->GetAPText()->text, "5");
    EXPECT_TRUE(p->GetHPBar().IsAnimating());
}

TEST_F(BattleHUDPlaybackTest, ReshowingASkillGuideReportsTheFirstAndKeepsTheSecondUp) {
    int firstHidden = 0, secondHidden = 0;
    Hud::SetMode_Battle();
    BattleUISkillGuide* g = hud->GetSkillGuide(0);
    ASSERT_NE(g, nullptr);
    g->gameObject()->SetActive(true);
    g->Show("一", "first", nullptr, [&] { ++firstHidden; });
    Frames(20);  // shown, its hide pending
    ASSERT_TRUE(g->IsHidePending());
    // A new showing ends the one before it, so the first callback runs inside this call and not
    // when its own hide would have come due.
    g->Show("二", "second", nullptr, [&] { ++secondHidden; });
    EXPECT_EQ(firstHidden, 1);
    // The first showing's pending hide must not take the second down early.
    Frames(25);
    EXPECT_EQ(secondHidden, 0);
    EXPECT_EQ(g->GetTitleText()->text, "二");
    // Together with the 25 frames before, 55 frames have passed since the second showing, enough
    // for its own hide. The first callback must still have run only once.
    Frames(30);
    EXPECT_EQ(secondHidden, 1);
    EXPECT_EQ(firstHidden, 1);
    EXPECT_FALSE(g->GetIconImage()->IsEnabled());
}

TEST_F(BattleHUDPlaybackTest, PassiveBannersReportOnceByTheLongerSide) {
    BattleMonsterInfo enemy;
    enemy.m_EnemyType = eEnemyType::Normal;
    BattleMonsterInfo player;
    player.m_EnemyType = eEnemyType::Player;
    std::vector<Hud::PassiveSkillEffectGuideRequest> requests;
    // Eight player entries are more than the banners show by name: the seventh, index 6, reads
    // "...etc." instead. The enemy side has three, so the eight on the player side decide when the
    // callback runs.
    for (int i = 0; i < 8; ++i) requests.push_back({&player, nullptr});
    for (int i = 0; i < 3; ++i) requests.push_back({&enemy, nullptr});
    int hidden = 0;
    Hud::SetMode_Battle();
    Hud::DispPassiveSkillGuide(requests, [&] { ++hidden; });
    EXPECT_EQ(hud->GetPassiveSkillGuide(0, 6)->GetNameText()->text, "...etc.");
    EXPECT_TRUE(hud->GetPassiveSkillGuide(1, 2)->IsEnemy());
    EXPECT_EQ(hidden, 0);
    Frames(30 * 4);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(hud->GetPassiveSkillGuide(0, 6)->gameObject()->activeSelf());

    // Equal sides: the player side's last banner reports, once.
    hidden = 0;
    // The sides are mixed on purpose of order: the requests are sorted by the owner's m_EnemyType,
    // giving two banners each. With equal sides both finish together, and the callback must still
    // run once, not twice.
    requests = {{&player, nullptr}, {&enemy, nullptr}, {&player, nullptr}, {&enemy, nullptr}};
    Hud::DispPassiveSkillGuide(requests, [&] { ++hidden; });
    Frames(30 * 4);
    EXPECT_EQ(hidden, 1);

    hidden = 0;
    // With nothing to show the callback runs inside the call, before a frame passes. A caller that
    // waits for it would otherwise never go on.
    Hud::DispPassiveSkillGuide({}, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
}

}  // namespace

namespace {

TEST_F(BattleHUDPlaybackTest, TheTargetWindowOpensOnceAndCountsAPickWhileOpening) {
    BattleUITargetSelect* w = hud->GetTargetSelect();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetMode(), BattleUITargetSelect::eMode::Off);
    w->Out();  // closing a closed window does nothing
    EXPECT_EQ(w->GetMode(), BattleUITargetSelect::eMode::Off);
    Hud::SetMode_EnemySelect(5);
    EXPECT_EQ(w->GetMode(), BattleUITargetSelect::eMode::In);
    w->OnButton(1);  // a pick during the opening
    w->In();         // a second opening is ignored and keeps the pick
    EXPECT_TRUE(w->IsDecided());
    // The pick made in mode In does not cut the opening short: the window still goes on to Exec,
    // and the index is kept until then.
    Frames(10);
    EXPECT_EQ(w->GetMode(), BattleUITargetSelect::eMode::Exec);
    EXPECT_EQ(w->GetButtonIdx(), 1);

    // Entries: enemies with HP are offered, a fallen one is not.
    BattleMonsterInfo down;
    down.m_CurrentStatus.m_HP = 0;
    Hud::EnableEnemySelect(0, &monster, true);
    Hud::EnableEnemySelect(1, &down, false);
    EXPECT_TRUE(w->IsEntryShown(0));
    EXPECT_FALSE(w->IsEntryShown(1));
    EXPECT_EQ(w->GetHPText(0)->text, "80");
    Hud::SetMode_Battle();
    // Closing is animated too, so the window is off and its object inactive only after some
    // frames.
    Frames(10);
    EXPECT_EQ(w->GetMode(), BattleUITargetSelect::eMode::Off);
    EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(BattleHUDPlaybackTest, CommandNamesShowWholeAndTheBoostGaugeEases) {
    battletest::Masters m;
    m.Skill(901).name = "かみつく";
    m.Effect(901, eActiveSkillEffectType::Damage, eActiveSkillTarget::Enemy, battletest::DamageParams(10));
    m.Skill(902).name = "ひか";
    m.Effect(902, eActiveSkillEffectType::Damage, eActiveSkillTarget::AllEnemy, battletest::DamageParams(10));
    m.Install();
    auto longSkill = BattleSkillInfo::Create(901, 1);
    auto shortSkill = BattleSkillInfo::Create(902, 1);
    ASSERT_TRUE(longSkill && shortSkill);
    BattleUICommandButton* b = hud->GetPlayerInfo(0)->GetCommandButton();
    ASSERT_NE(b, nullptr);
    // The boost values are set before the skill is handed over, so that the button can show them
    // from the first call.
    monster.m_SkillBoostPoint = 100;
    monster.m_IsSkillBoost = true;
    Hud::SetMonsterSkillInfo(0, &monster, shortSkill.get(), nullptr, -1, false);
    EXPECT_EQ(b->GetCommandText()->text, "ひか");
    EXPECT_EQ(b->GetAnimatorState(), "commandbtn_E");
    // A longer name is whole too, and stays so.
    Hud::SetMonsterSkillInfo(0, &monster, longSkill.get(), &monster, 6, false);
    EXPECT_EQ(b->GetCommandText()->text, "かみつく");
    // Five seconds of frames: the text and its x position must be the same afterwards, so the name
    // neither scrolls nor gets cut.
    Frames(150);
    EXPECT_EQ(b->GetCommandText()->text, "かみつく");
    EXPECT_FLOAT_EQ(b->GetCommandText()->transform()->localPosition().x, BattleUICommandButton::kTextX);
    Frames(1);
    // Full and boosted: the name turns red and the full mark shows.
    EXPECT_FLOAT_EQ(b->GetCommandText()->color.g, BattleUICommandButton::kBoostTextColor.g);
    EXPECT_TRUE(b->GetBoostFull()->activeSelf());

    // From 0 to 100 points the fill moves 30 % of the way each frame.
    monster.m_SkillBoostPoint = 0;
    b->SetSkillBoost(false, 0, false);
    b->SetSkillBoost(false, 100, true);
    Frames(1);
    // The rate covers 0.3 of what is left to the target of 1: first 0 + 0.3 * 1 = 0.3, then 0.3 +
    // 0.3 * 0.7 = 0.51.
    EXPECT_NEAR(b->GetSkillBoostPointRate(), 0.3f, 1e-5f);
    Frames(1);
    EXPECT_NEAR(b->GetSkillBoostPointRate(), 0.51f, 1e-5f);
    // The full mark follows the fill drawn, not the points: they are already 100, but the gauge is
    // only half way. After 22 steps less than a thousandth of the way is left and the mark shows.
    EXPECT_FALSE(b->GetBoostFull()->activeSelf());
    Frames(20);
    EXPECT_TRUE(b->GetBoostFull()->activeSelf());
    EXPECT_FLOAT_EQ(b->GetCommandText()->color.g, 1.0f);  // not boosting: white
}

}  // namespace
