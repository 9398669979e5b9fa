/*
 * Checks how presses become the answers that battle code polls, and how the HUD modes set the
 * controls. A press, toggle or pick is latched after a frame's updates: CheckInpHold tells whether
 * a button is down, CheckInpTrig is true for one frame when it goes down, and the GetInp queries
 * turn triggers into list positions. A probe component polls inside the update, since the answer
 * depends on the moment it is asked for. Most tests call the HUD's handlers directly for exact
 * timing; those about clicks, long presses and the background send real taps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/scene/BattleHUDTestSupport.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUIEnemyInfo.h"
#include "battle/scene/BattleUIHeatGauge.h"
#include "battle/scene/BattleUIMonsterDescription.h"
#include "battle/scene/BattleUISkillInfo.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widgets.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterDescriptionController.h"
#include "support/EngineTest.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/LongPressHandler.h"

namespace {

using hudtest::FrameProbe;
using Hud = BattleUICommandSelect;

class BattleHUDInputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        BackBtnMgr::Initialize();
        app->AddSystem(&animation);
        // This setting is static and outlives a test, so it is set here before each HUD is built.
        BattleMgr::SetItemEnabled(true);
        hud = hudtest::MakeHUD();
        ASSERT_NE(hud, nullptr);
        Frames(1);  // the HUD builds itself on its first frame
        probe = engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
    }

    // Records, per frame, what a poller in an update sees of `button`. `act` presses through the
    // HUD's handlers or toggles themselves, inside an update, so the latch is timed frame by frame
    // from the press; real taps are in AClickOnASkillButtonRaisesItsSkill and the long press.
    struct Seen {
        // Keyed by the probe's frame number, which starts at 0 for each watch.
        std::map<int, bool> trig, hold;
    };
    // The order inside one update matters: the trigger is read before act and the hold after it.
    // So in the frame of a press trig still shows the state before it, while hold already shows
    // what the press did.
    Seen Watch(eBattleButton button, std::function<void(int)> act, int frames) {
        Seen seen;
        probe->frame = 0;
        probe->onUpdate = [&](int f) {
            seen.trig[f] = Hud::CheckInpTrig(button);
            if (act) act(f);
            seen.hold[f] = Hud::CheckInpHold(button);
        };
        Frames(frames);
        // The callback refers to locals of this call, so it must be gone before they are.
        probe->onUpdate = nullptr;
        return seen;
    }

    engine::AnimationSystem animation;
    Hud* hud = nullptr;
    FrameProbe* probe = nullptr;
};

TEST_F(BattleHUDInputTest, ATapTriggersOnceInTheFrameAfterIt) {
    // The tap comes in frame 1, after that frame's trigger was read. The latch at the end of frame
    // 1 turns it into the trigger of frame 2 and clears the hold, and the next latch ends the
    // trigger.
    Seen s = Watch(
        eBattleButton::Go,
        [&](int f) {
            if (f == 1) hud->OnButton(eBattleButton::Go);
        },
        4);
    EXPECT_FALSE(s.trig[1]);
    EXPECT_TRUE(s.hold[1]);  // held between the tap and its frame's latch only
    EXPECT_TRUE(s.trig[2]);
    EXPECT_FALSE(s.hold[2]);
    EXPECT_FALSE(s.trig[3]);
}

TEST_F(BattleHUDInputTest, TapsInTwoFramesInARowTriggerOnce) {
    Seen s = Watch(
        eBattleButton::Go,
        [&](int f) {
            if (f == 1 || f == 2) hud->OnButton(eBattleButton::Go);
        },
        5);
    // A trigger needs a latch without the button before it. The tap of frame 2 is latched right
    // after that of frame 1, so it counts as the same press and frame 3 stays silent.
    EXPECT_TRUE(s.trig[2]);
    EXPECT_FALSE(s.trig[3]);
    EXPECT_FALSE(s.trig[4]);
}

TEST_F(BattleHUDInputTest, TheSkipToggleIsHeldWhileOnAndTriggersOnce) {
    engine::Toggle* skip = hud->GetSkipToggle();
    ASSERT_NE(skip, nullptr);
    Seen s = Watch(
        eBattleButton::Skip,
        [&](int f) {
            if (f == 1) skip->SetIsOn(true);
            if (f == 5) skip->SetIsOn(false);
        },
        8);
    // Held from the latch of the frame it went on through the frame it went off.
    EXPECT_FALSE(s.hold[1]);
    for (int f = 2; f <= 5; ++f) EXPECT_TRUE(s.hold[f]) << f;
    EXPECT_FALSE(s.hold[6]);
    int triggers = 0;
    for (auto& [f, t] : s.trig) triggers += t ? 1 : 0;
    EXPECT_EQ(triggers, 1);
    // The trigger comes a frame later than for a tap. The toggle is only looked at by the latch,
    // so it becomes held at the end of frame 1 and triggers from the latch at the end of frame 2.
    // For the same reason it still counts as held in frame 5, where it is switched off.
    EXPECT_TRUE(s.trig[3]);
}

TEST_F(BattleHUDInputTest, ATargetPickIsReturnedTwoFramesLaterOnlyWhileATargetModeIsSet) {
    Hud::SetMode_EnemySelect(5);
    Frames(1);
    std::map<int, int> idx;
    probe->frame = 0;
    probe->onUpdate = [&](int f) {
        // The query is read before the pick is made in frame 1. The pick then takes one latch to
        // become held and another to trigger, so the index is seen in frame 3 alone; the other
        // frames give -1.
        idx[f] = Hud::GetInpSkillTargetBtnIdx();
        if (f == 1) hud->GetTargetSelect()->OnButton(2);
    };
    Frames(5);
    EXPECT_EQ(idx[1], -1);
    EXPECT_EQ(idx[2], -1);
    EXPECT_EQ(idx[3], 2);
    EXPECT_EQ(idx[4], -1);

    // Once the setter clears the target mode the held pick is no longer raised.
    Hud::SetMode_Battle();
    probe->frame = 0;
    // Starts as true, so the check below also fails if the probe never gets to frame 2.
    bool held = true;
    probe->onUpdate = [&](int f) {
        if (f == 2) held = Hud::CheckInpHold(eBattleButton::SkillTarget_2);
    };
    Frames(3);
    EXPECT_FALSE(held);
}

TEST_F(BattleHUDInputTest, IndexQueriesAnswerTheListPosition) {
    probe->frame = 0;
    std::map<std::string, int> got;
    probe->onUpdate = [&](int f) {
        // Several buttons pressed in one frame are latched together and answered separately one
        // frame later.
        if (f == 0) {
            hud->OnButton(eBattleButton::Enemy_2);
            hud->OnButton(eBattleButton::Skill_4);
            hud->OnButton(eBattleButton::Command_1);
        }
        if (f == 1) {
            got["monster"] = Hud::GetInpMonsterBtnIdx();
            got["enemy"] = Hud::GetInpEnemyBtnIdx();
            got["player"] = Hud::GetInpPlayerBtnIdx();
            got["skill"] = Hud::GetInpSkillBtnIdx();
            got["boost"] = Hud::GetInpSkillBoostBtnIdx();
            got["command"] = Hud::GetInpCommandBtnIdx();
        }
    };
    Frames(2);
    // The monster list has the five players first and the enemies after them, so Enemy_2 is 5 + 2
    // = 7 there and 2 in the enemy list. Lists without a press answer -1: a skill press is not a
    // boost press.
    EXPECT_EQ(got["monster"], 7);
    EXPECT_EQ(got["enemy"], 2);
    EXPECT_EQ(got["player"], -1);
    EXPECT_EQ(got["skill"], 4);
    EXPECT_EQ(got["boost"], -1);
    EXPECT_EQ(got["command"], 1);
}

TEST_F(BattleHUDInputTest, AClickOnASkillButtonRaisesItsSkill) {
    Hud::SetMode_SkillSelect(0);
    UITap taps(*app);
    bool trig = false;
    // Collects over the frames, because the trigger lasts one frame only and Tap decides how many
    // frames it runs.
    probe->onUpdate = [&](int) { trig = trig || Hud::CheckInpTrig(eBattleButton::Skill_3); };
    EXPECT_TRUE(taps.Tap(hud->GetSkillButton(3)));
    EXPECT_FALSE(trig);  // latched after the frame's updates
    Frames(1);
    EXPECT_TRUE(trig);
    probe->onUpdate = nullptr;
}

TEST_F(BattleHUDInputTest, TheBackKeyActsByMode) {
    // Presses the back key in frame 0 and reads the button in frame 1, the only frame in which its
    // trigger would show.
    auto backRaises = [&](eBattleButton b) {
        bool trig = false;
        probe->frame = 0;
        probe->onUpdate = [&](int f) {
            if (f == 0) hud->OnBackKey();
            if (f == 1) trig = Hud::CheckInpTrig(b);
        };
        Frames(2);
        return trig;
    };
    Hud::SetMode_CommandConfirm();
    // Confirming the commands gives the back key neither of the two buttons. Choosing a skill
    // makes it Close, and the monster information makes it a press on the background.
    EXPECT_FALSE(backRaises(eBattleButton::Close));
    EXPECT_FALSE(backRaises(eBattleButton::BG));
    Hud::SetMode_SkillSelect(0);
    EXPECT_TRUE(backRaises(eBattleButton::Close));
    Hud::SetMode_MonsterInfo();
    EXPECT_TRUE(backRaises(eBattleButton::BG));
    Hud::SetMode_Battle();
    EXPECT_FALSE(hud->GetSkipToggle()->isOn);
    // In battle the key turns the skip toggle on directly, so the result can be read without a
    // frame in between.
    hud->OnBackKey();
    EXPECT_TRUE(hud->GetSkipToggle()->isOn);
    // The HUD's handler is the one on top of the back-key stack.
    ASSERT_NE(BackBtnMgr::Current(), nullptr);
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 1u);
}

TEST_F(BattleHUDInputTest, SkillButtonCountIsClampedToOneToSix) {
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < 6; ++i) n += hud->GetSkillButton(i)->gameObject()->activeSelf() ? 1 : 0;
        return n;
    };
    // One button stays even for a count of 0, and 9 stops at the six that exist.
    Hud::SetSkillButtonNum(0);
    EXPECT_EQ(shown(), 1);
    Hud::SetSkillButtonNum(9);
    EXPECT_EQ(shown(), 6);
    Hud::SetSkillButtonNum(4);
    EXPECT_EQ(shown(), 4);
}

TEST_F(BattleHUDInputTest, TheHelpButtonCyclesAndNamesTheNextMode) {
    // The press needs a latch and then a trigger before the mode changes, hence three frames.
    auto help = [&] {
        probe->frame = 0;
        probe->onUpdate = [&](int f) {
            if (f == 0) hud->OnButton(eBattleButton::Help);
        };
        Frames(3);
    };
    auto label = [&] {
        return hud->GetFuncButton(Hud::FUNC_BTN_IDX_Help)
            ->gameObject()
            ->GetComponentInChildren<engine::Text>(true)
            ->text;
    };
    Hud::SetMode_SkillSelect(0);
    // The label names the mode the next press leads to, not the current one. In Summary it is text
    // 1 for Detail, and in Detail it is text 2 for GrowthValue.
    EXPECT_EQ(label(), TextManager::GetText(AllText::CommonMonsterSkillInfoMode_1));
    help();
    EXPECT_EQ(hud->GetSkillInfoMode(), eMonsterSkillInfoMode::Detail);
    EXPECT_EQ(label(), TextManager::GetText(AllText::CommonMonsterSkillInfoMode_2));
    help();
    EXPECT_EQ(hud->GetSkillInfoMode(), eMonsterSkillInfoMode::GrowthValue);
    help();
    EXPECT_EQ(hud->GetSkillInfoMode(), eMonsterSkillInfoMode::Summary);

    // Items have no growth value: Summary and Detail only.
    Hud::SetMode_ItemSelect(0);
    help();
    EXPECT_EQ(hud->GetSkillInfoMode(), eMonsterSkillInfoMode::Detail);
    // With two modes in the cycle, the one after Detail is Summary, so the label here is text 0,
    // where the skill list has text 2.
    EXPECT_EQ(label(), TextManager::GetText(AllText::CommonMonsterSkillInfoMode_0));
    help();
    EXPECT_EQ(hud->GetSkillInfoMode(), eMonsterSkillInfoMode::Summary);
    // The item button now leads back to the skills.
    EXPECT_EQ(hud->GetFuncButton(Hud::FUNC_BTN_IDX_Item)
                  ->gameObject()
                  ->GetComponentInChildren<engine::Text>(true)
                  ->text,
              TextManager::GetText(AllText::CommonActiveSkill));
}

TEST_F(BattleHUDInputTest, ModeSettersSetTheControls) {
    Hud::SetMode_EnemySelect(5);
    EXPECT_EQ(hud->GetUIMode(), Hud::eUIMode::Select);
    EXPECT_EQ(hud->GetTargetSelectMode(), Hud::eTargetSelectMode::Enemy);
    // While a target is chosen the player can go back but not ask for help.
    EXPECT_FALSE(hud->GetFuncButton(Hud::FUNC_BTN_IDX_Help)->interactable);
    EXPECT_TRUE(hud->GetFuncButton(Hud::FUNC_BTN_IDX_Back)->interactable);
    EXPECT_FALSE(Hud::IsCommandUIClosed());
    Hud::SetMode_Battle();
    EXPECT_EQ(hud->GetTargetSelectMode(), Hud::eTargetSelectMode::None);
    EXPECT_FALSE(hud->GetFuncButton(Hud::FUNC_BTN_IDX_Back)->interactable);
    // The mode changes at once, but the command area takes some frames to slide away, and
    // IsCommandUIClosed is true only after that.
    Frames(15);
    EXPECT_TRUE(Hud::IsCommandUIClosed());

    // A battle without items hides the item button whenever a setter touches it.
    BattleMgr::SetItemEnabled(false);
    Hud::SetMode_SkillSelect(0);
    EXPECT_FALSE(hud->GetFuncButton(Hud::FUNC_BTN_IDX_Item)->gameObject()->activeSelf());
    // Put back because the setting is shared by the whole program.
    BattleMgr::SetItemEnabled(true);
}

// The unit description is the monster screens' status window: it opens on the unit in its
// battle form, steps its three pages round in both directions with one marker lit, and its unit
// buttons raise the HUD's previous and next.
TEST_F(BattleHUDInputTest, TheUnitDescriptionIsTheStatusWindowSteppedByItsButtons) {
    using Mode = eMonsterCompositionWindowAInfoMode;
    BattleUIMonsterDescription* description = hud->GetMonsterDescription();
    ASSERT_TRUE(description);
    MonsterDescriptionView* view = description->GetDescriptionView();
    MonsterCompositionWindowAController* window = description->GetInfoWindow();
    ASSERT_TRUE(view && window);
    // The window is also used outside battle; here its feed, lock and rearrange buttons must be
    // absent or hidden.
    for (engine::GameObject* left :
         {view->feedButtonRoot.Get(), view->lockButtonRoot.Get(), view->skillRearrangeButtonRoot.Get()})
        EXPECT_TRUE(!left || !left->activeSelf());

    Hud::SetMode_MonsterInfo();
    ASSERT_TRUE(window->view) << "the window builds its view when the panel first shows";
    BattleMonsterInfo unit;
    unit.m_Name = "テスト";
    Hud::ShowMonsterInfo(7, &unit);
    Frames(20);
    EXPECT_EQ(window->GetMonsterInfo(), &unit);
    EXPECT_EQ(window->GetStatusInfoMode(), eMonsterCompositionWindowAStatusInfoMode::Battle);
    EXPECT_EQ(window->GetInfoMode(), Mode::Status);

    UITap taps(*app);
    // Steps forward through pages 1 and 2 and round to 0, then back from 0 to 2, so both
    // directions are seen to wrap. Each step starts from the page the last one left, so their
    // order matters.
    const struct {
        engine::Button* button;
        int index;
        Mode mode;
    } steps[] = {{view->nextInfoButton.Get(), 1, Mode::ActiveSkill},
                 {view->nextInfoButton.Get(), 2, Mode::PassiveSkill},
                 {view->nextInfoButton.Get(), 0, Mode::Status},
                 {view->prevInfoButton.Get(), 2, Mode::PassiveSkill}};
    for (const auto& step : steps) {
        ASSERT_TRUE(taps.Tap(step.button));
        Frames(20);  // the window closes and opens again on the new page
        EXPECT_EQ(description->GetInfoModeIndex(), step.index);
        EXPECT_EQ(window->GetInfoMode(), step.mode) << step.index;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(view->selectInfoMarkerList[size_t(i)]->activeSelf(), i == step.index) << step.index;
    }

    bool prev = false, next = false;
    // Both triggers last one frame, so the probe remembers whether they were ever seen. The frame
    // after each tap lets its latch reach an update.
    probe->onUpdate = [&](int) {
        prev = prev || Hud::CheckInpTrig(eBattleButton::PrevMonsterInfo);
        next = next || Hud::CheckInpTrig(eBattleButton::NextMonsterInfo);
    };
    ASSERT_TRUE(taps.Tap(description->GetPrevButton()));
    Frames(1);
    EXPECT_TRUE(prev);
    ASSERT_TRUE(taps.Tap(description->GetNextButton()));
    Frames(1);
    EXPECT_TRUE(next);
    probe->onUpdate = nullptr;
}

TEST_F(BattleHUDInputTest, EnemyWidgetsAreBuiltForTheParty) {
    struct Case {
        int num;
        bool raid;
        int built;
        bool gauge;
    };
    // The cases run one after another on the same HUD, so each call must also undo the last. A
    // raid builds one enemy with the heat gauge whatever the number; the next case must drop the
    // gauge. Otherwise the number is held between 1 and 5, and going from 7 to 3 must take two
    // widgets away again.
    for (Case c : {Case{3, true, 1, true}, Case{0, false, 1, false}, Case{7, false, 5, false},
                   Case{3, false, 3, false}}) {
        Hud::SetEnemyPartyInfo(c.num, c.raid);
        EXPECT_EQ(hud->GetEnemyNum(), c.built) << c.num;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(hud->GetEnemyInfo(i) != nullptr, i < c.built) << c.num << " " << i;
        EXPECT_EQ(hud->GetHeatGauge() != nullptr, c.gauge);
    }
}

// Uses no fixture, so there is no HUD behind the static calls. Queries then answer as if nothing
// were pressed, and the two "finished" questions answer true, so a caller waiting on them is not
// held up. For the same reason the banner callback still runs.
TEST(BattleHUDWithoutInstance, EveryCallIsHarmless) {
    ASSERT_EQ(Hud::Instantiate(), nullptr);
    EXPECT_FALSE(Hud::CheckInpTrig(eBattleButton::Go));
    EXPECT_FALSE(Hud::CheckInpHold(eBattleButton::Skip));
    EXPECT_EQ(Hud::GetInpMonsterBtnIdx(), -1);
    EXPECT_EQ(Hud::GetInpSkillTargetBtnIdx(), -1);
    EXPECT_TRUE(Hud::IsCommandUIClosed());
    EXPECT_TRUE(Hud::IsDamageEffectFinished());
    EXPECT_EQ(Hud::MakeCommandBtn(), nullptr);
    Hud::SetMode_Battle();
    Hud::DispChangeHP(3, -10, BattleActionInfo::eChangeHPType::Attack,
                      BattleActionInfo::eChangeHPAdditionalInfo::None,
                      BattleActionInfo::eChangeHPAdditionalInfo::None, 1);
    Hud::InitSkipMode(true);
    int hidden = 0;
    Hud::DispPassiveSkillGuide({}, [&] { ++hidden; });
    EXPECT_EQ(hidden, 1);
}

}  // namespace

namespace {

TEST_F(BattleHUDInputTest, ALongPressRaisesTheBoostWhileHeldAndNoSkillAtRelease) {
    Hud::SetMode_SkillSelect(0);
    engine::Button* btn = hud->GetSkillButton(2);
    auto* hold = btn->gameObject()->GetComponent<LongPressHandler>();
    ASSERT_NE(hold, nullptr);
    EXPECT_FLOAT_EQ(hold->targetTime, 0.6f);
    int boosts = 0, skills = 0;
    probe->frame = 0;
    probe->onUpdate = [&](int) {
        // Counts rather than remembers, since a boost raised again in each frame of the hold would
        // be just as wrong as none.
        boosts += Hud::CheckInpTrig(eBattleButton::SkillBoost_2) ? 1 : 0;
        skills += Hud::CheckInpTrig(eBattleButton::Skill_2) ? 1 : 0;
    };
    UITap taps(*app);
    EXPECT_TRUE(taps.Hold(btn, 25));  // 0.83 s held, and the release that ends the long press
    EXPECT_EQ(boosts, 1);
    // Gives a skill press from the release time to come through before it is ruled out.
    Frames(3);
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(skills, 0);

    // On a button that takes no input the hold raises nothing.
    Hud::EnableSkillSelect(2, false);
    boosts = 0;
    taps.Hold(btn, 25);
    EXPECT_EQ(boosts, 0);
    probe->onUpdate = nullptr;
}

}  // namespace

// The unit's description is left by a tap on the empty battle screen beside it: the background
// takes the press, so the release reaches it; a tap on the description itself is not one.
TEST_F(BattleHUDInputTest, ATapOnTheEmptyScreenRaisesTheBackground) {
    Hud::SetMode_MonsterInfo();
    BattleMonsterInfo unit;
    unit.m_Name = "テスト";
    Hud::ShowMonsterInfo(7, &unit);
    Frames(20);
    // A point near the corner of the screen. The raycast first makes sure that the background is
    // what lies there, so a failure can be told from a widget in the way.
    const engine::Vector2 empty(20, 20);
    engine::GameObject* hit = engine::UISystem::Raycast(empty);
    ASSERT_TRUE(hit && hit->GetName() == "battle_bg") << (hit ? UITap::PathOf(hit) : "nothing");
    // Sends a real tap and tells whether the background button triggered; the two frames after it
    // let the latch reach an update.
    auto raisedBy = [&](engine::Vector2 point) {
        bool raised = false;
        probe->onUpdate = [&](int) { raised = raised || Hud::CheckInpTrig(eBattleButton::BG); };
        UITap taps(*app);
        taps.TapAt(point);
        Frames(2);
        probe->onUpdate = nullptr;
        return raised;
    };
    EXPECT_TRUE(raisedBy(empty));
    const auto onDescription =
        UITap::ScreenPoint(hud->GetMonsterDescription()->GetInfoWindow()->gameObject());
    // The point is optional, so it is checked before it is used.
    ASSERT_TRUE(onDescription);
    EXPECT_FALSE(raisedBy(*onDescription));
}
