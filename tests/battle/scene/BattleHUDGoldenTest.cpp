#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/BattleTestSupport.h"
#include "battle/engine/BattleActionInfo.h"
#include "battle/scene/BattleHUDTestSupport.h"
#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "engine/assets/Template.h"
#include "engine/ui/Graphic.h"
#include "monster/MonsterThumbnailController.h"
#include "support/GoldenFrame.h"
#include "support/PresentationTest.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/UISetupObject.h"

namespace {

using Hud = BattleUICommandSelect;
const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/battle/scene/golden";

// The HUD drawn offscreen at half the 1080 x 1920 layout, with Japanese names.
class BattleHUDGoldenTest : public PresentationTest {
protected:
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
        for (int i = 0; i < 6; ++i) {
            auto& s = m.Skill(100 + i, eActiveSkillActionType::Attack, 8 + i * 4);
            s.name = names[i];
            s.description = "敵1体にダメージを与える。";
            m.Effect(100 + i, eActiveSkillEffectType::Damage, targets[i], battletest::DamageParams(100));
        }
        m.Install();
        const char* monsterNames[] = {"ドラバズ", "ウズロ", "ガルム", "ピリカ", "ノクト"};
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
        RegisterUIComponents();
        engine::Template::Instantiate("Templates/UI/UIFactory");  // the icon and frame pictures
        hud = hudtest::MakeHUD();
        ASSERT_NE(hud, nullptr);
        Frames(1);
        Hud::SetEnemyPartyInfo(3, false);
        for (int i = 0; i < 8; ++i) {
            const int slot = i < 5 ? i : i;
            Hud::InitMonsterInfo(slot, units[static_cast<size_t>(slot)].get());
        }
        Hud::UpdateMonsterStatus(1, 40, 137, 30, 63);
        Hud::UpdateMonsterStatus(3, 0, 171, 0, 69);
        Hud::UpdateMonsterBuff(0, eBuffType::AtkUp, 3, 0, 0, 0);
        for (int i = 0; i < 5; ++i)
            Hud::SetMonsterSkillInfo(i, units[static_cast<size_t>(i)].get(),
                                     units[static_cast<size_t>(i)]->GetSkillInfo(i % 3), units[5].get(), 5,
                                     false);
    }
    // Thumbnail pictures are not downloaded here: their empty picture slots are left out.
    void HideEmptyPictures() {
        std::vector<engine::Image*> images;
        hud->gameObject()->GetComponentsInChildren(images, true);
        for (engine::Image* img : images)
            if ((img->GetName() == "monster" || img->GetName() == "picture") && !img->sprite)
                img->SetEnabled(false);
    }
    Hud* hud = nullptr;
    std::vector<std::unique_ptr<BattleMonsterInfo>> units;
};

TEST_F(BattleHUDGoldenTest, CommandSelection) {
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
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_command_select"));
}

TEST_F(BattleHUDGoldenTest, CommandConfirm) {
    Hud::SetMode_CommandConfirm();
    Frames(15);
    HideEmptyPictures();
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_command_confirm"));
}

TEST_F(BattleHUDGoldenTest, AnAttackWithPopupsOverTheTargets) {
    Hud::SetMode_Battle();
    for (int slot = 0; slot < 10; ++slot) Hud::SetMonsterFollowUIVisible(slot, false);
    for (int slot : {5, 6, 7}) {
        Hud::SetMonsterFollowUIVisible(slot, true);
        const float x = 0.2f + 0.3f * static_cast<float>(slot - 5);
        Hud::SetMonsterFollowUIViewportPoint(slot, engine::Vector3(x, 0.62f, 0),
                                             engine::Vector3(x, 0.55f, 0));
    }
    Hud::SetMonsterActionTurn(2, true);
    Hud::DispSkillGuides(2, "かみつく", "ガルムの攻撃", nullptr, units[2]->GetSkillInfo(2));
    Hud::DispChangeHP(5, -1234, BattleActionInfo::eChangeHPType::Attack,
                      BattleActionInfo::eChangeHPAdditionalInfo::Critical,
                      BattleActionInfo::eChangeHPAdditionalInfo::None, 1);
    Hud::UpdateMonsterStatus(5, 0, 0);
    Hud::DispMiss(6, 1);
    Hud::DispInflictBuffUI(7, eBuffType::Poison, 0, 0, 0, 1);
    Hud::DispChangeHP(7, 0, BattleActionInfo::eChangeHPType::Attack,
                      BattleActionInfo::eChangeHPAdditionalInfo::None,
                      BattleActionInfo::eChangeHPAdditionalInfo::None, 1);
    Frames(8);
    HideEmptyPictures();
    Frames(1);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "battle_hud_attack"));
}

TEST_F(BattleHUDGoldenTest, TheTargetWindowOffersTheLivingEnemies) {
    Hud::SetMode_EnemySelect(0);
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
    EXPECT_EQ(thumb->GetId(), 2);
    EXPECT_TRUE(UITap(*presentation).Tap(thumb->view->selectButton.Get()));
    EXPECT_TRUE(w->IsDecided());
    EXPECT_EQ(w->GetButtonIdx(), 2);
}

}  // namespace
