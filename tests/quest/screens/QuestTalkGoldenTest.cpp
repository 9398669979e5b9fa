/*
 * Compares offscreen drawings of conversations and event pictures with stored images, and checks
 * the state behind them. The fixture brings up the network side, master data, common services and
 * a player; each test then builds its screens under the UI canvas and runs frames until a
 * condition holds, because portraits and bundles arrive over several frames. Talks are stepped by
 * a TalkDriver placed on the canvas, while the picture manager is reached through its static
 * instance. Images are taken after some further frames, so that a late fade is not caught halfway.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CommonServices.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Presentation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "net/master/GetMastQuestInfoResponse.h"
#include "net/master/GetMastSoundInfoResponse.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/screens/QuestTalkContent.h"
#include "quest/screens/QuestTalkTestSupport.h"
#include "quest/screens/QuestUIEventPicture.h"
#include "quest/screens/QuestUIEventPictureManager.h"
#include "quest/screens/QuestUIEventTalkCharaImage.h"
#include "quest/screens/QuestUIEventTalkCharaLayout.h"
#include "quest/screens/QuestUIEventTalkWindow.h"
#include "support/DevData.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/UIController.h"

namespace {

const std::filesystem::path kGoldenDir =
    std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/quest/screens/golden";

// The talk screen and the event pictures over the UI canvas, their portraits and bundles from the
// devserver's download tree, drawn offscreen at a quarter of the layout.
class QuestTalkGoldenTest : public NetTest {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body but still run TearDown, so
    // TearDown has to cope with a presentation or canvas that was never set.
    void SetUp() override {
        NetTest::SetUp();
        // Tweens are kept statically, so they are cleared here and again in TearDown; one left
        // over from another test could otherwise go on running during this one.
        engine::Tween::Clear();
        // Content errors are logged once each, so the record of those already logged must be
        // emptied for a test to see its own.
        quest_talk::ResetContentErrorsForTesting();
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        LogCapture quiet;
        ASSERT_TRUE(SetMastQuestInfo(ReadDevData("master/Quest.json")));
        ASSERT_TRUE(SetMastSoundInfo(ReadDevData("master/Sound.json")));
        InstallCommonServices();
        ASSERT_TRUE(ReadFileVersionList());
        auto player = std::make_shared<PlayerInfo>();
        // This name takes the place of user_name in the talks, so it is part of the stored
        // portrait image.
        player->name = "ユウ";
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        canvas = UIController::GetUICanvas();
        ASSERT_NE(canvas, nullptr);
    }
    // The presentation was opened on the app, so it is released before the base class takes its
    // own set-up apart.
    void TearDown() override {
        presentation.reset();
        BackBtnMgr::Clear();
        NetTest::TearDown();
        engine::Tween::Clear();
    }

    // Builds the portrait layout and the talk screen as children of the canvas and joins them
    // through Init. Tests find the layout again by its object name "Chara", so the name must stay
    // as it is.
    QuestUIEventTalkWindowManager* MakeManager() {
        auto* layout = engine::GameObject::Create("Chara", canvas->transform())
                           ->AddComponent<QuestUIEventTalkCharaLayout>();
        auto* m = engine::GameObject::Create("TalkScreen", canvas->transform())
                      ->AddComponent<QuestUIEventTalkWindowManager>();
        // The layout was made first, so it has to be moved to come after the talk screen among the
        // canvas's children.
        layout->transform()->SetAsLastSibling();
        m->Init(canvas->transform(), layout);
        // The driver's Update calls the manager's Exec, which is how Frames and RunUntil move a
        // talk forward.
        canvas->AddComponent<TalkDriver>()->manager = m;
        return m;
    }
    // True once the slot has a sprite, its picture has loaded and it is fully lit. The red channel
    // stands for the brightness: a dimmed speaker has 0.25, so 1.0 also means that the portrait
    // has finished lighting up.
    bool Portrait(QuestUIEventTalkCharaLayout* layout, QuestUIEventTalkCharaLayout::Align at) {
        QuestUIEventTalkCharaImage* img = layout->Sprite(at);
        return img && img->HasPicture() && img->GetImage()->color.r >= 1.0f;
    }

    std::unique_ptr<engine::Presentation> presentation;
    engine::GameObject* canvas = nullptr;
};

}  // namespace

// The first talk names no side and its portrait goes to the left; the second asks for "R". Both
// portraits are therefore on screen at the end, one dimmed and one lit.
TEST_F(QuestTalkGoldenTest, ATalkWithItsPortrait) {
    QuestUIEventTalkWindowManager* m = MakeManager();
    auto* layout =
        canvas->transform()->Find("Chara")->gameObject()->GetComponent<QuestUIEventTalkCharaLayout>();
    m->Open({MakeTalk("hero", "やあ"),
             MakeTalk("guide", "ようこそ、<color=#c03030>user_name</color>さん。\nこの先が森です。", "R")});
    // The text has to be complete before the tap, since a tap on a half-typed text only completes
    // it and does not move on.
    ASSERT_TRUE(RunUntil([&] { return m->Windows().size() == 1 && m->CurrWindow()->IsEnd(); }));
    Frames(20);  // the first portrait has come in
    // Press and release are queued with a frame between them, so that the two fall in different
    // frames.
    presentation->Input().Queue([] { engine::Input::PointerDown(0, {5, 5}); });
    Frames(1);
    presentation->Input().Queue([] { engine::Input::PointerUp(0, {5, 5}); });
    // The portrait loads apart from the typing, so the wait asks for both; a finished text alone
    // could leave the right side still empty in the image.
    ASSERT_TRUE(RunUntil([&] {
        return m->Windows().size() == 2 && m->CurrWindow()->IsEnd() &&
               Portrait(layout, QuestUIEventTalkCharaLayout::Align::Right);
    }));
    Frames(20);
    EXPECT_EQ(m->CurrentText(), "ようこそ、<color=#c03030>ユウ</color>さん。\nこの先が森です。");
    EXPECT_FLOAT_EQ(layout->Sprite(QuestUIEventTalkCharaLayout::Align::Left)->GetImage()->color.r, 0.25f)
        << "the earlier speaker is dimmed";
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "talk_portrait"));
}

// The three talks are the question, the yes answer and the no answer, in that order. The flag
// starts as false, so finding it true at the end proves that the yes button set it.
TEST_F(QuestTalkGoldenTest, AQuestionWithItsTwoAnswers) {
    QuestEventScript script;
    script.GetFlagList().push_back({"Go", false});
    QuestUIEventTalkWindowManager* m = MakeManager();
    m->OpenChoice({MakeTalk("elder", "森へ行くかね？", "C"), MakeTalk("", "はい"), MakeTalk("", "いいえ")},
                  &script, "Go");
    // There is no current window until the first one opens, hence the null check before IsEnd.
    ASSERT_TRUE(RunUntil([&] { return m->CurrWindow() && m->CurrWindow()->IsEnd(); }));
    Frames(20);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "talk_choice"));
    QuestUIEventTalkWindow_ChoiceView* view = m->CurrWindow()->ChoiceView();
    ASSERT_NE(view, nullptr);
    // The image was taken above, while the question was still unanswered. The click is raised
    // directly on the button, and the following frame lets the manager act on it.
    view->buttonYes->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(m->IsTalkWait());
    EXPECT_TRUE(script.GetFlag("Go"));
}

// The character list has to be replaced before Open, which starts from the file names in it. The
// window must still appear, and the left sprite exists but stays without a picture.
TEST_F(QuestTalkGoldenTest, APortraitThatCannotLoadEndsItsWait) {
    SetCharas("chara_missing", "chara_guide");
    QuestUIEventTalkWindowManager* m = MakeManager();
    LogCapture quiet;
    m->Open({MakeTalk("hero", "だれ？")});
    ASSERT_TRUE(RunUntil([&] { return m->CurrWindow() != nullptr; }));
    auto* layout =
        canvas->transform()->Find("Chara")->gameObject()->GetComponent<QuestUIEventTalkCharaLayout>();
    Frames(10);
    EXPECT_FALSE(layout->Sprite(QuestUIEventTalkCharaLayout::Align::Left)->HasPicture());
}

TEST_F(QuestTalkGoldenTest, AnEventPictureTypesItsCaption) {
    QuestUIEventPictureManager::Initialize(canvas);
    QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance();
    ASSERT_NE(pm, nullptr);
    pm->SetInfo(2, 0.5f);
    pm->Open();
    ASSERT_TRUE(RunUntil([&] { return pm->isLoopEnd(); }));
    // Picture takes a slot and not an id: id 2 was the first one shown, so it is in slot 0.
    QuestUIEventPicture* pic = pm->Picture(0);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->State(), QuestUIEventPicture::eState::End);
    engine::Text* caption =
        pic->Pic()->transform()->Find("Caption")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(caption->text, "島じゅうのぬしを狂わせる、あやしい霧。")
        << "the wait ends once the caption is typed";
    Frames(2);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "event_picture_caption"));

    // A bundle that fails to load is passed over.
    QuestDataManager::Instance()->SetQuestEventPictureMasterInfoList(
        MakeList<QuestEventPictureMasterInfo>({{9, "quest_picture_missing"}}));
    // The capture begins after the first picture, so the error looked for below can only come from
    // id 9.
    LogCapture log;
    pm->SetInfo(9, 1.0f);
    pm->Open();
    ASSERT_TRUE(RunUntil([&] { return pm->isLoopEnd(); }));
    EXPECT_EQ(pm->Picture(1), nullptr);
    EXPECT_TRUE(log.Contains("load assetbundle error"));
    EXPECT_NE(pm->Picture(0), nullptr) << "the shown picture stays until closed";
}

// The slots fill in order and are not used again after a close: id 1 goes to slot 0, id 3 to 1, id
// 1 again to 2, and id 4 to both 3 and 4. That uses up the five slots.
TEST_F(QuestTalkGoldenTest, PicturesShowOneAfterAnotherAndCloseBySlot) {
    QuestUIEventPictureManager::Initialize(canvas);
    QuestUIEventPictureManager::Initialize(canvas);
    QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance();
    ASSERT_NE(pm, nullptr);
    int managers = 0;
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
        managers += canvas->transform()->GetChild(i)->gameObject()->GetName() == "QuestUIEventPictureManager";
    EXPECT_EQ(managers, 1) << "a second manager is not made";
    // Shows one picture and waits until its time is over; false means that the wait ran out.
    auto show = [&](int id, float sec) {
        pm->SetInfo(id, sec);
        pm->Open();
        return RunUntil([&] { return pm->isLoopEnd(); });
    };

    // Two in a row: the second opens after the first has run its loop time; both stay.
    ASSERT_TRUE(show(1, 0.3f));
    ASSERT_TRUE(show(3, 0.0f));
    ASSERT_NE(pm->Picture(0), nullptr);
    ASSERT_NE(pm->Picture(1), nullptr);
    EXPECT_EQ(pm->Picture(0)->State(), QuestUIEventPicture::eState::End);

    // The same id again after the first was closed: the closed slot ends the search.
    pm->Close(1);
    Frames(1);
    EXPECT_EQ(pm->Picture(0), nullptr);
    ASSERT_TRUE(show(1, 0.0f));
    pm->Close(1);
    EXPECT_NE(pm->Picture(2), nullptr);

    // One id in two slots, both open: both close.
    ASSERT_TRUE(show(4, 0.0f));
    ASSERT_TRUE(show(4, 0.0f));
    // This gets past slot 0, although it is already empty, and reaches both places of id 4.
    pm->Close(4);
    Frames(1);
    EXPECT_EQ(pm->Picture(3), nullptr);
    EXPECT_EQ(pm->Picture(4), nullptr);

    // A sixth picture shows nothing and does not wait; a close of an id never shown does nothing.
    pm->SetInfo(5, 5.0f);
    pm->Open();
    EXPECT_TRUE(pm->isLoopEnd());
    EXPECT_EQ(pm->Idx(), QuestUIEventPictureManager::PIC_NUM);
    pm->Close(6);
    EXPECT_NE(pm->Picture(1), nullptr);
    pm->CloseAll();
    Frames(1);
    for (int slot = 0; slot < QuestUIEventPictureManager::PIC_NUM; ++slot)
        EXPECT_EQ(pm->Picture(slot), nullptr);
}
