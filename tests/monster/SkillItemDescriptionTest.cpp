/*
 * Opens the skill item popup for manures and for feeds and checks the count it shows, the parts it
 * hides for each kind, and how it answers the back key. Show looks up the item master and has the
 * UI factory open the popup, while Hold gives the player items. The fixture and PlayerDataManager
 * share one player record, so items added after SetUp still reach the popup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/ItemDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/MonsterCompositionTestSupport.h"
#include "monster/SkillItemDescriptionController.h"
#include "ui/UIFactory.h"

namespace {

class SkillItemDescriptionTest : public MonsterCompositionTest {
protected:
    void SetUp() override {
        MonsterCompositionTest::SetUp();
        player = std::make_shared<PlayerInfo>();
        PlayerDataManager::Instance()->SetPlayerInfo(player);
    }
    void TearDown() override {
        // The manager is a singleton, so the record is taken out again before the base class tears
        // down.
        PlayerDataManager::Instance()->SetPlayerInfo(nullptr);
        MonsterCompositionTest::TearDown();
    }
    void Hold(int itemID, int num) {
        auto item = std::make_shared<PlayerItemInfo>();
        item->itemID = itemID;
        item->num = num;
        player->itemList.push_back(item);
    }
    SkillItemDescriptionController* Show(int itemID) {
        auto mast = ItemDataManager::Instance()->GetItemMasterInfo(itemID);
        // An item ID without a master gives null, which the tests assert on before they touch the
        // popup.
        return mast ? UIFactory::Instance()->ShowSkillItemDescription(*mast) : nullptr;
    }
    void BackKey() {
        presentation->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }
    std::shared_ptr<PlayerInfo> player;
};

// Skill manure 310001 is made from active skill feed 230001; manure 320001 from passive feed 240001.
TEST_F(SkillItemDescriptionTest, ManureCountsWhatThePlayerHoldsAgainstWhatIsNeeded) {
    const struct {
        int shown;
        int held;
        const char* count;
    } cases[] = {{310001, 3, "3/10"}, {310001, 0, "0/10"}, {230001, 3, "3/10"}};
    // The last case opens feed 230001 but still counts manure 310001, the item made from it. With
    // 0 held no entry is added at all, so "0/10" stands for a missing item and not for an entry of
    // 0.
    for (const auto& c : cases) {
        player->itemList.clear();
        if (c.held) Hold(310001, c.held);
        SkillItemDescriptionController* popup = Show(c.shown);
        ASSERT_TRUE(popup && popup->View());
        EXPECT_EQ(popup->View()->skillManureCountText->text, c.count) << c.shown;
        popup->Close();
        // These frames let the closed popup go before the next round opens another.
        Frames(20);
    }
}

TEST_F(SkillItemDescriptionTest, ActiveAndPassiveFeedsShowTheirOwnParts) {
    SkillItemDescriptionController* active = Show(230001);
    ASSERT_TRUE(active && active->View());
    const SkillItemDescriptionView& a = *active->View();
    EXPECT_EQ(a.titleText->text, TextManager::GetText(AllText::SkillItemDescription_ActiveSkillTitle));
    EXPECT_TRUE(a.activeSkillNameText->gameObject()->activeSelf());
    EXPECT_FALSE(a.passiveSkillNameText->gameObject()->activeSelf());
    EXPECT_NE(a.activeSkillNameText->text, "");
    EXPECT_TRUE(a.requiredAptitudeRoot->activeSelf());
    EXPECT_NE(a.requiredAptitudeText->text, "");
    // The reference a points into this popup's view, so it must not be used from here on.
    active->Close();
    Frames(20);

    SkillItemDescriptionController* passive = Show(240001);
    ASSERT_TRUE(passive && passive->View());
    const SkillItemDescriptionView& p = *passive->View();
    EXPECT_EQ(p.titleText->text, TextManager::GetText(AllText::SkillItemDescription_PassiveSkillTitle));
    // A passive skill has no target type, AP cost or required aptitude to show, so those parts are
    // switched off.
    EXPECT_FALSE(p.activeSkillTargetTypeTextBGImage->gameObject()->activeSelf());
    EXPECT_FALSE(p.activeSkillAPCostTextBGImage->gameObject()->activeSelf());
    EXPECT_FALSE(p.requiredAptitudeRoot->activeSelf());
    EXPECT_TRUE(p.passiveSkillNameText->gameObject()->activeSelf());
    EXPECT_EQ(p.skillIconImage->sprite, UIFactory::Instance()->GetSkillIconSprite(eSkillIconType::Passive));
}

TEST_F(SkillItemDescriptionTest, TheBackKeyClosesThePopupAndLeavesTheStackAsItWas) {
    int beneath = 0;
    // This handler lies under the popup's own and counts the presses that get past it.
    BackBtnMgr::Push([&] { ++beneath; });
    // The popup may be destroyed while the frames run, and the reference then reads as empty where
    // a plain pointer would dangle.
    engine::Ref<SkillItemDescriptionController> popup(Show(310001));
    ASSERT_TRUE(popup.Get());
    BackKey();
    EXPECT_TRUE(!popup.Get() || !popup.Get()->IsOpen()) << "closed, or already gone";
    // The first press is used up by the popup. The second reaches the handler below, which shows
    // that the popup left no entry of its own on the stack.
    EXPECT_EQ(beneath, 0);
    BackKey();
    EXPECT_EQ(beneath, 1);
}

}  // namespace
