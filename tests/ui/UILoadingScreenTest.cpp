/*
 * Checks the loading screens, the open and close callbacks of an animated panel, and the choice of
 * a monster's voice by its motion. The fixture installs the common services and a known list of
 * tips, then each loading test makes a controller from its template, opens a kind of loading and
 * reads the panel behind it. Changes made by the controller are read after running frames, while
 * the sound test works on master lists and slots without running any.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CommonServices.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterModelMasterInfo.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/CommonUIController.h"
#include "ui/MakeLoadingUIController.h"
#include "ui/SEManager.h"
#include "ui/SoundDataManager.h"
#include "ui/SoundUtil.h"
#include "ui/TipsDataManager.h"
#include "ui/UIController.h"

namespace {

class LoadingScreenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
        LogCapture quiet;
        InstallCommonServices();
        // Six tips whose text ends in their list index, not in their id, so a test can build the
        // wanted text straight from TipsID().
        std::vector<std::shared_ptr<LoadingTipsMasterInfo>> tips;
        for (int i = 0; i < 6; ++i)
            tips.push_back(std::make_shared<LoadingTipsMasterInfo>(
                LoadingTipsMasterInfo{i + 1, "ヒント" + std::to_string(i)}));
        TipsDataManager::Instance()->SetInfoList(tips);
        // A fixed seed makes the drawn tips the same on every run.
        engine::Random::InitState(11);
    }
    MakeLoadingUIController* Make() {
        // The null return covers a template that could not be instantiated; tests that assert on
        // the result then stop before using it.
        engine::GameObject* go = engine::Template::Instantiate("Templates/UI/MakeLoadingUI",
                                                               UIController::GetUICanvas()->transform());
        return go ? go->GetComponent<MakeLoadingUIController>() : nullptr;
    }
    engine::AnimationSystem animation;
    std::vector<std::shared_ptr<LoadingTipsMasterInfo>> m_SavedTips;
    MasterList<SoundSEMasterInfo> m_SavedSE;
};

TEST_F(LoadingScreenTest, StartsOnOneOfTheFirstFourTipsAndShowsItWithTheBar) {
    MakeLoadingUIController* c = Make();
    ASSERT_TRUE(c);
    // The first draw covers indices 0 to 3 only, although the list holds six tips.
    EXPECT_GE(c->TipsID(), 0);
    EXPECT_LT(c->TipsID(), 4);
    c->OpenLoading(static_cast<int>(eLoading_Id::ProgressBar), 42.7f);
    UILoading_ProgressBar* bar = c->ProgressBar();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->Panel());
    EXPECT_EQ(bar->Panel()->tipsText->text, "ヒント" + std::to_string(c->TipsID()));
    // The text drops the fraction, 42.7 to "42%", while the bar keeps it as a scale of 0.427.
    EXPECT_EQ(bar->Panel()->percentText->text, "42%");
    ASSERT_TRUE(bar->Panel()->barRoot);
    EXPECT_FLOAT_EQ(bar->Panel()->barRoot->localScale().x, 0.427f);

    c->OpenLoading(static_cast<int>(eLoading_Id::ProgressBar), 150.0f);  // 101 and above: left as it was
    EXPECT_EQ(bar->Panel()->percentText->text, "42%");
}

TEST_F(LoadingScreenTest, TipsChangeAfterFiveSecondsAndDeleteRemovesOnlyTheOpenKind) {
    MakeLoadingUIController* c = Make();
    c->OpenLoading(static_cast<int>(eLoading_Id::Tips), 0.0f);
    ASSERT_TRUE(c->Tips()->Panel());
    Frames(140);  // past 5 s: a new tip is drawn and shown
    EXPECT_EQ(c->Tips()->Panel()->tipsText->text, "ヒント" + std::to_string(c->TipsID()));
    EXPECT_GE(c->TipsID(), 0);
    EXPECT_LT(c->TipsID(), 6);

    // The reference is taken before another kind is opened, so that it can still tell whether this
    // very panel is alive after the delete.
    engine::Ref<LoadingTipsInfo> panel(c->Tips()->Panel());
    c->OpenLoading(static_cast<int>(eLoading_Id::Normal), 0.0f);
    ASSERT_TRUE(c->Normal()->Panel());
    c->DeleteLoading();  // the Normal one: the tips panel stays
    Frames(1);
    EXPECT_FALSE(c->IsLoad());
    EXPECT_FALSE(c->Normal()->Panel());
    EXPECT_TRUE(panel);
}

TEST_F(LoadingScreenTest, ATipBeyondTheListIsDrawnAgain) {
    MakeLoadingUIController* c = Make();
    c->OpenLoading(static_cast<int>(eLoading_Id::Tips), 0.0f);
    // The list shrinks to one entry while the panel is open, which leaves 0 as the only valid
    // index; any higher one has to be drawn anew.
    TipsDataManager::Instance()->SetInfoList(
        {std::make_shared<LoadingTipsMasterInfo>(LoadingTipsMasterInfo{1, "一つ"})});
    Frames(2);
    EXPECT_EQ(c->TipsID(), 0);
    // The text is checked one frame after the index.
    Frames(1);
    EXPECT_EQ(c->Tips()->Panel()->tipsText->text, "一つ");
}

TEST_F(LoadingScreenTest, AnimatedPanelCallsBackAfterItsStates) {
    engine::GameObject* go =
        engine::Template::Instantiate("Templates/UI/CommonUI", UIController::GetUICanvas()->transform());
    auto* c = go->GetComponent<CommonUIController>();
    ASSERT_TRUE(c && c->view);
    int opened = 0, closed = 0;
    c->Open([&] { ++opened; });
    Frames(10);
    c->Close([&] { ++closed; });
    Frames(10);
    // Exactly 1 shows that each callback ran and was not repeated; closing must not run the open
    // callback again.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(LoadingScreenTest, MonsterVoiceOfTheMatchingMotion) {
    MonsterMotionSoundMasterInfo voice;
    voice.monsterCategory = eMonsterCategory::Bird;
    voice.monsterModelCategory = static_cast<eMonsterModelCategory>(1);
    voice.monsterGeneration = eMonsterModelGeneration::Adult;
    voice.monsterMotionState = 3;
    voice.monsterMotionSubState = 1;
    voice.soundID = 9001;
    auto list = std::make_shared<std::vector<std::shared_ptr<MonsterMotionSoundMasterInfo>>>();
    list->push_back(std::make_shared<MonsterMotionSoundMasterInfo>(voice));
    MonsterDataManager::Instance()->SetMonsterMotionSoundMasterInfoList(list);
    auto se = std::make_shared<std::vector<std::shared_ptr<SoundSEMasterInfo>>>();
    // The shared id 9001 joins the motion's voice to its sound entry.
    se->push_back(std::make_shared<SoundSEMasterInfo>(
        SoundSEMasterInfo{9001, "BATTLE_VOICE_APPEAR_ADBD", "se_battle_voice_appear_adbd"}));
    m_SavedSE = SoundDataManager::Instance()->GetSoundSEMasterInfoList();
    SoundDataManager::Instance()->SetSoundSEMasterInfoList(se);

    // The miss has to come first: once the matching call has taken a slot, FindSlot would no
    // longer be negative.
    SoundUtil::PlayMonsterVoiceWithMotionState(eMonsterCategory::Bird, voice.monsterModelCategory,
                                               eMonsterModelGeneration::Adult, 3, 2);  // another sub-state
    EXPECT_LT(SEManager::Instance()->FindSlot(voice.soundID), 0);
    SoundUtil::PlayMonsterVoiceWithMotionState(eMonsterCategory::Bird, voice.monsterModelCategory,
                                               eMonsterModelGeneration::Adult, 3, 1);
    const int slot = SEManager::Instance()->FindSlot(voice.soundID);
    // FindSlot gives a negative number when there is no slot, so this stops the test before that
    // is used as an index.
    ASSERT_GE(slot, 0);
    EXPECT_EQ(SEManager::Instance()->GetSlotPlayReq(slot), 1);
}

}  // namespace
