/*
 * Draws the HUD offscreen in fixed situations and compares the last frame with stored pictures.
 * The fixtures install their own skill data, build units from it and bind them to the HUD or to
 * one command button. A test then sets a mode, lets the animations settle, switches off picture
 * slots without a sprite and draws one more frame before comparing. The command button tests also
 * read pixels and the text's own fit data, to show that a name is whole, inside its label and
 * still.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleActionInfo.h"
#include "battle/scene/BattleHUDTestSupport.h"
#include "battle/scene/BattleUICommandButton.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUIMonsterDescription.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "engine/assets/Template.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/Util.h"
#include "monster/MonsterThumbnailController.h"
#include "support/GoldenFrame.h"
#include "support/PresentationTest.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/UISetupObject.h"

namespace {

using Hud = BattleUICommandSelect;
// Built from the source directory given at compile time, so the pictures are found whatever
// directory the tests run in.
const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/battle/scene/golden";

// The HUD drawn offscreen at half the 1080 x 1920 layout, with Japanese names.
class BattleHUDGoldenTest : public PresentationTest {
protected:
    // The size is set before the base SetUp, so that it is in place when the base prepares the
    // presentation. The skills are installed before the units are made, because the units name
    // them by id.
    void SetUp() override {
        width = 540;
        height = 960;
        PresentationTest::SetUp();
        BackBtnMgr::Initialize();
        battletest::Masters m;
        const char* names[] = {"ファイアボール", "ヒール", "かみつく", "アイスランス", "まもる", "いかずち"};
        const eActiveSkillTarget targets[] = {eActiveSkillTarget::Enemy, eActiveSkillTarget::Member,
                                              eActiveSkillTarget::Enemy, eActiveSkillTarget::AllEnemy,
                                              eActiveSkillTarget::Self,  eActiveSkillTarget::RandomEnemy};
        // Six skills with ids 100 to 105, one for each command slot. Their targets differ, so that
        // the pictures cover single, group, own side, self and random targets.
        for (int i = 0; i < 6; ++i) {
            auto& s = m.Skill(100 + i, eActiveSkillActionType::Attack, 8 + i * 4);
            s.name = names[i];
            s.description = "敵1体にダメージを与える。";
            m.Effect(100 + i, eActiveSkillEffectType::Damage, targets[i], battletest::DamageParams(100));
        }
        m.Install();
        const char* monsterNames[] = {"ドラバズ", "ウズロ", "ガルム", "ピリカ", "ノクト"};
        // Units 0 to 4 are the players and 5 to 9 the enemies, who reuse the same five names. HP
        // and AP grow with the index: unit 1 has 120 + 17 = 137 HP and 63 AP, unit 3 has 171 and
        // 69. The status updates below repeat these as maximums, so a change here must be made
        // there too.
        for (int i = 0; i < 10; ++i) {
            battletest::UnitSpec spec;
            spec.hp = 120 + 17 * i;
            spec.ap = 60 + 3 * i;
            spec.type = i < 5 ? eEnemyType::Player : eEnemyType::Normal;
            spec.skills = {100, 101, 102, 103, 104, 105};
            units.push_back(battletest::MakeUnit(spec));
            units.back()->m_Name = monsterNames[i % 5];
        }
        MakeCanvas();
        // The component types are registered and the shared pictures loaded before the HUD is made
        // from its templates.
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");  // the icon and frame pictures
        hud = hudtest::MakeHUD();
        ASSERT_NE(hud, nullptr);
        Frames(1);
        Hud::SetEnemyPartyInfo(3, false);
        // Covers the five player slots and the three enemies of the party, slots 5 to 7.
        for (int i = 0; i < 8; ++i) {
            const int slot = i < 5 ? i : i;
            Hud::InitMonsterInfo(slot, units[static_cast<size_t>(slot)].get());
        }
        // Gives the pictures more than full bars: unit 1 is at 40 of 137, still above the fifth
        // where the dying state begins, and unit 3 has fallen. Unit 0 carries a buff.
        Hud::UpdateMonsterStatus(1, 40, 137, 30, 63);
        Hud::UpdateMonsterStatus(3, 0, 171, 0, 69);
        Hud::UpdateMonsterBuff(0, eBuffType::AtkUp, 3, 0, 0, 0);
        // Members 0 to 4 take skills 0, 1, 2, 0, 1, each aimed at the enemy in slot 5.
        for (int i = 0; i < 5; ++i)
            Hud::SetMonsterSkillInfo(i, units[static_cast<size_t>(i)].get(),
                                     units[static_cast<size_t>(i)]->GetSkillInfo(i % 3), units[5].get(), 5,
                                     false);
    }
    // Thumbnail pictures are not downloaded here: their empty picture slots are left out.
    void HideEmptyPictures() {
        std::vector<engine::Image*> images;
        hud->gameObject()->GetComponentsInChildren(images, true);
        // Only images without a sprite are switched off, so a picture that did load would still be
        // drawn and compared.
        for (engine::Image* img : images)
            if ((img->GetName() == "monster" || img->GetName() == "picture") && !img->sprite)
                img->SetEnabled(false);
    }
    Hud* hud = nullptr;
    std::vector<std::unique_ptr<BattleMonsterInfo>> units;
};

TEST_F(BattleHUDGoldenTest, CommandSelection) {
    // One command list holds several button states: the third skill is flagged, and the last is
    // disabled and takes no input.
    Hud::SetMode_SkillSelect(0);
    Hud::SetMonsterFocus(0);
    for (int i = 0; i < 6; ++i) {
        Hud::SetSkillInfo(i, units[0]->GetSkillInfo(i), i == 2);
        Hud::EnableSkillSelect(i, i != 5);
    }
    Hud::SetSkillButtonNum(6);
    Hud::SetSkillInfoMode(eMonsterSkillInfoMode::Summary);
    Frames(20);
    HideEmptyPictures();
    // Hiding the images changes nothing in the frame already drawn, so another one is needed
    // before the comparison. The other tests on this fixture do the same.
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_command_select"));
}

TEST_F(BattleHUDGoldenTest, CommandConfirm) {
    // The commands confirmed here are those that SetUp gave the five members.
    Hud::SetMode_CommandConfirm();
    Frames(15);
    HideEmptyPictures();
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_command_confirm"));
}

// The unit description in the monster information mode: the monster screens' status window on
// its active skill page, with the page and unit buttons under it.
TEST_F(BattleHUDGoldenTest, TheMonsterInformationShowsTheStatusWindow) {
    Hud::SetMode_MonsterInfo();
    Hud::ShowMonsterInfo(0, units[0].get());
    Frames(20);
    // The window opens on its status page; one step leads to the active skills. It closes and
    // opens again for that, hence the second wait of 20 frames.
    hud->GetMonsterDescription()->OnNextInfo();
    Frames(20);
    HideEmptyPictures();
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_monster_info"));
}

TEST_F(BattleHUDGoldenTest, AnAttackWithPopupsOverTheTargets) {
    // Battle mode comes first, since pop-ups sent to a hidden follow panel are dropped.
    Hud::SetMode_Battle();
    for (int slot = 0; slot < 10; ++slot) Hud::SetMonsterFollowUIVisible(slot, false);
    for (int slot : {5, 6, 7}) {
        Hud::SetMonsterFollowUIVisible(slot, true);
        // Spreads the three enemies evenly over the screen's width: slots 5, 6 and 7 stand at 0.2,
        // 0.5 and 0.8.
        const float x = 0.2f + 0.3f * static_cast<float>(slot - 5);
        Hud::SetMonsterFollowUIViewportPoint(slot, engine::Vector3(x, 0.62f, 0),
                                             engine::Vector3(x, 0.55f, 0));
    }
    Hud::SetMonsterActionTurn(2, true);
    Hud::DispSkillGuides(2, "かみつく", "ガルムの攻撃", nullptr, units[2]->GetSkillInfo(2));
    // Each target shows another kind of pop-up: slot 5 a critical hit of four digits that leaves
    // it at 0 HP, slot 6 a miss, and slot 7 a poison mark together with a 0, which is drawn as
    // damage.
    Hud::DispChangeHP(5, -1234, BattleActionInfo::eChangeHPType::Attack,
                      BattleActionInfo::eChangeHPAdditionalInfo::Critical,
                      BattleActionInfo::eChangeHPAdditionalInfo::None, 1);
    Hud::UpdateMonsterStatus(5, 0, 0);
    Hud::DispMiss(6, 1);
    Hud::DispInflictBuffUI(7, eBuffType::Poison, 0, 0, 0, 1);
    Hud::DispChangeHP(7, 0, BattleActionInfo::eChangeHPType::Attack,
                      BattleActionInfo::eChangeHPAdditionalInfo::None,
                      BattleActionInfo::eChangeHPAdditionalInfo::None, 1);
    // The picture has to be taken while the pop-ups are still up, so this wait is much shorter
    // than in the other tests.
    Frames(8);
    HideEmptyPictures();
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_attack"));
}

TEST_F(BattleHUDGoldenTest, TheTargetWindowOffersTheLivingEnemies) {
    Hud::SetMode_EnemySelect(0);
    // The window has five entries but the party only three enemies, units 5 to 7. The last two
    // entries get no unit and are disabled.
    for (int i = 0; i < 5; ++i) {
        BattleMonsterInfo* enemy = i < 3 ? units[static_cast<size_t>(5 + i)].get() : nullptr;
        Hud::EnableEnemySelect(i, enemy, enemy != nullptr);
    }
    Frames(20);
    HideEmptyPictures();
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_target_select"));

    // A tap on an entry's thumbnail picks that entry.
    BattleUITargetSelect* w = hud->GetTargetSelect();
    MonsterThumbnailController* thumb = w->GetThumbnail(2);
    ASSERT_NE(thumb, nullptr);
    // The thumbnail carries the index of its entry, not the unit's slot, which would be 7. That
    // index comes back as the pick. The tap follows the comparison, as a decided window is no
    // longer the one in the picture.
    EXPECT_EQ(thumb->GetId(), 2);
    EXPECT_TRUE(UITap(*presentation).Tap(thumb->view->selectButton.Get()));
    EXPECT_TRUE(w->IsDecided());
    EXPECT_EQ(w->GetButtonIdx(), 2);
}

}  // namespace

namespace {

// One command button alone, at the layout's own size, so its name label fills many pixels.
class BattleCommandNameTest : public PresentationTest {
protected:
    // The button stands in the middle of its own small canvas and is filled directly through
    // UpdateInfo, without a HUD. The frame at the end lets it start before a name is set.
    void SetUp() override {
        width = 220;
        height = 110;
        PresentationTest::SetUp();
        engine::GameObject* canvas = MakeCanvas();
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");
        BattleUICommandSelect::RegisterComponents();
        engine::GameObject* obj =
            engine::Template::Instantiate("Templates/Battle/CommandButton", canvas->transform());
        ASSERT_NE(obj, nullptr);
        auto* rt = dynamic_cast<engine::RectTransform*>(obj->transform());
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->anchoredPosition = {0, 0};
        button = obj->AddComponent<BattleUICommandButton>();
        Frames(1);
    }
    // Replaces the skill data with one skill of the given name and hands the button a new unit
    // that has it. The unit stays in the fixture, so it and its skill info live on while later
    // frames draw the button. It has no target: nullptr and -1.
    void Show(const std::string& name) {
        battletest::Masters m;
        m.Skill(100, eActiveSkillActionType::Attack, 4).name = name;
        m.Effect(100, eActiveSkillEffectType::Damage, eActiveSkillTarget::AllEnemy,
                 battletest::DamageParams(100));
        m.Install();
        battletest::UnitSpec spec;
        spec.skills = {100};
        unit = battletest::MakeUnit(spec);
        button->UpdateInfo(unit.get(), unit->GetSkillInfo(0), nullptr, -1, false);
    }
    // The label's pixels, top-down, from its world corners (screen pixels on this canvas).
    struct Box {
        // The box is half open: x1 and y1 are the first column and row beyond it, as the loops in
        // Ink expect.
        int x0, y0, x1, y1;
        bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    };
    // World y grows upwards and pixel rows grow downwards, so the rows are height minus y, and the
    // top corner gives y0. On the 110 high canvas a label from y 30 to y 80 covers rows 30 to 80.
    // The casts drop fractions, which is why the checks against the box allow one pixel.
    Box Label() const {
        engine::Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(Util::FindChild(button->transform(), "textmask"))
            ->GetWorldCorners(c);
        return {static_cast<int>(c[0].x), height - static_cast<int>(c[1].y), static_cast<int>(c[2].x),
                height - static_cast<int>(c[0].y)};
    }
    // Four bytes a pixel, with the rows in the top-down order that Label and Ink use.
    std::vector<uint8_t> Pixels() {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(presentation->GetGraphics().ReadPixels(rgba, w, h));
        return rgba;
    }
    // Light pixels (the name is drawn near white on the dark button) inside the box.
    int Ink(const std::vector<uint8_t>& rgba, const Box& b) const {
        int n = 0;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) {
                const uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
                // The darkest of the three channels must pass 150, so a strong single colour does
                // not count as ink; only light, nearly grey pixels do.
                if (std::min({p[0], p[1], p[2]}) > 150) ++n;
            }
        return n;
    }
    std::unique_ptr<BattleMonsterInfo> unit;
    BattleUICommandButton* button = nullptr;
};

// Every name is drawn whole inside its label, at the largest size that fits it, and keeps still:
// nothing moves in the label or is drawn outside it over several seconds.
TEST_F(BattleCommandNameTest, EveryNameShowsWholeInsideItsLabelAndKeepsStill) {
    // Ordered from 3 to 12 characters. The size check in the loop compares each name with the one
    // before, so a new name has to go in at its place by length.
    const char* names[] = {"ヒール", "かみつく", "ファイアボール", "よくきくきずぐすり",
                           "サンダーストームブレイク"};
    // Larger than a font size can be, so the first name passes the comparison.
    int lastSize = 1 << 30;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Show(name);
        // The fit data describes the last drawing, so the new name has to be drawn once before it
        // is read.
        Frames(1);
        engine::Text* text = button->GetCommandText();
        EXPECT_EQ(text->text, name);
        // Longer names are never drawn larger than shorter ones, and the short ones keep the full size.
        EXPECT_LE(text->fontSize, lastSize);
        lastSize = text->fontSize;
        if (engine::Utf8::Utf16Length(name) <= 4) {
            EXPECT_EQ(text->fontSize, 30);
        }
        const Box label = Label();
        const engine::Text::DrawnFit& fit = text->LastFit();
        ASSERT_TRUE(fit.drawn);
        EXPECT_GE(fit.glyphs.x, label.x0 - 1);
        EXPECT_LE(fit.glyphs.x + fit.glyphs.width, label.x1 + 1) << "the name runs past its label";
        EXPECT_EQ(fit.hiddenLines, 0u) << "a line of the name is cut off";
        EXPECT_GE(fit.glyphs.y, label.y0 - 1);
        EXPECT_LE(fit.glyphs.y + fit.glyphs.height, label.y1 + 1);
        // The fit data is only what the text reports about itself; counting light pixels shows
        // that something really was drawn in the label.
        EXPECT_GE(Ink(Pixels(), label), 20);
        const std::vector<uint8_t> first = Pixels();
        Frames(120);
        // Compares the whole canvas byte for byte, so movement outside the label fails as well.
        EXPECT_EQ(Pixels(), first) << "the button changed while the command stayed";
    }
}

TEST_F(BattleCommandNameTest, ALongNameIsDrawnSmallerOrOnTwoLinesToFitWhole) {
    Show("ファイアボール");
    Frames(30);
    engine::Text* text = button->GetCommandText();
    EXPECT_EQ(text->text, "ファイアボール");
    // Seven characters do not fit at the full size of 30, so the size goes down, but not below the
    // smallest one allowed.
    EXPECT_LT(text->fontSize, 30);
    EXPECT_GE(text->fontSize, BattleUICommandButton::kMinNameFontSize);
    EXPECT_FLOAT_EQ(text->transform()->localPosition().x, BattleUICommandButton::kTextX);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_command_name_whole"));
    // One too long for a line at the smallest size takes two, broken between its words.
    Show("サンダーストームブレイク");
    Frames(2);
    // The break falls between the two words, eight characters and four, and not where the first
    // line happens to be full.
    EXPECT_EQ(text->Lines(), (std::vector<std::string>{"サンダーストーム", "ブレイク"}));
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_command_name_two_lines"));
    // A short name after it takes the full size again.
    Show("ヒール");
    Frames(1);
    EXPECT_EQ(text->text, "ヒール");
    // The fit is worked out anew for each name: neither the smaller size nor the second line may
    // stay behind.
    EXPECT_EQ(text->fontSize, 30);
}

}  // namespace
