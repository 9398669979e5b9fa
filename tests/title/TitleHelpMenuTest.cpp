// The title's help menu: its buttons act only while it is open, and its delete asks before each
// thing it deletes.
#include <gtest/gtest.h>

#include "backup/LocalBackup.h"
#include "device/LobiObject.h"
#include "device/WebViewController.h"
#include "engine/core/ObjectQueries.h"
#include "engine/text/Format.h"
#include "frame/TextManager.h"
#include "title/TitleHelpMenuController.h"
#include "title/TitleTestSupport.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UISetupObject.h"

namespace {

using Step = TitleMainController::eStep;

// Searches depth first: a node is compared before its children, and the first match ends the
// search, so of several objects with one name the earliest in that order is returned. A null
// transform and a name that isn't there both give nullptr.
engine::GameObject* FindNamed(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->GetName() == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* g = FindNamed(t->GetChild(i), name)) return g;
    return nullptr;
}

// Each test starts on the idle title. The helpers return assertion results or null instead of
// stopping the test, so the caller decides whether a failure is fatal.
class TitleHelpMenuTest : public TitleFlowTest {
protected:
    void SetUp() override {
        TitleFlowTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test taps a title that
        // never became idle.
        ASSERT_TRUE(WaitStep(Step::Default));
    }
    // Uses EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    // Callers therefore check the returned pointer before using it.
    TitleHelpMenuController* OpenHelp() {
        EXPECT_TRUE(TapOn(Title()->GetTitleObject(), "btn_01/btn"));
        EXPECT_TRUE(WaitStep(Step::HelpMenu));
        TitleHelpMenuController* menu = nullptr;
        // The menu is looked up anew on each poll, and finding it isn't enough: the wait goes on
        // until its state is Wait.
        EXPECT_TRUE(RunUntil([&] {
            menu = engine::FindObjectOfType<TitleHelpMenuController>();
            return menu && menu->State() == TitleHelpMenuController::eState::Wait;
        }));
        return menu;
    }
    ::testing::AssertionResult Press(TitleHelpMenuController* menu, int i) {
        // The number is appended as it is, so 3 gives "btn_03"; this fits single digits. In these
        // tests 0 deletes, 1 is contact, 2 is community and 3 closes.
        engine::GameObject* b = FindNamed(menu->Window()->transform(), "btn_0" + std::to_string(i));
        if (!b) return ::testing::AssertionFailure() << "no button " << i;
        return TapOn(b, "btn");
    }
    // Answers the open no/yes question.
    ::testing::AssertionResult Answer(bool yes) {
        const UICommonMessageWindow::Window* m = Message();
        if (!m) return ::testing::AssertionFailure() << "no question";
        // The search stays inside the current message's own object and goes through the no/yes row
        // first, since the menu also has buttons named "btn_00" and "btn_01".
        engine::GameObject* row = FindNamed(m->object.Get()->transform(), "btn_noyes");
        if (!row) return ::testing::AssertionFailure() << "no no/yes buttons";
        return TapOn(row, yes ? "btn_01/btn" : "btn_00/btn");
    }
    // Builds the expected question from the same text table, so the comparison holds whatever
    // wording the table has.
    static std::string Confirm(const char* target) {
        return engine::Format(TextManager::GetText("TitleHelp_ConfirmDelete"), TextManager::GetText(target));
    }
};

TEST_F(TitleHelpMenuTest, DeleteAsksAgainBeforeAResumableQuestGoesAndCloseLeavesTheIdleTitle) {
    // Cleared first so that earlier data can't decide the outcome, then saved before any delete,
    // so that the second question has a resumable quest to ask about.
    LocalBackup::QuestFile.DataClr();
    LocalBackup::QuestFile.SetResume(5, true);
    LocalBackup::Save();
    TitleHelpMenuController* menu = OpenHelp();
    ASSERT_TRUE(menu);

    // The back key on the question answers no: nothing goes, the menu stays.
    EXPECT_TRUE(Press(menu, 0));
    ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
    EXPECT_EQ(Message()->text, Confirm("CommonDLCache"));
    Back();
    ASSERT_TRUE(RunUntil([] { return Message() == nullptr; }));
    EXPECT_EQ(menu->State(), TitleHelpMenuController::eState::Wait);

    // Yes deletes the downloads; the resumable quest has a question of its own.
    EXPECT_TRUE(Press(menu, 0));
    ASSERT_TRUE(RunUntil([] { return Message() != nullptr; }));
    EXPECT_TRUE(Answer(true));
    // Matches the text as well as the presence, because a message left from the first question
    // would already satisfy a null check.
    ASSERT_TRUE(RunUntil([&] { return Message() && Message()->text == Confirm("CommonQuestBackup"); }));
    EXPECT_TRUE(Answer(false));
    ASSERT_TRUE(RunUntil([] {
        return Message() && Message()->text == engine::Format(TextManager::GetText("TitleHelp_ResultDelete"),
                                                              TextManager::GetText("CommonDLCache"));
    }));
    // Reads the saved data back, so the flag is checked against what was stored after the no.
    LocalBackup::Load();
    EXPECT_TRUE(LocalBackup::QuestFile.GetResumeFlg());
    EXPECT_TRUE(TapOn(FindNamed(Message()->object.Get()->transform(), "btn_ok"), "btn_00/btn"));
    ASSERT_TRUE(RunUntil([] { return Message() == nullptr; }));
    Frames(30);

    EXPECT_TRUE(Press(menu, 3));
    ASSERT_TRUE(WaitStep(Step::Default));
    EXPECT_FALSE(engine::FindObjectOfType<TitleHelpMenuController>());
}

// Contact opens the FAQ page above the menu and the back key closes it; community hands over to
// the community service. The menu stays open through both.
TEST_F(TitleHelpMenuTest, ContactOpensTheFaqPageAndCommunityTheCommunityService) {
    // The handler is static and the test's lambda refers to a local counter, so it must not
    // outlive the test. The destructor also runs when an ASSERT returns early.
    struct RestoreHandler {
        // Copied when restore is constructed, which is why restore is declared before the handler
        // is replaced.
        std::function<void()> previous = LobiObject::officialCommunityHandler;
        ~RestoreHandler() { LobiObject::officialCommunityHandler = previous; }
    } restore;
    int communityOpened = 0;
    LobiObject::officialCommunityHandler = [&] { ++communityOpened; };
    TitleHelpMenuController* menu = OpenHelp();
    ASSERT_TRUE(menu);

    EXPECT_TRUE(Press(menu, 1));
    WebViewController* page = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (page = engine::FindObjectOfType<WebViewController>()) != nullptr; }));
    ASSERT_TRUE(page->webView);
    // Looks for the path alone, leaving the host and the query free to differ.
    EXPECT_NE(page->webView->GetURL().find("/html/Game/faq/index.php"), std::string::npos)
        << page->webView->GetURL();
    Back();
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<WebViewController>() == nullptr; }));
    EXPECT_EQ(menu->State(), TitleHelpMenuController::eState::Wait);

    EXPECT_TRUE(Press(menu, 2));
    // Read with no wait in between, so the handler has to have run by the time Press returns.
    EXPECT_EQ(communityOpened, 1);
    EXPECT_EQ(menu->State(), TitleHelpMenuController::eState::Wait);

    // The back key now closes the menu itself.
    Back();
    ASSERT_TRUE(WaitStep(Step::Default));
}

}  // namespace
