/*
 * Checks talk windows and their manager without drawing or network: the typing of text, taps, skip
 * mode, questions and faulty content. Some tests step a single window by hand with chosen times;
 * the others open talks on a manager that a TalkDriver steps once a frame. A conversation runs
 * from Open or OpenChoice through the background fade and the windows to IsTalkWait, and from
 * Close to IsTalkEnd. Character list, player and back-key handlers are held statically, so SetUp
 * fills them anew for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "quest/runtime/QuestEventScript.h"
#include "quest/screens/QuestTalkContent.h"
#include "quest/screens/QuestTalkTestSupport.h"
#include "quest/screens/QuestUIEventPictureManager.h"
#include "quest/screens/QuestUIEventTalkCharaImage.h"
#include "quest/screens/QuestUIEventTalkCharaLayout.h"
#include "quest/screens/QuestUIEventTalkWindow.h"
#include "quest/screens/QuestUIEventTalkWindowManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"

namespace {

using Talk = QuestEventSpeechData::Talk;

// The talk screen without network: characters have no portrait file, so nothing is loaded.
class QuestTalkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        quest_talk::ResetContentErrorsForTesting();
        BackBtnMgr::Initialize();
        // Hero, guide and narrator keep their ids and names; only the portrait files are empty.
        SetCharas("", "");
        auto player = std::make_shared<PlayerInfo>();
        // The four letters of this name count in the text lengths checked below.
        player->name = "Hero";
        PlayerDataManager::Instance()->SetPlayerInfo(player);
        canvas = engine::GameObject::Create("Canvas");
    }
    void TearDown() override {
        BackBtnMgr::Clear();
        EngineTest::TearDown();
    }

    // The window belongs to no manager and has no driver, so it moves only when the test calls
    // Exec or SetEnd.
    QuestUIEventTalkWindow* MakeWindow(const Talk& talk) {
        auto* w =
            engine::GameObject::Create("Talk", canvas->transform())->AddComponent<QuestUIEventTalkWindow>();
        w->Init(talk);
        return w;
    }

    // Each call adds a further driver to the same canvas, so a test that calls it again should
    // destroy the earlier manager first.
    QuestUIEventTalkWindowManager* MakeManager() {
        auto* layout = engine::GameObject::Create("Chara", canvas->transform())
                           ->AddComponent<QuestUIEventTalkCharaLayout>();
        auto* m = engine::GameObject::Create("TalkScreen", canvas->transform())
                      ->AddComponent<QuestUIEventTalkWindowManager>();
        m->Init(canvas->transform(), layout);
        auto* driver = canvas->AddComponent<TalkDriver>();
        driver->manager = m;
        return m;
    }

    // Gives up without a word after the limit, so the caller has to check IsTalkWait itself.
    void RunUntilWait(QuestUIEventTalkWindowManager* m, int limit = 120) {
        for (int i = 0; i < limit && !m->IsTalkWait(); ++i) Frames(1);
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace

// A unit is a UTF-16 code unit: the emoji in the last case needs two steps, and after the first of
// them nothing is shown, because half a character cannot be.
TEST_F(QuestTalkTest, TextIsRevealedOneUnitAStepWithItsTagsKeptWhole) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> steps;  // what is shown after each step
    };
    // Tags take no step of their own. In "<b>ab</b>c" the units are a, b and c, and the closing
    // tag stands after the second. One step gives "<b>a</b>", with the closing tag moved up behind
    // the a; the third step adds the c outside the pair. In "a<b>c" the lone tag is dropped, which
    // leaves two steps, "a" and "ac".
    const Case cases[] = {
        {"a closing tag whose place is not yet revealed goes at the end",
         "<b>ab</b>c",
         {"<b>a</b>", "<b>ab</b>", "<b>ab</b>c"}},
        {"a pair whose opening place is not yet revealed is left out", "a<i>b</i>", {"a", "a<i>b</i>"}},
        {"a \"<\" without a later \">\" is text", "a<b", {"a", "a<", "a<b"}},
        {"a \">\" before the first \"<\" is text", "x>y<b>z</b>", {"x", "x>", "x>y", "x>y<b>z</b>"}},
        {"an unpaired last tag is left out", "a<b>c", {"a", "ac"}},
        {"a character of two units shows once both have come",
         "\xF0\x9F\x98\x80z",
         {"", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80z"}},
    };
    for (const Case& c : cases) {
        QuestUIEventTalkWindow* w = MakeWindow(MakeTalk("hero", c.text));
        std::vector<std::string> shown;
        // Passing exactly messageSpeed makes one step per call. The bound of 20 ends the loop if a
        // window never reports its end, and the comparison below then fails instead of the test
        // hanging.
        while (!w->IsEnd() && shown.size() < 20) {
            w->Exec(QuestUIEventTalkWindow::messageSpeed);
            shown.push_back(w->ShownText());
        }
        EXPECT_EQ(shown, c.steps) << c.what;
        EXPECT_TRUE(w->IsEndIconShown()) << c.what;
    }
}

TEST_F(QuestTalkTest, OneUnitPerCallAtMostAndTheRemainderIsDropped) {
    QuestUIEventTalkWindow* w = MakeWindow(MakeTalk("hero", "abcdef"));
    // Two calls make 0.008 s, which is short of the step; the third makes 0.012 s and reveals one
    // unit.
    w->Exec(0.004f);
    w->Exec(0.004f);
    EXPECT_EQ(w->TextIdx(), 0u);
    w->Exec(0.004f);
    EXPECT_EQ(w->TextIdx(), 1u) << "0.012 s reached the step";
    // These two calls make 0.008 s counted from zero. Had the 0.002 s been carried over, they
    // would have come to 0.010 s and reached the step.
    w->Exec(0.004f);
    w->Exec(0.004f);
    EXPECT_EQ(w->TextIdx(), 1u) << "the 0.002 s over the step was dropped";
    w->Exec(1.0f);
    EXPECT_EQ(w->TextIdx(), 2u) << "a long frame still reveals one unit";
    EXPECT_FALSE(w->IsEndIconShown());
    // SetEnd shows the whole text at once, although only two of the six units had been typed.
    w->SetEnd();
    EXPECT_EQ(w->ShownText(), "abcdef");
    EXPECT_TRUE(w->IsEndIconShown());
}

TEST_F(QuestTalkTest, ThePlayerNameIsFilledInBeforeTagsAreCut) {
    QuestUIEventTalkWindow* w = MakeWindow(MakeTalk("hero", "user_name<b>!</b> user_name"));
    // Four letters of Hero, the "!", the space and Hero again make 10. Tags are not counted, and
    // with user_name left in the text it would be 20.
    EXPECT_EQ(w->TextLength(), 10u);
    // Five steps reveal "Hero!", which just reaches the place of the closing tag.
    for (int i = 0; i < 5; ++i) w->Exec(QuestUIEventTalkWindow::messageSpeed);
    EXPECT_EQ(w->ShownText(), "Hero<b>!</b>");
    w->SetEnd();
    EXPECT_EQ(w->ShownText(), "Hero<b>!</b> Hero");
    // The speaker's name comes from the character list and not from the player, even for "hero".
    EXPECT_EQ(w->SpeakerName(), "主人公");
}

// Kind names are matched with their case; a name that is not known, or an empty one, gives the
// default window.
TEST_F(QuestTalkTest, WindowKindsAndThePointerTowardsTheSpeaker) {
    EXPECT_EQ(QuestUIEventTalkWindow::GetWindowType("Shout"), QuestUIEventTalkWindow::WindowType::Shout);
    EXPECT_EQ(QuestUIEventTalkWindow::GetWindowType("shout"), QuestUIEventTalkWindow::WindowType::Default);
    EXPECT_EQ(QuestUIEventTalkWindow::GetWindowType(""), QuestUIEventTalkWindow::WindowType::Default);

    // Both pointers are present in the body, and only their image is switched on or off, so the
    // check reads IsEnabled and not whether the child exists.
    auto pointer = [](QuestUIEventTalkWindow* w, const char* child) {
        return w->Body()->transform()->Find(child)->gameObject()->GetComponent<engine::Image>()->IsEnabled();
    };
    QuestUIEventTalkWindow* right = MakeWindow(MakeTalk("guide", "x", "R", "Heart"));
    EXPECT_EQ(right->Body()->GetName(), "WindowHeart(Clone)");
    EXPECT_TRUE(pointer(right, "Right"));
    EXPECT_FALSE(pointer(right, "Left"));
    // The talk asks for the left side, so the pointer would show if the side alone decided it.
    QuestUIEventTalkWindow* narrator = MakeWindow(MakeTalk("voice", "x", "L"));
    EXPECT_FALSE(pointer(narrator, "Left")) << "a speaker without a portrait has no pointer";
}

TEST_F(QuestTalkTest, TapsCompleteThenAdvanceAndSkipPassesATalkAFrame) {
    QuestUIEventTalkWindowManager* m = MakeManager();
    UITap taps(*app);
    // The frames after the tap give the manager time to act on it before anything is checked.
    auto tap = [&] {
        taps.TapAt({10, 10});
        Frames(2);
    };
    m->Open({MakeTalk("hero", "first talk here"), MakeTalk("guide", "", "R"), MakeTalk("guide", "second")});
    EXPECT_TRUE(m->SkipButton()->activeSelf() == false);
    // Sixteen frames are enough for the fade of 0.5 s, and the first window opens only after it.
    // The skip button appears with it, having been hidden right after Open.
    Frames(16);
    ASSERT_NE(m->CurrWindow(), nullptr) << "the background faded in over 0.5 s";
    EXPECT_TRUE(m->SkipButton()->activeSelf());
    EXPECT_NEAR(m->BGAlpha(), 0.5f, 1e-4f);
    tap();
    EXPECT_EQ(m->CurrentText(), "first talk here") << "the first tap completes the text";
    tap();
    EXPECT_EQ(m->Windows().size(), 2u) << "the second moves on, past the talk without text";
    EXPECT_EQ(m->CurrWindow()->SpeakerName(), "案内人リコ");
    EXPECT_EQ(m->Content()->GetChild(0)->gameObject(), m->CurrWindow()->gameObject()) << "newest on top";

    // A further speech continues the list; the back key toggles skip mode while talks run.
    m->Open({MakeTalk("hero", "three"), MakeTalk("hero", "four"), MakeTalk("hero", "")});
    Frames(16);
    ASSERT_FALSE(m->IsSkip());
    // Peek returns the topmost handler, and calling it does what the back key would do.
    BackBtnMgr::Peek()();
    EXPECT_TRUE(m->IsSkip());
    // Skip mode gets one frame to take hold before the windows are counted; the next frame then
    // has to add exactly one.
    Frames(1);
    const std::size_t before = m->Windows().size();
    Frames(1);
    EXPECT_EQ(m->Windows().size(), before + 1) << "one talk a frame";
    RunUntilWait(m, 10);
    ASSERT_TRUE(m->IsTalkWait());
    // Two windows remain from the first speech, since its empty talk in the middle got none, and
    // the second speech adds three. An empty talk is passed over only when another talk follows
    // it.
    EXPECT_EQ(m->Windows().size(), 5u) << "the trailing empty talk still has a window";
    EXPECT_EQ(m->CurrentText(), "");
    EXPECT_EQ(m->Content()->anchoredPosition.y, 0.0f) << "skip mode keeps the list at its top";
    EXPECT_FALSE(static_cast<bool>(BackBtnMgr::Peek())) << "the back-key handler left with the talks";

    // Closing takes several frames. The window list is empty by the time IsTalkEnd is true, and
    // the objects under Content are counted one frame later.
    m->Close();
    for (int i = 0; i < 20 && !m->IsTalkEnd(); ++i) Frames(1);
    EXPECT_TRUE(m->IsTalkEnd());
    EXPECT_TRUE(m->Windows().empty());
    EXPECT_FALSE(m->SkipButton()->activeSelf());
    Frames(1);
    EXPECT_EQ(m->Content()->childCount(), 0);
}

// The first empty talk is passed over and the last one stays. Twenty frames go by without
// IsTalkWait, so it does not end by itself, and one tap is enough because there is no text to
// complete.
TEST_F(QuestTalkTest, AnEmptyTalkWaitsForOneTapWithoutItsEndMarker) {
    QuestUIEventTalkWindowManager* m = MakeManager();
    UITap taps(*app);
    m->Open({MakeTalk("hero", ""), MakeTalk("hero", "")});
    Frames(20);
    ASSERT_NE(m->CurrWindow(), nullptr);
    EXPECT_FALSE(m->CurrWindow()->IsEndIconShown());
    EXPECT_FALSE(m->IsTalkWait());
    taps.TapAt({10, 10});
    Frames(2);
    EXPECT_TRUE(m->IsTalkWait());
}

TEST_F(QuestTalkTest, AChoiceStoresItsAnswerAsTheFlag) {
    QuestEventScript script;
    script.GetFlagList().push_back({"F", false});
    struct Case {
        const char* what;
        bool back;  // answered by the back key instead of the yes button
        bool expected;
    };
    for (const Case& c :
         {Case{"the yes button", false, true}, Case{"the back key answers no", true, false}}) {
        QuestUIEventTalkWindowManager* m = MakeManager();
        // The flag starts as the opposite of the expected answer, so an answer that was not stored
        // would fail in both cases.
        script.SetFlag("F", !c.expected);
        m->OpenChoice({MakeTalk("hero", "Go on, user_name?"), MakeTalk("", "<b>yes</b>"), MakeTalk("", "no")},
                      &script, "F");
        Frames(16);
        QuestUIEventTalkWindow* w = m->CurrWindow();
        ASSERT_NE(w, nullptr) << c.what;
        ASSERT_NE(w->ChoiceView(), nullptr) << c.what;
        EXPECT_FALSE(m->SkipButton()->activeSelf()) << c.what;
        EXPECT_EQ(w->ChoiceView()->buttonYesText->text, "<b>yes</b>") << "answers are used as they stand";
        EXPECT_FALSE(w->IsEnd()) << "answered before the question is complete";
        Frames(1);
        // While a question is open, the topmost back-key handler is the one that answers no.
        if (c.back)
            BackBtnMgr::Peek()();
        else
            w->ChoiceView()->buttonYes->onClick.Invoke();
        Frames(1);
        EXPECT_TRUE(m->IsTalkWait()) << c.what;
        EXPECT_EQ(script.GetFlag("F"), c.expected) << c.what;
        // A second answer after the wait changes nothing.
        m->OnClickYesNo(!c.expected);
        EXPECT_EQ(script.GetFlag("F"), c.expected) << c.what;
        // The next round builds a new manager on the same canvas, so this one is destroyed and
        // given a frame to go.
        engine::Object::Destroy(m->gameObject());
        Frames(1);
    }
}

// The talk has two faults, a speaker who is not in the character list and a question without its
// answers. The script also has no flag "F", and answering must still bring the conversation to its
// wait.
TEST_F(QuestTalkTest, BrokenContentIsLoggedOnceAndTheConversationGoesOn) {
    QuestEventScript script;
    LogCapture log;
    QuestUIEventTalkWindowManager* m = MakeManager();
    // The second round repeats the same faults, which is what shows that each is logged only once.
    for (int round = 0; round < 2; ++round) {
        m->OpenChoice({MakeTalk("nobody", "only a question")}, &script, "F");
        Frames(20);
        ASSERT_NE(m->CurrWindow(), nullptr);
        // An answer that is not given becomes an empty button text.
        EXPECT_EQ(m->CurrWindow()->ChoiceView()->buttonNoText->text, "");
        m->OnClickYesNo(true);
        Frames(1);
        EXPECT_TRUE(m->IsTalkWait());
    }
    // Counts the log lines that contain the text, because Contains could not tell one message from
    // two.
    auto count = [&](const std::string& text) {
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("a question needs three talks"), 1);
    EXPECT_EQ(count("\"nobody\""), 1);
    EXPECT_EQ(m->CurrWindow()->SpeakerName(), "");

    // Portrait and picture names that would leave their folder are refused before any load.
    SetCharas("../chara_hero", "Chara/chara_guide");
    // Drops the earlier messages, so the names looked for below must come from this Open.
    log.Clear();
    m->Open({MakeTalk("hero", "a"), MakeTalk("guide", "b", "R")});
    // No frame has run since Open, so the names were refused at once and no load is awaited. Each
    // of the two speakers has -1 in the list in place of a load.
    EXPECT_TRUE(QuestUIEventTalkCharaImage::IsPreloadAll());
    EXPECT_EQ(QuestUIEventTalkCharaImage::file_id_list, (std::vector<int>{-1, -1}));
    EXPECT_TRUE(log.Contains("\"../chara_hero\""));
    EXPECT_TRUE(log.Contains("\"Chara/chara_guide\""));
    Frames(16);
    EXPECT_NE(m->CurrWindow(), nullptr) << "the talks go on without the portraits";

    QuestDataManager::Instance()->SetQuestEventPictureMasterInfoList(
        MakeList<QuestEventPictureMasterInfo>({{1, "../quest_picture01"}, {2, "a\\b"}}));
    QuestUIEventPictureManager::Initialize(canvas);
    QuestUIEventPictureManager* pm = QuestUIEventPictureManager::instance();
    // Each picture asks for 1 s but reports its end within two frames, so a refused name does not
    // hold up the event. It still uses up a slot, which is why Idx is 2 afterwards.
    for (int id : {1, 2}) {
        pm->SetInfo(id, 1.0f);
        pm->Open();
        Frames(2);
        EXPECT_TRUE(pm->isLoopEnd()) << id;
    }
    EXPECT_EQ(pm->Idx(), 2);
    EXPECT_TRUE(log.Contains("\"../quest_picture01\""));
    EXPECT_TRUE(log.Contains("\"a\\b\""));
}
