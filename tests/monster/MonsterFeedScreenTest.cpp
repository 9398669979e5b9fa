#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/MonsterLogic.h"
#include "data/PlayerLogic.h"
#include "data/RequestTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "net/NetworkSettings.h"
#include "support/GoldenFrame.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"
#include "ui/UICount.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"

namespace {

using Feed = MonsterDescriptionFeedController;

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

// The feeding screen of monster 7 (ヒバナコロ: 噛み砕き, locked, and 焔牙 in its two active slots)
// headless against the suite's devserver, drawn at a quarter of the layout. The player holds
// 火花はじきのタネ ×3, HPナッツ ×10 and のんびりハーブ ×2, and no passive-skill feed.
class MonsterFeedScreenTest : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        engine::Tween::Clear();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        BackBtnMgr::Initialize();
        ASSERT_TRUE(ReadFileVersionList());
        LoadPlayer();
        monster = Player()->GetMonsterInfoByPlayerMonsterID(7);
        ASSERT_TRUE(monster);
        RegisterMonsterEvolutionComponents();
        engine::GameObject* go = engine::Template::Instantiate("Templates/Monster/FeedScreen",
                                                               UIController::GetUICanvas()->transform());
        ASSERT_TRUE(go);
        screen = go->GetComponent<Feed>();
        ASSERT_TRUE(screen);
        screen->onMonsterInfoUpdate = [this](const PlayerMonsterInfo&) { ++updates; };
        screen->Open(monster, nullptr, nullptr);
        Frames(4);
    }
    void TearDown() override {
        presentation.reset();
        RequestTest::TearDown();
        engine::Tween::Clear();
    }
    engine::Presentation* TapPresentation() override { return presentation.get(); }

    ::testing::AssertionResult Kind(const char* value) { return TapBound(screen->SelectList(), value); }
    // The item's row of the open list, as a tap on it reports.
    ::testing::AssertionResult PickItem(int itemID) {
        engine::GameObject* window = screen->PopupStacker()->Peek();
        auto* list = window ? window->GetComponentInChildren<UIItemListWindow>(true) : nullptr;
        if (!list) return ::testing::AssertionFailure() << "no item list";
        const auto& items = list->Tabs().front().itemList;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->itemID == itemID) {
                list->OnClick(0, static_cast<int>(i));
                Frames(2);
                return ::testing::AssertionSuccess();
            }
        return ::testing::AssertionFailure() << itemID << " is not listed";
    }
    ::testing::AssertionResult Answer(const char* value) {
        auto r = TapBound(screen->LastWindowLayout(), value);
        Frames(2);
        return r;
    }
    std::string DialogText() {
        return HomeWindowUtil::GetText(HomeWindowUtil::FindDeep(screen->LastWindowLayout(), "Text_02"), "");
    }
    // Until the result popup shows, then a touch closes it; with a golden's name, the popup with
    // its headline is compared with it first.
    bool EatAndCloseResult(std::string* result = nullptr, const char* golden = nullptr) {
        if (!RunUntil([&] { return screen->ResultPopup() != nullptr; })) {
            ADD_FAILURE() << "no result popup; mode " << static_cast<int>(screen->GetMode());
            return false;
        }
        MonsterSkillMasterController* popup = screen->ResultPopup();
        if (result) *result = HomeWindowUtil::GetText(popup->Popup(), "guide/Text_skill_guide01");
        // The headline is the picture of the feed's kind.
        engine::GameObject* headline = popup->Popup() ? Util::FindChild(popup->Popup(), "text") : nullptr;
        const auto kind = static_cast<size_t>(screen->GetPopupType());
        if (headline && kind < popup->sprite.size()) {
            EXPECT_EQ(headline->GetComponent<engine::Image>()->sprite, popup->sprite[kind]);
        }
        Frames(20);  // the closed dialogs' shades fade first
        if (golden) {
            EXPECT_TRUE(Golden(golden));
        }
        Taps().TapAt({135, 240});
        // It plays out, then removes itself and the screen is back at its kinds.
        RunUntil([&] { return !screen->ResultPopup(); });
        Frames(2);
        EXPECT_EQ(screen->GetMode(), Feed::Mode::Default);
        EXPECT_FALSE(screen->ResultPopup());
        return screen->GetMode() == Feed::Mode::Default && !screen->ResultPopup();
    }
    void TeachAndRaise();
    int Held(int itemID) { return PlayerLogic::GetObjectNum(*Player(), eObjectType::Item, itemID); }
    size_t Handlers() { return BackBtnMgr::Instance()->StackCount(); }
    ::testing::AssertionResult Golden(const std::string& name) {
        return MatchesGolden(presentation->GetGraphics(),
                             std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/monster/golden", name);
    }

    std::unique_ptr<engine::Presentation> presentation;
    std::shared_ptr<PlayerMonsterInfo> monster;
    Feed* screen = nullptr;
    int updates = 0;
};

TEST_F(MonsterFeedScreenTest, AKindWithoutItemsSaysSoAndTheBackKeyWaitsForItsOK) {
    ASSERT_TRUE(Kind("PassiveSkill"));
    Frames(2);
    EXPECT_EQ(DialogText(), TextManager::GetText("HomeMonsterFeed_ItemEmpty"));
    EXPECT_FALSE(BackBtnMgr::Instance()->IsKeyEnable());
    ASSERT_TRUE(Answer("ok"));
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    EXPECT_TRUE(screen->PopupStacker()->IsEmpty());
}

// A new skill through the slot picker, then the same skill again as a level-up: the result
// names the levels before and after the feed whether the server answers on a later frame or the
// on-device back end within the request.
void MonsterFeedScreenTest::TeachAndRaise() {
    const size_t handlers = Handlers();
    ASSERT_TRUE(Kind("ActiveSkill"));
    Frames(2);
    ASSERT_TRUE(PickItem(230001));
    MonsterCompositionWindowAController* picker = screen->SkillSlotPicker();
    ASSERT_TRUE(picker && picker->view);
    const auto& rows = picker->view->activeSkillViewList;
    EXPECT_TRUE(Shown(rows[1].root));
    EXPECT_FALSE(Shown(rows[2].root)) << "only the opened slots";
    EXPECT_TRUE(picker->GetActiveSkillLockIconVisible(0)) << "噛み砕き is locked";
    EXPECT_FALSE(rows[0].checkToggle->interactable);
    EXPECT_EQ(rows[0].nameText->text, "噛み砕き");
    EXPECT_EQ(Handlers(), handlers + 2);

    screen->OnClick_ActiveSkillSlotOK("ok");  // no slot chosen: nothing
    EXPECT_EQ(screen->PopupStacker()->Count(), 2u);
    ASSERT_TRUE(Taps().Tap(rows[1].checkToggle.Get()));
    ASSERT_TRUE(Taps().Tap(rows[1].checkToggle.Get()));  // the chosen slot again clears it
    EXPECT_EQ(screen->SkillSlotIdx(), -1);
    ASSERT_TRUE(Taps().Tap(rows[1].checkToggle.Get()));
    EXPECT_EQ(screen->SkillSlotIdx(), 1);
    screen->OnClick_ActiveSkillSlotOK("ok");
    Frames(2);
    EXPECT_NE(DialogText().find("2"), std::string::npos) << "the slot counted from 1: " << DialogText();
    ASSERT_TRUE(Answer("ok"));
    EXPECT_EQ(Handlers(), handlers);
    std::string learned;
    ASSERT_TRUE(EatAndCloseResult(&learned));
    EXPECT_EQ(screen->GetPopupType(), Feed::PopupType::ActiveSkill);
    // The skill learned and what it does, not the seed's own description.
    auto skill = MonsterLogic::GetActiveSkillMasterInfo(151);
    ASSERT_TRUE(skill);
    EXPECT_EQ(learned, skill->name + "\n" + skill->description);
    EXPECT_EQ(monster->activeSkillIDList[1], 151);
    EXPECT_EQ(Held(230001), 2);
    EXPECT_EQ(updates, 1);

    ASSERT_TRUE(Kind("ActiveSkill"));
    Frames(2);
    ASSERT_TRUE(PickItem(230001));
    EXPECT_NE(DialogText().find("火花はじきのタネ"), std::string::npos) << DialogText();
    ASSERT_TRUE(Answer("ok"));
    std::string result;
    ASSERT_TRUE(EatAndCloseResult(&result));
    EXPECT_EQ(screen->GetPopupType(), Feed::PopupType::ActiveSkill_LevelUp);
    const std::string levels =
        engine::Format(TextManager::GetText("HomeMonsterFeed_SkillLevelUpResult"), "火花はじき", 1, 2);
    EXPECT_EQ(result.rfind(levels, 0), 0u) << result;
    EXPECT_EQ(monster->activeSkillLevelList[1], 2);
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    EXPECT_EQ(Handlers(), handlers);
}

TEST_F(MonsterFeedScreenTest, ASkillFeedTeachesIntoTheChosenSlotAndThenRaisesIt) {
    TeachAndRaise();
    ExpectServerAgrees();

    // A new start of the game reads the record back from the server.
    LoadPlayer();
    auto stored = Player()->GetMonsterInfoByPlayerMonsterID(7);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->activeSkillIDList[1], 151);
    EXPECT_EQ(stored->activeSkillLevelList[1], 2);
    EXPECT_EQ(Held(230001), 1);
}

TEST_F(MonsterFeedScreenTest, OfflineTheSameFeedsShowTheSameLevels) {
    NetworkSettings::OverrideServerType(NetworkMgr::eServerType::Offline);
    MonsterTransactionManager::ResetForTesting();
    TeachAndRaise();
}

// Counts wrap at both ends of the range; the result shows the chosen count's amounts.
TEST_F(MonsterFeedScreenTest, TheStatusCountRunsOverTheOwnedRangeAndFeedsThatMany) {
    ASSERT_TRUE(Kind("Status"));
    Frames(2);
    ASSERT_TRUE(PickItem(250001));
    engine::GameObject* window = screen->FeedWindowLayout();
    ASSERT_TRUE(window);
    EXPECT_EQ(screen->FeedUpper(), 10);
    ASSERT_TRUE(Taps().Tap(screen->MinusCounter()));
    Frames(1);
    EXPECT_EQ(screen->ItemNum(), 10) << "below 1 comes the top";
    ASSERT_TRUE(Taps().Tap(screen->PlusCounter()));
    Frames(1);
    EXPECT_EQ(screen->ItemNum(), 1) << "past the top comes 1";
    ASSERT_TRUE(Taps().Tap(screen->PlusCounter()));
    Frames(2);
    EXPECT_EQ(screen->ItemNum(), 2);
    const std::string& format = TextManager::GetText("CommonItemNumFormat");
    EXPECT_EQ(HomeWindowUtil::GetText(window, "hasNum"), engine::Format(format, 8));
    EXPECT_EQ(HomeWindowUtil::GetText(window, "useLimitNum"), engine::Format(format, 48));
    Frames(10);
    EXPECT_TRUE(Golden("item_feeding"));
    ASSERT_TRUE(Answer("ok"));
    ASSERT_TRUE(EatAndCloseResult(nullptr, "feed_result_status"));
    EXPECT_EQ(monster->feedEffectStatusAddCount, 2);
    EXPECT_EQ(Held(250001), 8);
    ExpectServerAgrees();
}

// A refused feed plays no eating: the error shows, the item stays, the screen stays usable.
TEST_F(MonsterFeedScreenTest, ARefusedFeedShowsTheErrorInsteadOfAnEatenItem) {
    s_Server->SetFaults({{"Game/Monster/FeedPersonalityMonster.php", "error=10001"}});
    ASSERT_TRUE(Kind("Parsonality"));
    Frames(2);
    ASSERT_TRUE(PickItem(260001));
    ASSERT_TRUE(Answer("ok"));
    ASSERT_TRUE(RunUntil([&] { return !screen->IsRequesting(); }));
    Frames(3);
    EXPECT_EQ(screen->GetMode(), Feed::Mode::Default);
    EXPECT_FALSE(screen->ResultPopup());
    EXPECT_EQ(DialogText(), TextManager::GetText("CommonError_Network"));
    EXPECT_EQ(Held(260001), 2);
    EXPECT_EQ(updates, 0);
    ASSERT_TRUE(Answer("ok"));
    EXPECT_TRUE(BackBtnMgr::Instance()->IsKeyEnable());
    s_Server->ClearFaults();
}

}  // namespace
