/*
 * Checks how LoadingUIMgr counts opens and closes per kind, delays its panels, draws progress and
 * turns over its tips. The fixture builds the UI controller and the manager by hand, and the tests
 * call the static Open and Close, step frames and then look at the panel or its holder. The index
 * of the next tip lives in the stored player data, which is wiped before and after each test so
 * that one test's tips do not decide another's.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerDataStoreAccessor.h"
#include "engine/core/Transform.h"
#include "frame/DataStoreManager.h"
#include "support/EngineTest.h"
#include "ui/LoadingUIMgr.h"
#include "ui/TipsDataManager.h"
#include "ui/UIController.h"

namespace {

using eType = LoadingUIMgr::eType;

class LoadingUITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataStoreManager::Instance()->DeleteAll();
        app->Scenes().Register("Other", nullptr);
        engine::GameObject::Create("UIController")->AddComponent<UIController>();
        engine::GameObject::Create("LoadingUIMgr")->AddComponent<LoadingUIMgr>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        DataStoreManager::Instance()->DeleteAll();
    }
    static LoadingUIMgr* Mgr() { return LoadingUIMgr::Instance(); }
    static std::string Tip(eType type) {
        LoadingTipsInfo* p = Mgr()->GetPanel(type);
        return p && p->tipsText ? p->tipsText->text : "<none>";
    }
    static std::string TipText(int index) { return TipsDataManager::Instance()->GetInfo(index)->tipsText; }
    // Counts 30 frames to the second; the added half rounds instead of cutting off, so 7.1 seconds
    // become 213 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
};

TEST_F(LoadingUITest, OpensAndClosesAreCountedPerKind) {
    LoadingUIMgr::Open(eType::Simple, 0.0f);
    LoadingUIMgr::Open(eType::Simple, 0.0f);
    Frames(1);
    ASSERT_NE(Mgr()->GetPanel(eType::Simple), nullptr);
    // Held as a Ref so that it turns false when the panel is destroyed.
    engine::Ref<engine::GameObject> panel = Mgr()->GetPanel(eType::Simple)->gameObject();
    LoadingUIMgr::Close(eType::Simple);
    Frames(1);
    // Two opens less one close leave one, so the panel has to stay.
    EXPECT_TRUE(panel);
    LoadingUIMgr::Close(eType::Simple);
    LoadingUIMgr::Close(eType::Simple);  // beyond the opens: ignored
    Frames(2);
    EXPECT_FALSE(panel);
    EXPECT_EQ(Mgr()->GetHolder(eType::Simple), nullptr);
    EXPECT_EQ(Mgr()->GetOpenNum(eType::Simple), 0);
}

TEST_F(LoadingUITest, TheDelayHidesShortWaitsAndASecondOpenDoesNotRestartIt) {
    LoadingUIMgr::Open(eType::Simple, 1.5f);
    LoadingUIMgr::SetMarkText(eType::Simple, "通信中…");
    Seconds(1.0f);
    LoadingUIMgr::Open(eType::Simple, 1.5f);  // counted; the running delay goes on
    EXPECT_EQ(Mgr()->GetPanel(eType::Simple), nullptr);
    // 1.6 seconds after the first open but only 0.6 after the second: the panel shows only if the
    // 1.5 second delay still runs from the first.
    Seconds(0.6f);
    ASSERT_NE(Mgr()->GetPanel(eType::Simple), nullptr);
    EXPECT_EQ(Mgr()->GetPanel(eType::Simple)->markText->text, "通信中…");  // given during the delay
    // Two opens were counted, so two closes are needed before the next part starts from nothing.
    LoadingUIMgr::Close(eType::Simple);
    LoadingUIMgr::Close(eType::Simple);
    Frames(2);

    LoadingUIMgr::Open(eType::Simple, 1.5f);
    Seconds(1.0f);
    LoadingUIMgr::Close(eType::Simple);
    // Runs to 3 seconds after the open, well past the delay, to show that the close also cancelled
    // the pending panel.
    Seconds(2.0f);
    EXPECT_EQ(Mgr()->GetHolder(eType::Simple), nullptr);  // never showed
}

TEST_F(LoadingUITest, ACloseAndOpenInOneFrameKeepTheOverlayAndItsPanel) {
    LoadingUIMgr::Open(eType::Simple, 0.0f);
    Frames(1);
    engine::GameObject* panel = Mgr()->GetPanel(eType::Simple)->gameObject();
    engine::GameObject* holder = Mgr()->GetHolder(eType::Simple);
    LoadingUIMgr::Close(eType::Simple);
    // The long delay would hide the overlay if this open started afresh; the panel still being
    // there shows that the old one was taken over.
    LoadingUIMgr::Open(eType::Simple, 5.0f);
    Frames(2);
    EXPECT_EQ(Mgr()->GetHolder(eType::Simple), holder);
    ASSERT_NE(Mgr()->GetPanel(eType::Simple), nullptr);
    EXPECT_EQ(Mgr()->GetPanel(eType::Simple)->gameObject(), panel);
}

TEST_F(LoadingUITest, TheProgressBarShowsAtOnceWithItsBarAndPercentage) {
    // No frame has run since the open, so the 3 second delay cannot have passed: this kind does
    // not wait for it.
    LoadingUIMgr::Open(eType::ProgressBar, 3.0f);
    LoadingTipsInfo* p = Mgr()->GetPanel(eType::ProgressBar);
    ASSERT_NE(p, nullptr);
    LoadingUIMgr::SetProgressBarDesc("ダウンロード中");
    EXPECT_EQ(p->descriptionText->text, "ダウンロード中");
    struct Case {
        float progress;
        std::string text;
        float scale;
        std::string shown;
    };
    // The bar's scale is held between 0 and 1 but the percentage is not: 1.2 fills the bar and
    // reads 120%. A text that is not empty takes the place of the percentage.
    for (const Case& c : {Case{0.5f, "", 0.5f, "50%"}, Case{1.2f, "", 1.0f, "120%"},
                          Case{-0.1f, "", 0.0f, "-10%"}, Case{0.3f, "あと少し", 0.3f, "あと少し"}}) {
        LoadingUIMgr::SetProgress(c.progress, c.text);
        EXPECT_FLOAT_EQ(p->barRoot->localScale().x, c.scale) << c.progress;
        EXPECT_EQ(p->percentText->text, c.shown) << c.progress;
    }
    // The panel outlives a scene change.
    app->Scenes().LoadScene("Other");
    Frames(2);
    EXPECT_EQ(Mgr()->GetPanel(eType::ProgressBar), p);
}

TEST_F(LoadingUITest, TipsRotateEveryTermAndTheNextIndexIsStored) {
    ASSERT_EQ(TipsDataManager::Instance()->GetTipsNum(), 10);
    // 9 is the last of the ten tips, so the next turn has to wrap to 0.
    PlayerDataStoreAccessor::SaveLoadingTips(9);
    LoadingUIMgr::Open(eType::Tips, 0.0f);
    Frames(1);
    EXPECT_EQ(Tip(eType::Tips), TipText(9));
    Seconds(7.1f);
    EXPECT_EQ(Tip(eType::Tips), TipText(0));
    LoadingUIMgr::Close(eType::Tips);
    Frames(2);
    // What is stored is the tip after the one shown: 9, then 0 were shown, so 1 comes next.
    EXPECT_EQ(PlayerDataStoreAccessor::LoadLoadingTips(), 1);

    PlayerDataStoreAccessor::SaveLoadingTips(9);
    LoadingUIMgr::Open(eType::Tips, 0.0f);
    LoadingUIMgr::Close(eType::Tips);
    Frames(2);
    // Closed in the same frame as it was opened, the tip still counts as used: 9 moves on to 0.
    EXPECT_EQ(PlayerDataStoreAccessor::LoadLoadingTips(), 0);
}

TEST_F(LoadingUITest, AStoredIndexBeyondTheListShowsNoTipUntilTheRotationRestarts) {
    // With ten tips, 12 is past the end: the label stays empty, and the first turn starts again at
    // 0 instead of counting on to 13.
    PlayerDataStoreAccessor::SaveLoadingTips(12);
    LoadingUIMgr::Open(eType::ProgressBar, 0.0f);
    Frames(1);
    EXPECT_EQ(Tip(eType::ProgressBar), "");
    Seconds(5.1f);
    EXPECT_EQ(Tip(eType::ProgressBar), TipText(0));
}

}  // namespace
