/*
 * Checks the evolution confirmation: which passive skills it lists and when its two buttons act.
 * SetUp builds the screen and stores an evolved monster whose passive list has a gap, and the test
 * then hands that record over with SetAfterMonsterInfo before Open. Taps are sent both before and
 * after the owner's actions are set.
 */
#include <string>
#include <vector>

#include "data/PlayerLogic.h"
#include "engine/ui/Text.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/PartyTestSupport.h"

namespace {

// The confirmation of an evolution into ホムラガロウ (master 2), whose passive skills are those of
// the record: 21 and 13 with a skill id without a master between them.
class MonsterEvolutionConfirmTest : public PartyScreenTest {
protected:
    void SetUp() override {
        PartyScreenTest::SetUp();
        RegisterMonsterEvolutionComponents();
        RegisterMonsterCompositionComponents();
        confirm = Make<MonsterEvolutionConfirmController>("Templates/Monster/EvolveConfirm");
        ASSERT_TRUE(confirm && confirm->view && confirm->passiveSkillWindow);
        after = Monster(60, 2, 10, {201, 101});
        // Skill and level lists are matched by position: 21 has level 2, 9999 has level 1 and 13
        // has level 3. The zeros are empty places.
        after->passiveSkillIDList = {21, 9999, 13, 0, 0, 0};
        after->passiveSkillLevelList = {2, 1, 3, 1, 1, 1};
        PlayerLogic::UpdatePlayerMonsterInfo(*after);
    }
    // The passive window is a second skill window that shows its content in the active skill rows,
    // which is why its mode is checked as ActiveSkill below.
    const MonsterActiveSkillView& PassiveRow(int i) {
        return confirm->passiveSkillWindow->view->activeSkillViewList[static_cast<size_t>(i)];
    }

    MonsterEvolutionConfirmController* confirm = nullptr;
    std::shared_ptr<PlayerMonsterInfo> after;
};

TEST_F(MonsterEvolutionConfirmTest, OnlyPassiveSkillsWithAMasterShowAndTheButtonsWaitForTheirActions) {
    // Taps before the owner set its actions do nothing.
    ASSERT_TRUE(taps->Tap(confirm->view->okButton.Get()));
    ASSERT_TRUE(taps->Tap(confirm->view->cancelButton.Get()));

    confirm->SetAfterMonsterInfo(*after);
    confirm->Open(nullptr);
    Frames(20);
    EXPECT_EQ(confirm->view->monsterNameText->text, "ホムラガロウ");
    EXPECT_EQ(confirm->monsterWindow->GetStatusInfoMode(),
              eMonsterCompositionWindowAStatusInfoMode::Evolution);
    EXPECT_EQ(confirm->activeSkillWindow->GetInfoMode(), eMonsterCompositionWindowAInfoMode::ActiveSkill);
    EXPECT_EQ(confirm->passiveSkillWindow->GetInfoMode(), eMonsterCompositionWindowAInfoMode::ActiveSkill);
    // A skill without a master hides its own row and the later ones do not move up: row 1 is
    // hidden, and skill 13 stays in row 2 with its own "Lv.3".
    struct Row {
        int index;
        bool shown;
        std::string level;
    } rows[] = {{0, true, "Lv.2"}, {1, false, ""}, {2, true, "Lv.3"}, {3, false, ""}, {5, false, ""}};
    for (const Row& r : rows) {
        EXPECT_EQ(Shown(PassiveRow(r.index).root.Get()), r.shown) << "row " << r.index;
        if (r.shown) {
            EXPECT_FALSE(PassiveRow(r.index).nameText->text.empty()) << "row " << r.index;
            EXPECT_EQ(PassiveRow(r.index).levelText->text, r.level) << "row " << r.index;
            EXPECT_TRUE(PassiveRow(r.index).targetTypeText->text.empty());
            EXPECT_FALSE(PassiveRow(r.index).checkToggle->interactable) << "the rows only show";
        }
    }

    // The counters start after the early taps, so exactly one call each also shows that those taps
    // were not kept for later.
    int ok = 0, cancel = 0;
    confirm->onOK = [&] { ++ok; };
    confirm->onCancel = [&] { ++cancel; };
    ASSERT_TRUE(taps->Tap(confirm->view->okButton.Get()));
    ASSERT_TRUE(taps->Tap(confirm->view->cancelButton.Get()));
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}

}  // namespace
