/*
 * Drives the skill rearranging dialog: a tap on a row of the before window gives that skill a
 * position, the after window shows the result, and the decide button opens once the skills all
 * have a place. The fixture opens the dialog on a monster of its own and collects the order that
 * the dialog hands back through its callback. Two further tests use the plain party fixture, one
 * for the title of the skill info modes and one for the life of the announcement popup.
 */
#include <array>
#include <vector>

#include "data/MonsterDataManager.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterCompositionWindowCController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterSkillMasterController.h"
#include "monster/MonsterSkillRearrangeController.h"
#include "monster/MonsterUIUtil.h"
#include "monster/PartyTestSupport.h"
#include "ui/UIFactory.h"

namespace {

using Order = std::array<int, ConstData::MonsterActiveSkillNum>;

// A fire monster (master 1) with three skills: 101 and 102 (no element, AP 4) and 201 (fire, AP 6).
class SkillRearrangeTest : public PartyScreenTest {
protected:
    void SetUp() override {
        PartyScreenTest::SetUp();
        rearrange = Make<MonsterSkillRearrangeController>("Templates/Monster/SkillRearrange");
        ASSERT_TRUE(rearrange);
        // Init takes the monster by reference, and the fixture member keeps it alive while the
        // dialog is open.
        monster = Monster(30, 1, 6, {101, 102, 201});
        // The levels differ among the three skills, so the level a row shows tells which skill
        // landed there: "Lv.3" is index 2.
        monster->activeSkillLevelList = {1, 2, 3, 1, 1, 1};
        // Orders are appended and not overwritten, so a test can also tell that the callback ran
        // just once.
        rearrange->Init(*monster, [this](const Order& order) { finished.push_back(order); });
        rearrange->Open(nullptr);
        Frames(10);
        ASSERT_TRUE(rearrange->view);
    }
    MonsterSkillRearrangeViewController& View() { return *rearrange->view; }
    // The rows of the before window (the skill order window) and of the after window (the status
    // window's skill page).
    const MonsterOrderSkillView& Before(int index) {
        return View().beforeSkillWindow->view->activeSkillViewList[static_cast<size_t>(index)];
    }
    const MonsterActiveSkillView& After(int index) {
        return View().afterSkillWindow->view->activeSkillViewList[static_cast<size_t>(index)];
    }
    ::testing::AssertionResult TapSkill(int index) { return taps->Tap(Before(index).checkToggle.Get()); }
    // The order number a before row shows; empty when hidden.
    std::string OrderShown(int index) {
        return Shown(Before(index).numberRoot.Get()) ? Before(index).numberText->text : "";
    }
    bool DecideEnabled() { return View().DecideButton()->interactable; }

    MonsterSkillRearrangeController* rearrange = nullptr;
    std::shared_ptr<PlayerMonsterInfo> monster;
    std::vector<Order> finished;
};

TEST_F(SkillRearrangeTest, TheBeforeWindowListsThePackedSkillsAndDecideWaitsForAll) {
    // Monster pads the skill list to six with 0, and the empty entries are not counted: {101, 102,
    // 201, 0, 0, 0} gives 3.
    EXPECT_EQ(rearrange->skillNum, 3);
    ASSERT_TRUE(View().view && View().beforeSkillWindow && View().afterSkillWindow);
    EXPECT_FALSE(Shown(View().view->bottomArrowRoot.Get()));
    EXPECT_TRUE(Shown(View().view->centerArrowRoot.Get()));
    EXPECT_EQ(View().view->guideText->text,
              TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeDialogTitle));
    EXPECT_EQ(Before(0).nameText->text, "噛み砕き");
    EXPECT_EQ(Before(2).levelText->text, "Lv.3");
    EXPECT_TRUE(Shown(Before(2).root.Get()));
    EXPECT_FALSE(Shown(Before(3).root.Get()));
    // No skill has a position yet, so the after window starts with its six rows hidden.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(After(i).root.Get())) << i;
    // The after window is the status window on its skill page, under its own title, and only shows.
    EXPECT_EQ(View().afterSkillWindow->GetInfoMode(), eMonsterCompositionWindowAInfoMode::ActiveSkill);
    // Only containment is checked, so the title may carry more text around this one.
    EXPECT_NE(View().afterSkillWindow->view->titleText->text.find(
                  TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeAfterSkillTitle)),
              std::string::npos)
        << View().afterSkillWindow->view->titleText->text;
    EXPECT_FALSE(After(0).checkToggle->interactable);

    // Skill 2 takes the first position and skill 0 the second. With one skill still unplaced the
    // button stays off after both taps.
    for (int skill : {2, 0}) {
        ASSERT_TRUE(TapSkill(skill));
        EXPECT_FALSE(DecideEnabled());
    }
    ASSERT_TRUE(TapSkill(1));
    EXPECT_TRUE(DecideEnabled());
    // The list is indexed by position and holds skill indices, with -1 for a position not taken.
    // Tapping 2, 0, 1 therefore gives {2, 0, 1, -1, -1, -1}.
    EXPECT_EQ(rearrange->rearrangedSkillIndexList, (Order{2, 0, 1, -1, -1, -1}));
    // The number on a row is the position plus one: skill 2 sits at position 0 and shows "1".
    EXPECT_EQ(OrderShown(2), "1");
    EXPECT_EQ(OrderShown(0), "2");
    EXPECT_EQ(After(0).nameText->text, "焔牙");
    EXPECT_EQ(After(0).levelText->text, "Lv.3");
    ASSERT_TRUE(taps->Tap(View().DecideButton()));
    ASSERT_EQ(finished.size(), 1u);
    // The request form drops the -1 entries, so {2, 0, 1, -1, -1, -1} is sent as three indices.
    EXPECT_EQ(MonsterSkillRearrangeController::RequestSkillIndexList(finished[0]),
              (std::vector<int>{2, 0, 1}));
}

TEST_F(SkillRearrangeTest, AFreedPositionIsTheNextOneTaken) {
    for (int skill : {0, 1, 2}) ASSERT_TRUE(TapSkill(skill));
    ASSERT_TRUE(TapSkill(0));  // frees position 0
    EXPECT_FALSE(DecideEnabled());
    // The other skills do not move up to close the gap: 1 and 2 keep positions 1 and 2, and their
    // order numbers stay valid.
    EXPECT_EQ(rearrange->rearrangedSkillIndexList, (Order{-1, 1, 2, -1, -1, -1}));
    EXPECT_TRUE(After(0).nameText->text.empty());
    EXPECT_EQ(After(0).levelText->text, "");
    EXPECT_EQ(After(0).apCostText->color, engine::Color::white);
    EXPECT_TRUE(Shown(After(0).root.Get()));  // blanked, still shown
    EXPECT_EQ(OrderShown(0), "");
    ASSERT_TRUE(TapSkill(0));
    // Skill 0 goes into the gap at position 0 and not behind skill 2, which makes the order
    // complete again.
    EXPECT_EQ(rearrange->rearrangedSkillIndexList, (Order{0, 1, 2, -1, -1, -1}));
    EXPECT_EQ(OrderShown(0), "1");
    EXPECT_TRUE(DecideEnabled());
}

TEST_F(SkillRearrangeTest, TheAPCostColourShowsAReductionByTheMonstersOwnElement) {
    // The cost at 75 percent is worked out in whole numbers and counts as reduced only if it is
    // below the full cost. At cost 0 both are 0, so even a matching element shows no reduction.
    // Void and Water differ from the monster's Fire, so their cost of 4 stays as it is.
    struct Case {
        eElement skillElement;
        eActiveSkillActionType action;
        int apCost;
        bool reduced;
    } cases[] = {
        {eElement::Fire, eActiveSkillActionType::Attack, 4, true},  // 75 * 4 / 100 = 3
        {eElement::Fire, eActiveSkillActionType::Attack, 1, true},  // 0 < 1
        {eElement::Fire, eActiveSkillActionType::Attack, 0, false},
        {eElement::Void, eActiveSkillActionType::Attack, 4, false},
        {eElement::Water, eActiveSkillActionType::Attack, 4, false},
    };
    for (const Case& c : cases) {
        ActiveSkillMasterInfo skill;
        skill.element = c.skillElement;
        skill.actionType = c.action;
        skill.apCost = c.apCost;
        EXPECT_EQ(MonsterSkillRearrangeViewController::IsAPCostReduced(skill, eElement::Fire), c.reduced)
            << static_cast<int>(c.skillElement) << " " << c.apCost;
    }
    // The fire skill of the fire monster is drawn in the reduced colour once it has a place, its
    // cost in the skill windows' own "AP n" form.
    ASSERT_TRUE(TapSkill(2));
    // Skill 2 is the fire skill 201, and as the first one tapped it fills row 0.
    EXPECT_EQ(After(0).apCostText->color, UIFactory::Instance()->GetActiveSkillAPCostTextColor(true));
    EXPECT_EQ(After(0).apCostText->text.rfind("AP ", 0), 0u) << After(0).apCostText->text;
    ASSERT_TRUE(TapSkill(0));
    // Skill 0 has no element, so in row 1 it keeps the normal colour although the monster is the
    // same.
    EXPECT_EQ(After(1).apCostText->color, UIFactory::Instance()->GetActiveSkillAPCostTextColor(false));
}

TEST_F(PartyScreenTest, TheSkillInfoTitleNamesTheMode) {
    for (auto mode : {eMonsterSkillInfoMode::Summary, eMonsterSkillInfoMode::Detail,
                      eMonsterSkillInfoMode::GrowthValue}) {
        // The text key ends in the number of the mode, so renumbering the enum would break the
        // lookup.
        const std::string name =
            TextManager::GetText("CommonMonsterSkillInfoMode_" + std::to_string(static_cast<int>(mode)));
        EXPECT_EQ(monster_ui_util::CreateMonsterSkillInfoTitle("スキル", mode), "スキル（" + name + "）");
    }
}

TEST_F(PartyScreenTest, TheAnnouncementLoopsUntilClosedAndThenRemovesItself) {
    auto* popup = Make<MonsterSkillMasterController>("Templates/Monster/MonsterSkillMaster");
    ASSERT_TRUE(popup);
    popup->Close();  // before Open: nothing
    // With no popup type the message goes into the guide text, and the picture object stays
    // switched off.
    popup->Open(MonsterSkillMasterController::PopupType::None, "とくぎを覚えた");
    ASSERT_TRUE(popup->Popup());
    engine::GameObject* picture = Util::FindChild(popup->Popup(), "text");
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(Util::FindChild(popup->Popup(), "Text_skill_guide01")->GetComponent<engine::Text>()->text,
              "とくぎを覚えた");
    // Taken before the popup can go away, this reference turns false once the component is
    // destroyed.
    engine::Ref<MonsterSkillMasterController> alive(popup);
    // The announcement has no end of its own within these 90 frames; only after Close is it gone,
    // at most 30 frames later.
    Frames(90);
    EXPECT_TRUE(alive);
    popup->Close();
    Frames(30);
    EXPECT_FALSE(alive);
}

}  // namespace
